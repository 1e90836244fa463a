#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

// A small X client of the test's own: finds windows, reads their state and focus, and sends the
// close request a window manager would send.
class X11Probe {
public:
    // display: an X display name such as ":5"; by default $DISPLAY.
    explicit X11Probe(const char* display = nullptr);
    ~X11Probe();
    bool connected() const { return connection_ != nullptr; }

    // Top-level windows whose WM_CLASS instance is the given one (also those a window manager
    // holds in its frames).
    std::vector<xcb_window_t> topLevelsOfClass(const QString& instance);
    // The top-level window of that class with exactly that title that a window manager would
    // manage. Menus bypass it, and so does a tray icon: until its tray host takes it in, the
    // icon's window is a child of the root with the program's class and name.
    std::optional<xcb_window_t> topLevel(const QString& instance, const QString& title);
    bool viewable(xcb_window_t window);
    QRect rootGeometry(xcb_window_t window);
    // The geometry of what holds the window on the root: the window manager's frame (title bar
    // and borders included), or the window itself when nobody reparented it.
    QRect frameGeometry(xcb_window_t window);
    QRect screenGeometry();
    // The colour shown at a point of the window (window coordinates); nothing if unreadable.
    std::optional<QRgb> pixel(xcb_window_t window, QPoint at);
    // Whether a window manager has announced itself (_NET_SUPPORTING_WM_CHECK on the root).
    bool windowManagerRunning();
    xcb_window_t inputFocus();
    std::vector<xcb_window_t> children(xcb_window_t window);
    // WM_PROTOCOLS / WM_DELETE_WINDOW, as the close button of a window manager sends it.
    void requestClose(xcb_window_t window);

private:
    bool overrideRedirect(xcb_window_t window);
    QString stringProperty(xcb_window_t window, xcb_atom_t property);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
