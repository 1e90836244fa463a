/*
 * Keeps the window's frame on the screen and its place across hiding. fitFrameIntoScreen does the
 * fitting; it runs in the constructor, on shows before a geometry has been saved, and on moves and
 * resizes until the frame's margins are known. hideEvent saves the geometry and showEvent puts it
 * back.
 */
#include "main_window.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QIcon>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("VigiloMainWindow"));
    setWindowTitle(QStringLiteral("Vigilo"));
    setWindowIcon(QIcon(QStringLiteral(":/vigilo/icons/vigilo.svg")));
    resize(kInitialWidth, kInitialHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    fitFrameIntoScreen();
}

void MainWindow::fitFrameIntoScreen() {
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn) {
        return;
    }
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    // All zero while the window has no frame yet.
    const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                           frame.right() - geometry().right(),
                           frame.bottom() - geometry().bottom());
    const QSize room = available.size().shrunkBy(margins);
    if (!room.isValid()) {
        return;
    }
    // A minimum larger than the screen would push the frame off it.
    setMinimumSize(minimumSize().boundedTo(room));
    // With 800x600 available and margins of 4, 30, 4 and 4 the room is 792x566, so 1000x700
    // shrinks to that and the frame fills 800x600 exactly.
    resize(size().boundedTo(room));
    const QSize frameSize = size().grownBy(margins);
    // Uses left plus width because QRect::right() is one less.
    const int left = std::clamp(frame.left(), available.left(),
                                available.left() + available.width() - frameSize.width());
    const int top = std::clamp(frame.top(), available.top(),
                               available.top() + available.height() - frameSize.height());
    if (QPoint(left, top) != frame.topLeft()) {
        move(left, top);
    }
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (!fittedWithFrame_ && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The two rectangles differ once borders were added. Set before the fit, so that moves it
        // causes don't start another.
        fittedWithFrame_ = frameGeometry() != geometry();
        fitFrameIntoScreen();
    }
    return handled;
}

void MainWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, such as minimising, and saves nothing.
    if (!event->spontaneous()) {
        lastGeometry_ = geometry();
    }
    QMainWindow::hideEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && lastGeometry_.isValid() && geometry() != lastGeometry_) {
        setGeometry(lastGeometry_);
    }
    if (!lastGeometry_.isValid()) {
        // The tray service set the minimum size after construction.
        fitFrameIntoScreen();
    }
    QMainWindow::showEvent(event);
}
