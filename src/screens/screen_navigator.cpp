/*
 * Pushes and pops screens on a widget stack, and keeps a parallel list with the widget that had
 * focus at each push so that pop() can hand the focus back.
 */
#include "screen_navigator.h"

#include <QApplication>

ScreenNavigator::ScreenNavigator(QWidget* parent) : QStackedWidget(parent) {}

void ScreenNavigator::push(QWidget* screen) {
    focusBeforePush_.append(QApplication::focusWidget());
    addWidget(screen);
    setCurrentWidget(screen);
    screen->setFocus(Qt::OtherFocusReason);
    emit screenPushed(screen);
}

void ScreenNavigator::pop() {
    if (count() <= 1) {
        return;
    }
    QWidget* screen = widget(count() - 1);
    removeWidget(screen);
    screen->deleteLater();
    setCurrentIndex(count() - 1);
    // The QPointer reads as null if that widget was destroyed meanwhile.
    const QPointer<QWidget> focus =
        focusBeforePush_.isEmpty() ? nullptr : focusBeforePush_.takeLast();
    if (focus && focus->isVisible()) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    emit screenPopped();
}
