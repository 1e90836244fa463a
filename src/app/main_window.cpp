#include "main_window.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QIcon>
#include <QScreen>
#include <QShowEvent>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("VigiloMainWindow"));
    setWindowTitle(QStringLiteral("Vigilo"));
    setWindowIcon(QIcon(QStringLiteral(":/vigilo/icons/vigilo.svg")));
    resize(kInitialWidth, kInitialHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), size().boundedTo(available.size()));
        frame.moveCenter(available.center());
        setGeometry(frame);
    }
}

void MainWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        lastGeometry_ = geometry();
    }
    QMainWindow::hideEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && lastGeometry_.isValid() && geometry() != lastGeometry_) {
        setGeometry(lastGeometry_);
    }
    QMainWindow::showEvent(event);
}
