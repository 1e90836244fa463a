/*
 * Keeps the program reachable from a tray icon while its window is hidden. init attaches to the
 * window, builds the menu and shows the icon; from then on an event filter turns closing the
 * window into hiding it. Menu clicks and the quit shortcut are queued and lead to showWindow or
 * quit. quit sets quitting_, which the other paths check, then removes the icon, deletes the
 * window and ends the event loop, in that order. Labels and panel darkness may be set before init,
 * which then uses them.
 */
#include "system_tray_service.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>

namespace {

const QString kShowKey = QStringLiteral("show");
const QString kExitKey = QStringLiteral("exit");

QIcon trayArtwork(bool darkPanel) {
    return QIcon(darkPanel ? QStringLiteral(":/vigilo/icons/tray_dark_panel.svg")
                           : QStringLiteral(":/vigilo/icons/tray_light_panel.svg"));
}

} // namespace

SystemTrayService::SystemTrayService(PrimaryClick primaryClick, QObject* parent)
    : QObject(parent), showLabel_(QStringLiteral("Show window")),
      quitLabel_(QStringLiteral("Quit")), primaryClick_(primaryClick) {}

SystemTrayService::~SystemTrayService() {
    if (window_)
        window_->removeEventFilter(this);
    // The icon only borrows the menu, so it lets go before the two are destroyed.
    if (tray_)
        tray_->setContextMenu(nullptr);
}

void SystemTrayService::init(QWidget* window) {
    window_ = window;
    preventClose_ = true;
    window->setMinimumSize(kMinimumWidth, kMinimumHeight);
    window->installEventFilter(this);
    // The desktop's standard quit shortcut (Ctrl+Q) runs the same quit sequence as the tray.
    auto* quitShortcut = new QAction(window);
    quitShortcut->setObjectName(QStringLiteral("QuitShortcut"));
    quitShortcut->setShortcut(QKeySequence::Quit);
    quitShortcut->setShortcutContext(Qt::WindowShortcut);
    // Queued because quit deletes the window, which owns this action; a direct call would destroy
    // the action while it is still emitting.
    connect(quitShortcut, &QAction::triggered, this, &SystemTrayService::quit,
            Qt::QueuedConnection);
    window->addAction(quitShortcut);

    menu_ = std::make_unique<QMenu>();
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setIcon(trayArtwork(darkPanel_));
    tray_->setToolTip(QStringLiteral("Vigilo"));
    // A secondary press opens the context menu by itself; a primary one opens it here, at the
    // same place as the platform puts the context menu of a panel icon.
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger &&
                    primaryClick_ == PrimaryClick::opensMenu) {
                    popUpMenu();
                }
            });
    rebuildMenu();
    tray_->setContextMenu(menu_.get());
    tray_->show();
}

// Clearing the menu deletes its actions, so a pointer obtained from actionFor is no longer valid
// after the labels change. Before init there is no menu, and the new labels just wait in their
// fields.
void SystemTrayService::rebuildMenu() {
    if (!menu_) {
        return;
    }
    menu_->clear();
    QAction* show = menu_->addAction(showLabel_);
    show->setData(kShowKey);
    menu_->addSeparator();
    QAction* exit = menu_->addAction(quitLabel_);
    exit->setData(kExitKey);
    for (QAction* action : {show, exit}) {
        // The key is copied into the lambda, so a queued click does not depend on an action that a
        // rebuild may have deleted.
        const QString key = action->data().toString();
        // Queued: the quit sequence must not delete the menu under its own click handler.
        connect(
            action, &QAction::triggered, this, [this, key] { onMenuItemClicked(key); },
            Qt::QueuedConnection);
    }
}

void SystemTrayService::updateLabels(const QString& showLabel, const QString& quitLabel) {
    if (showLabel == showLabel_ && quitLabel == quitLabel_) {
        return;
    }
    showLabel_ = showLabel;
    quitLabel_ = quitLabel;
    rebuildMenu();
}

QAction* SystemTrayService::actionFor(const QString& key) const {
    if (!menu_) {
        return nullptr;
    }
    for (QAction* action : menu_->actions()) {
        if (!action->isSeparator() && action->data().toString() == key) {
            return action;
        }
    }
    return nullptr;
}

void SystemTrayService::onMenuItemClicked(const QString& key) {
    if (key == kShowKey) {
        showWindow();
    } else if (key == kExitKey) {
        quit();
    }
}

void SystemTrayService::setDarkPanel(bool dark) {
    darkPanel_ = dark;
    if (tray_) {
        tray_->setIcon(trayArtwork(dark));
    }
}

void SystemTrayService::showWindow() {
    // During quit the window is about to be deleted, so a late notification click must not bring
    // it back.
    if (!window_ || quitting_) {
        return;
    }
    window_->show();
    // Only the minimised flag is cleared: a window that was maximised and then minimised comes
    // back maximised.
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window_->raise();
    window_->activateWindow();
    emit windowShown();
}

WindowCloseAction SystemTrayService::closeAction() const {
    return quitting_ ? WindowCloseAction::close : WindowCloseAction::hideToTray;
}

bool SystemTrayService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && preventClose_) {
        if (closeAction() == WindowCloseAction::hideToTray) {
            // Ignoring the event refuses the close, and returning true keeps the window's own
            // handler from seeing it. Once quitting_ is set, the event passes on and the window
            // closes normally.
            event->ignore();
            window_->hide();
            emit windowHidden();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SystemTrayService::removeTrayIcon() {
    if (trayRemover_) {
        trayRemover_();
        return;
    }
    if (tray_) {
        // Hidden and detached from the menu before it is destroyed; the menu itself stays alive in
        // menu_.
        tray_->hide();
        tray_->setContextMenu(nullptr);
        tray_.reset();
    }
}

void SystemTrayService::quit() {
    if (quitting_) {
        return;
    }
    // Set before any teardown, so a second request during it returns at once and closeAction stops
    // hiding the window.
    quitting_ = true;
    try {
        removeTrayIcon();
    } catch (...) {
        // The process ends all the same.
    }
    try {
        // Interception ends before the window is deleted. Deleting it here, ahead of the exit
        // call, lets its destructors run while the application object still exists.
        preventClose_ = false;
        if (window_) {
            window_->removeEventFilter(this);
            delete window_.data();
        }
    } catch (...) {
    }
    // Reached even if removing the icon or the window threw, as both are caught above.
    if (exitHandler_) {
        exitHandler_(0);
    } else {
        QCoreApplication::exit(0);
    }
}

void SystemTrayService::setExitHandler(std::function<void(int)> handler) {
    exitHandler_ = std::move(handler);
}

void SystemTrayService::setTrayRemoverForTesting(std::function<void()> remover) {
    trayRemover_ = std::move(remover);
}

// Places the menu below an icon in the upper half of the screen, otherwise above it. With a
// 1920x1080 screen at the origin, a 24x24 icon at (1800, 0) and a 200x80 menu, y is 23 + 1 = 24
// and x is pulled from 1800 back to 1919 + 1 - 200 = 1720. For an icon whose top is 1056, y is
// 1056 - 80 = 976. A menu wider than the screen starts at its left edge.
QPoint SystemTrayService::menuPosition(const QRect& icon, const QSize& menu, const QRect& screen,
                                       const QPoint& pointer) {
    // Without a usable icon rectangle the pointer is the best known place, and it is returned
    // without fitting to the screen.
    if (!icon.isValid()) {
        return pointer;
    }
    QPoint at(icon.left(), 0);
    if (icon.center().y() < screen.center().y()) {
        at.setY(icon.bottom() + 1);
    } else {
        at.setY(icon.top() - menu.height());
    }
    // Slide along the panel to stay on the screen; the side away from the icon is kept.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - menu.width())));
    return at;
}

void SystemTrayService::popUpMenu() {
    if (!menu_ || !tray_ || quitting_) {
        return;
    }
    const QPoint pointer = QCursor::pos();
    const QRect icon = tray_->geometry();
    // The icon may sit on another screen than the primary one, so the screen is looked up from the
    // icon's centre, or from the pointer when the icon has no valid geometry.
    const QScreen* screen = QGuiApplication::screenAt(icon.isValid() ? icon.center() : pointer);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->geometry() : QRect();
    // The size hint stands in for the real size, which is needed before the menu has been shown.
    menu_->popup(menuPosition(icon, menu_->sizeHint(), area, pointer));
}
