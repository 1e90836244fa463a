#pragma once

#include <QPointer>
#include <QStackedWidget>

// The window's screens: the home shell at the bottom and screens pushed over it (the service
// edit screen, the information pages), the top one shown. A pushed screen covers the whole window
// until it is popped, as a route over the shell would.
class ScreenNavigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit ScreenNavigator(QWidget* parent = nullptr);

    // Shows screen above the current one; the navigator owns it from now on.
    void push(QWidget* screen);
    // Removes the top screen (never the bottom one) and shows the one below; focus returns to
    // where it was when the screen was pushed.
    void pop();
    QWidget* top() const { return currentWidget(); }
    int depth() const { return count(); }

signals:
    void screenPushed(QWidget* screen);
    void screenPopped();

private:
    QList<QPointer<QWidget>> focusBeforePush_;
};
