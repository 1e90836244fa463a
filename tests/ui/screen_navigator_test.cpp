#include "screen_navigator.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Screens pushed over the shell cover it, pop in reverse order, never take the shell away, and
// hand the focus back to where it was.
TEST(ScreenNavigatorTest, PushesAndPopsScreensOverTheBottomOne) {
    ScreenNavigator navigator;
    auto* shell = new QWidget();
    auto* field = new QLineEdit(shell);
    (new QVBoxLayout(shell))->addWidget(field);
    navigator.addWidget(shell);
    navigator.show();
    navigator.activateWindow();
    field->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());

    QPointer<QWidget> first = new QLineEdit();
    QPointer<QWidget> second = new QLineEdit();
    navigator.push(first);
    navigator.push(second);
    EXPECT_EQ(navigator.depth(), 3);
    EXPECT_EQ(navigator.top(), second);

    navigator.pop();
    EXPECT_EQ(navigator.top(), first);
    navigator.pop();
    EXPECT_EQ(navigator.top(), shell);
    EXPECT_TRUE(field->hasFocus());
    navigator.pop();
    EXPECT_EQ(navigator.top(), shell);
    EXPECT_EQ(navigator.depth(), 1);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}
