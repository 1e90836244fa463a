/*
 * Renders the edit screen to PNG files for people to look at, and checks that an open screen takes
 * on a new theme. Pictures are not compared with earlier ones: a test fails if a file cannot be
 * written or if the screen is not in the state to be pictured. The theme is set on the application
 * and so outlives each navigator, which is why both tests end by going back to the light one.
 */
#include "screen_context.h"
#include "screen_navigator.h"
#include "service_edit/service_edit_screen.h"
#include "theme.h"
#include "ui_engine.h"
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Decides how a screen is prepared: editing opens it with a service, the other two open it empty,
// and invalid then types values that the form refuses.
enum class Shot { adding, editing, invalid };

// Gives the last part of the file name. The case invalid leaves the switch and uses the return
// below it, so every path returns a string and no default hides a missing case.
const char* nameOf(Shot shot) {
    switch (shot) {
    case Shot::adding:
        return "new";
    case Shot::editing:
        return "existing";
    case Shot::invalid:
        break;
    }
    return "errors";
}

} // namespace

// Renders the edit screen into the build tree (screenshots/service-edit-<theme>-<width>-
// <language>-<state>.png): adding, editing and with validation messages, light and dark, narrow
// and wide, English, German and Polish; once while saving; the delete confirmation.
TEST(ServiceEditScreenshots, RenderEveryStateInBothThemesAndWidths) {
    const QString folder = QStringLiteral(VIGILO_SCREENSHOT_DIR);
    // mkpath() also succeeds when the folder is already there, so the test can be run repeatedly.
    ASSERT_TRUE(QDir().mkpath(folder));
    ServiceConfig existing = UiEngine::service("s1", "Intranet wiki");
    existing.host = "wiki.example.com";
    existing.port = 443;
    UiEngine engine({}, {existing});
    QCursor::setPos(-100, -100); // no hover highlight in the pictures
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    for (const bool dark : {false, true}) {
        applyTheme(*app, buildTheme(dark));
        for (const int width : {560, 1200}) {
            for (const QString language : {"en", "de", "pl"}) {
                for (const Shot shot : {Shot::adding, Shot::editing, Shot::invalid}) {
                    // Every picture gets a new navigator and screen, so no focus, input or message
                    // carries over from the one before. The engine is shared by them all.
                    ScreenNavigator navigator;
                    ScreenContext context{*engine.engine, navigator};
                    navigator.push(new QWidget());
                    auto* screen = new ServiceEditScreen(
                        context, language,
                        shot == Shot::editing ? std::optional(existing) : std::nullopt);
                    navigator.push(screen);
                    navigator.resize(width, 1000);
                    navigator.show();
                    QCoreApplication::processEvents();
                    if (shot == Shot::invalid) {
                        auto* port = screen->findChild<QLineEdit*>("service-port");
                        port->setFocus();
                        // The screen was opened for adding, so the port field starts empty and the
                        // keys need no clearing first.
                        QTest::keyClicks(port, "0");
                        auto* host = screen->findChild<QLineEdit*>("service-host");
                        host->setFocus();
                        QTest::keyClicks(host, "ftp://files.example.com");
                        // Host and port are both refused by the form, so nothing is added to the
                        // shared engine and the screen stays open with its messages.
                        screen->save();
                        QCoreApplication::processEvents();
                    }
                    const QImage image = navigator.grab().toImage();
                    // The first arg() call fills %1 and %2 together, the next %3, the last %4 and
                    // %5. A dark, narrow, Polish picture with errors ends in
                    // service-edit-dark-560-pl-errors.png.
                    const QString path = QStringLiteral("%1/service-edit-%2-%3-%4-%5.png")
                                             .arg(folder, dark ? "dark" : "light")
                                             .arg(width)
                                             .arg(language, nameOf(shot));
                    ASSERT_TRUE(image.save(path)) << path.toStdString();
                }
            }
        }
    }
    // Saving: the form locked, the button with its progress ring.
    applyTheme(*app, buildTheme(false));
    ScreenNavigator navigator;
    ScreenContext context{*engine.engine, navigator};
    navigator.push(new QWidget());
    auto* screen = new ServiceEditScreen(context, "en", existing);
    navigator.push(screen);
    navigator.resize(800, 1000);
    navigator.show();
    QCoreApplication::processEvents();
    screen->save();
    EXPECT_TRUE(screen->isSaving());
    // Only layout events are delivered, so that the button is laid out for its new text.
    // Processing all events would run the queued save and the state to be pictured would be over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // not the save itself
    ASSERT_TRUE(navigator.grab().toImage().save(folder + "/service-edit-light-800-en-saving.png"));
    // Lets the pending save finish while the store still works, before the next part makes it
    // fail.
    QCoreApplication::processEvents();

    // A save the store refused: the message in the bottom bar.
    engine.store->failAll = true;
    auto* failing = new ServiceEditScreen(context, "de", existing);
    navigator.push(failing);
    QCoreApplication::processEvents();
    failing->save();
    QCoreApplication::processEvents();
    // Switched back straight after the failed save, since the engine and its store are used again
    // for the delete pictures.
    engine.store->failAll = false;
    EXPECT_FALSE(failing->errorMessage().isEmpty());
    ASSERT_TRUE(
        navigator.grab().toImage().save(folder + "/service-edit-light-800-de-save-failed.png"));

    // The delete confirmation, in both themes and in German and Spanish (their quotation marks).
    ServiceConfig unnamed = existing;
    // Without a name the dialog quotes host and port, here wiki.example.com:443, between the marks
    // of the language.
    unnamed.name.clear();
    for (const bool dark : {false, true}) {
        applyTheme(*app, buildTheme(dark));
        for (const QString language : {"de", "es"}) {
            ScreenNavigator navigator;
            ScreenContext context{*engine.engine, navigator};
            navigator.push(new QWidget());
            auto* screen = new ServiceEditScreen(context, language, unnamed);
            navigator.push(screen);
            navigator.resize(560, 700);
            navigator.show();
            screen->requestDelete();
            QCoreApplication::processEvents();
            ASSERT_NE(screen->deleteDialog(), nullptr);
            const QString path = QStringLiteral("%1/service-edit-delete-%2-%3.png")
                                     .arg(folder, dark ? "dark" : "light", language);
            ASSERT_TRUE(screen->deleteDialog()->grab().toImage().save(path));
            // Answers no before the navigator goes out of scope, so the service stays in the
            // engine for the next round.
            screen->deleteDialog()->reject();
        }
    }
    applyTheme(*app, buildTheme(false));
}

// A screen that is open when the theme changes follows it: its own colours (the bottom bar, the
// messages) come from the scheme in force.
TEST(ServiceEditScreenshots, FollowsAThemeChangeWhileOpen) {
    UiEngine engine;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    applyTheme(*app, buildTheme(false));
    ScreenNavigator navigator;
    ScreenContext context{*engine.engine, navigator};
    navigator.push(new QWidget());
    navigator.push(new ServiceEditScreen(context, "en", std::nullopt));
    navigator.resize(560, 700);
    navigator.show();
    QCoreApplication::processEvents();
    // Samples one pixel close to the lower left corner, 6 above the bottom edge, where the bottom
    // bar lies. The window is grabbed anew at each call, so the colour is the current one.
    const auto bottomBarColour = [&navigator] {
        return navigator.grab().toImage().pixelColor(4, navigator.height() - 6);
    };
    // Lightness runs from 0 to 255, so 128 separates a light bar from a dark one without tying the
    // test to the exact colours of a theme.
    EXPECT_GT(bottomBarColour().lightness(), 128);
    // The screen is not built again: the same one, still open, must repaint itself in the dark
    // colours.
    applyTheme(*app, buildTheme(true));
    QCoreApplication::processEvents();
    EXPECT_LT(bottomBarColour().lightness(), 128);
    applyTheme(*app, buildTheme(false));
}
