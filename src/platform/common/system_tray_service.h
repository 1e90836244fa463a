#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;

// What a close request for the main window does.
enum class WindowCloseAction {
    // Hide the window; the process, the engine and the tray icon stay.
    hideToTray,
    // Let the window go: the quit sequence is taking it down.
    close,
};

// The tray icon and window-close policy; the program makes one. Closing the main window hides
// it; the tray menu ("show", separator, "exit") brings it back or quits. Where the desktop offers
// no system tray the service still works: the window hides on close and a second launch shows
// it.
class SystemTrayService : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 560;
    static constexpr int kMinimumHeight = 480;

    // How a primary click on the icon opens the menu: some platforms open it themselves.
    enum class PrimaryClick { opensMenu, leftToPlatform };

    explicit SystemTrayService(PrimaryClick primaryClick = PrimaryClick::opensMenu,
                               QObject* parent = nullptr);
    ~SystemTrayService() override;

    // Takes control of the main window: prevent-close, minimum size, the quit shortcut, tray
    // icon and menu.
    void init(QWidget* window);
    // Rebuilds the menu when either label changed.
    void updateLabels(const QString& showLabel, const QString& quitLabel);
    // Shows, raises and focuses the main window; never fails towards the caller.
    void showWindow();
    // Removes the tray icon, destroys the window and ends the event loop with status 0. Runs
    // once; later calls return at once.
    void quit();

    WindowCloseAction closeAction() const;
    bool quitting() const { return quitting_; }
    QString showLabel() const { return showLabel_; }
    QString quitLabel() const { return quitLabel_; }
    QWidget* window() const { return window_; }
    QMenu* menu() const { return menu_.get(); }
    QSystemTrayIcon* trayIcon() const { return tray_.get(); }
    // The menu item of a key ("show" or "exit"), null for any other.
    QAction* actionFor(const QString& key) const;
    // A menu item was clicked; unknown keys do nothing.
    void onMenuItemClicked(const QString& key);
    // The panel's colour: a light panel gets the dark artwork and the other way round.
    void setDarkPanel(bool dark);

    // What ends the process after the teardown; by default the event loop exits with the code.
    void setExitHandler(std::function<void(int)> handler);
    // Test seam: replaces the removal of the tray icon (which may throw).
    void setTrayRemoverForTesting(std::function<void()> remover);

    // Where a tray icon's menu opens: beside the icon (below it on a panel in the upper half of
    // the screen, above it otherwise), never over it, and inside the screen. Without the icon's
    // place (an invalid rectangle) it opens at the pointer, as a context menu does.
    static QPoint menuPosition(const QRect& icon, const QSize& menu, const QRect& screen,
                               const QPoint& pointer);
    // Opens the menu at its place beside the icon.
    void popUpMenu();

signals:
    void windowHidden();
    void windowShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildMenu();
    void removeTrayIcon();

    QString showLabel_;
    QString quitLabel_;
    bool quitting_ = false;
    bool preventClose_ = false;
    bool darkPanel_ = false;
    PrimaryClick primaryClick_;
    QPointer<QWidget> window_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::function<void(int)> exitHandler_;
    std::function<void()> trayRemover_;
};
