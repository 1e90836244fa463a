/*
 * Checks the tray service against a real main window: its menu, hiding on close, the quit
 * sequence, and the place where the menu opens. The service destroys the window when it quits, so
 * the fixture holds it in a QPointer and the tests read a null pointer as proof. The exit handler
 * only records the code in a list, which keeps the test process running and shows how often the
 * exit was asked for. Menu placement is a static calculation and is tested without any window.
 */
#include "system_tray_service.h"
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class TrayServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new QMainWindow();
        tray().init(window);
        tray().setExitHandler([this](int code) { exits.push_back(code); });
        window->show();
    }
    // After a quit the pointer is already null and the delete does nothing; in the other tests it
    // frees the window here.
    void TearDown() override { delete window.data(); }
    SystemTrayService& tray() { return service; }
    QStringList menuTexts() {
        QStringList texts;
        for (QAction* action : tray().menu()->actions()) {
            // Separators are shown as dashes so that their position can be compared along with the
            // labels.
            texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
        }
        return texts;
    }

    SystemTrayService service;
    QPointer<QMainWindow> window;
    std::vector<int> exits;
};

} // namespace

TEST_F(TrayServiceTest, MenuHasShowSeparatorAndQuitInEnglishFirst) {
    EXPECT_EQ(menuTexts(), (QStringList{"Show window", "---", "Quit"}));
    EXPECT_EQ(tray().actionFor("show")->text(), "Show window");
    EXPECT_EQ(tray().actionFor("exit")->text(), "Quit");
    EXPECT_EQ(tray().actionFor("other"), nullptr);
    EXPECT_EQ(tray().trayIcon()->toolTip(), "Vigilo");
    EXPECT_FALSE(tray().trayIcon()->icon().isNull());
}

TEST_F(TrayServiceTest, RelabellingRebuildsOnlyOnChange) {
    QAction* before = tray().actionFor("show");
    tray().updateLabels("Show window", "Quit");
    // The same pointer shows that equal labels left the menu as it was. It is not used after the
    // next call, since a rebuild may replace the actions.
    EXPECT_EQ(tray().actionFor("show"), before);
    tray().updateLabels("Pokaż okno", "Zakończ");
    EXPECT_EQ(menuTexts(), (QStringList{"Pokaż okno", "---", "Zakończ"}));
}

TEST_F(TrayServiceTest, WindowCannotBeSmallerThan560By480) {
    window->resize(300, 200);
    // The minimum size limits resize(), so 300 by 200 ends as 560 by 480.
    EXPECT_EQ(window->size(), QSize(560, 480));
}

TEST_F(TrayServiceTest, CloseHidesAndShowBringsTheWindowBack) {
    EXPECT_EQ(tray().closeAction(), WindowCloseAction::hideToTray);
    // close() returns false because the window refuses the close event: it is hidden but still
    // exists, and no exit is recorded.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    tray().actionFor("show")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(exits.empty());
}

TEST_F(TrayServiceTest, QuitRemovesTheIconDestroysTheWindowAndExitsOnce) {
    window->hide();
    // Quit is asked for in three ways, through the action, the menu key and a direct call. The
    // later ones find a quit already begun and must not add a second 0 to the list.
    tray().actionFor("exit")->trigger();
    tray().onMenuItemClicked("exit");
    QCoreApplication::processEvents();
    tray().quit();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(tray().trayIcon(), nullptr);
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(tray().closeAction(), WindowCloseAction::close);
}

TEST_F(TrayServiceTest, QuitEndsEvenWhenRemovingTheIconFails) {
    // The exception from the remover must not leave quit(): the window still has to go and the
    // exit code still has to be reported.
    tray().setTrayRemoverForTesting([] { throw std::runtime_error("tray host gone"); });
    tray().quit();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(TrayServiceTest, UnknownMenuKeysDoNothing) {
    tray().onMenuItemClicked("unknown");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(exits.empty());
}

TEST_F(TrayServiceTest, TheStandardQuitShortcutRunsTheQuitSequence) {
    QAction* shortcut = nullptr;
    // The shortcut's action is found by its key sequence among the window's own actions. It is
    // triggered directly, so the test does not depend on keyboard focus.
    for (QAction* action : window->actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Quit)) {
            shortcut = action;
        }
    }
    ASSERT_NE(shortcut, nullptr);
    shortcut->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST(TrayMenuPlace, BesideTheIconNeverOverIt) {
    const QRect screen(0, 0, 1400, 900);
    const QSize menu(160, 70);
    const QPoint pointer(111, 13);
    // The menu opens below the icon when there is room: an icon 24 high at the top gives y 24. At
    // the bottom 900 + 70 would leave the screen, so it goes above, to 876 - 70 = 806. On the
    // right 1380 + 160 = 1540 exceeds 1400, so x moves back to 1240. An empty icon rectangle falls
    // back to the pointer.
    const struct Case {
        const char* name;
        QRect icon;
        QPoint expected;
    } cases[] = {
        {"panel at the top", QRect(100, 0, 24, 24), QPoint(100, 24)},
        {"panel at the bottom", QRect(100, 876, 24, 24), QPoint(100, 876 - 70)},
        {"top right corner", QRect(1380, 0, 20, 20), QPoint(1400 - 160, 20)},
        {"bottom left corner", QRect(0, 880, 20, 20), QPoint(0, 880 - 70)},
        {"unknown place: at the pointer", QRect(), pointer},
    };
    for (const Case& c : cases) {
        const QPoint at = SystemTrayService::menuPosition(c.icon, menu, screen, pointer);
        EXPECT_EQ(at, c.expected) << c.name;
        // Without a known icon there is nothing to overlap. Touching is allowed: an icon at y 0
        // covers rows 0 to 23 and the menu starts at row 24.
        if (c.icon.isValid()) {
            EXPECT_FALSE(QRect(at, menu).intersects(c.icon)) << c.name;
            EXPECT_TRUE(screen.contains(QRect(at, menu))) << c.name;
        }
    }
}
