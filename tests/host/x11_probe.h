#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

// A small X client of the test's own: finds windows, reads their state and focus, and sends the
// close request a window manager would send.
class X11Probe {
public:
    X11Probe();
    ~X11Probe();
    bool connected() const { return connection_ != nullptr; }

    // Top-level windows whose WM_CLASS instance is the given one.
    std::vector<xcb_window_t> topLevelsOfClass(const QString& instance);
    // The top-level window of that class with exactly that title.
    std::optional<xcb_window_t> topLevel(const QString& instance, const QString& title);
    bool viewable(xcb_window_t window);
    QRect rootGeometry(xcb_window_t window);
    xcb_window_t inputFocus();
    std::vector<xcb_window_t> children(xcb_window_t window);
    // WM_PROTOCOLS / WM_DELETE_WINDOW, as the close button of a window manager sends it.
    void requestClose(xcb_window_t window);

private:
    QString stringProperty(xcb_window_t window, xcb_atom_t property);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
