/*
 * Runs the whole app window on an in-memory engine and checks its title, language, tray labels,
 * theme and the text passed to the keep-alive hook. A test builds a UiEngine, hands it to start(),
 * which puts a VigiloApp on a fresh main window, and then changes settings or services through the
 * engine or calls the app directly. The tray and the recording hook belong to the fixture, so the
 * assertions read what the app did to them.
 */
#include "foreground_keep_alive.h"
#include "home_shell.h"
#include "l10n/app_localizations.h"
#include "screen_navigator.h"
#include "system_tray_service.h"
#include "ui_engine.h"
#include "vigilo_app.h"
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Stands in for the platform hook and keeps its calls. A QCoro task starts running when it is
// called and this one never suspends, so a call is already in the list when sync() returns and
// tests need no event loop turn.
class RecordingKeepAlive : public ForegroundKeepAlive {
public:
    QCoro::Task<> sync(QString body, QString title) override {
        // The body goes first: calls[i].first is the body and calls[i].second the title.
        calls.append({body, title});
        co_return;
    }
    QList<QPair<QString, QString>> calls;
};

class VigiloAppTest : public ::testing::Test {
protected:
    // The QPointer turns null once the window is gone, so a test that has deleted the window
    // itself leaves nothing to delete a second time here.
    void TearDown() override { delete window.data(); }
    VigiloApp& start(UiEngine& engine, const QString& systemLocale = QStringLiteral("en_US")) {
        window = new QMainWindow();
        app = new VigiloApp(*engine.engine, *window, &tray, nullptr, keepAlive);
        // Pins the system language, which would otherwise depend on the machine running the test.
        // The lambda holds its own copy of the string because the app may ask again after start()
        // has returned.
        app->setSystemLocaleProvider([systemLocale] { return QLocale(systemLocale); });
        return *app;
    }
    QPair<QString, QString> trayLabels() const { return {tray.showLabel(), tray.quitLabel()}; }

    SystemTrayService tray;
    std::shared_ptr<RecordingKeepAlive> keepAlive = std::make_shared<RecordingKeepAlive>();
    QPointer<QMainWindow> window;
    VigiloApp* app = nullptr;
};

} // namespace

TEST_F(VigiloAppTest, ShowsTheShellTitledVigilo) {
    UiEngine engine;
    start(engine);
    EXPECT_EQ(window->centralWidget(), app->navigator());
    EXPECT_EQ(app->navigator()->top(), app->shell());
    EXPECT_EQ(window->windowTitle(), "Vigilo");
    EXPECT_EQ(app->language(), "en");
}

TEST_F(VigiloAppTest, ChangingTheLanguageRelabelsTrayAndShellAtOnce) {
    UiEngine engine;
    start(engine);
    EXPECT_EQ(trayLabels(), qMakePair(QString("Show window"), QString("Quit")));
    const std::pair<const char*, QPair<QString, QString>> cases[] = {
        {"pl", {"Pokaż okno", "Zakończ"}},
        {"de", {"Fenster anzeigen", "Beenden"}},
        {"es", {"Mostrar ventana", "Salir"}},
        {"en", {"Show window", "Quit"}},
    };
    // The labels are read straight after updateSettings() with no event loop turn between, so the
    // relabelling has to be synchronous. Ending on "en" also covers the way back from a
    // translation.
    for (const auto& [code, labels] : cases) {
        AppSettings settings = engine.engine->settings();
        settings.localeCode = code;
        engine.engine->updateSettings(settings);
        EXPECT_EQ(trayLabels(), labels) << code;
        EXPECT_EQ(app->language(), code);
        EXPECT_EQ(engine.engine->localizations().localeName(), code);
    }
}

TEST_F(VigiloAppTest, FollowsTheSystemLanguageWhenNoneIsChosen) {
    // The region is dropped (de_AT gives de), and a language with no translation here falls back
    // to English (fr_FR gives en).
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"de_AT", "de", "Fenster anzeigen"},
        {"fr_FR", "en", "Show window"},
        {"pl_PL", "pl", "Pokaż okno"},
    };
    for (const auto& [system, language, show] : cases) {
        UiEngine engine;
        start(engine, system);
        EXPECT_EQ(app->language(), language) << system;
        EXPECT_EQ(trayLabels().first, show) << system;
        // Ends this round's window while its engine still exists; the next start() overwrites the
        // pointer, and TearDown would then reach just the last window.
        delete window.data();
    }
}

TEST_F(VigiloAppTest, KeepAliveRunsWhenItsSignatureChanges) {
    UiEngine engine;
    start(engine);
    // Starting up accounts for exactly one call, even though the locale provider is set after
    // construction.
    ASSERT_EQ(keepAlive->calls.size(), 1);
    EXPECT_EQ(keepAlive->calls[0].second, "Vigilo is monitoring");
    EXPECT_EQ(keepAlive->calls[0].first, "Watching 0 services");
    EXPECT_TRUE(app->lastKeepAliveSignature()->startsWith("0\n"));

    engine.engine->addService(UiEngine::service("a", "Alpha"));
    ASSERT_EQ(keepAlive->calls.size(), 2);
    EXPECT_EQ(keepAlive->calls[1].first, "Watching 1 service");
    // The signature is the count, the title and the body joined by newlines. Going from 0 to 1
    // service alters the first and last part, which is what triggers the second call.
    EXPECT_EQ(*app->lastKeepAliveSignature(), "1\nVigilo is monitoring\nWatching 1 service");

    // Renaming changes nothing the hook shows.
    ServiceConfig renamed = UiEngine::service("a", "Renamed");
    engine.engine->updateService(renamed);
    EXPECT_EQ(keepAlive->calls.size(), 2);

    // Pausing changes the count.
    renamed.enabled = false;
    engine.engine->updateService(renamed);
    ASSERT_EQ(keepAlive->calls.size(), 3);
    EXPECT_EQ(keepAlive->calls[2].first, "Watching 0 services");

    // Coming back to the foreground always runs it.
    app->syncForegroundService(true);
    EXPECT_EQ(keepAlive->calls.size(), 4);
    // Without the foreground flag an unchanged signature is skipped, so the count stays at 4.
    app->syncForegroundService(false);
    EXPECT_EQ(keepAlive->calls.size(), 4);
}

TEST_F(VigiloAppTest, ThemeSwitchesBetweenLightAndDark) {
    UiEngine engine;
    start(engine);
    EXPECT_FALSE(app->darkTheme());
    // Read before the switch, because the palette belongs to the whole application and is replaced
    // by the dark one.
    const QColor lightWindow = QApplication::palette().color(QPalette::Window);
    app->setDarkTheme(true);
    EXPECT_TRUE(app->darkTheme());
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 60);
    EXPECT_GT(lightWindow.lightness(), 230);
    // Puts the light palette back for tests that run later in the same process.
    app->setDarkTheme(false);
}

TEST_F(VigiloAppTest, ACheckResultNeitherRebuildsTheFrameNorRunsTheKeepAlive) {
    UiEngine engine({}, {UiEngine::service("a", "Alpha"), UiEngine::service("b", "Beta")});
    start(engine);
    const qsizetype syncs = keepAlive->calls.size();
    // The frame's title is set by every rebuild: a stand-in shows whether one ran.
    window->setWindowTitle("untouched");
    int checks = 0;
    QObject::connect(engine.engine.get(), &MonitorEngine::serviceRuntimeChanged,
                     [&checks] { ++checks; });
    // Five virtual minutes, 300,000 ms, pass without real waiting. The assertion on checks keeps
    // the test from passing merely because no probe ran.
    engine.clock->advance(5 * 60'000);
    ASSERT_GT(checks, 0);
    EXPECT_EQ(window->windowTitle(), "untouched");
    EXPECT_EQ(keepAlive->calls.size(), syncs);

    // A change of the settings does rebuild it.
    engine.engine->updateSettings(engine.engine->settings());
    // The settings were handed back unaltered, so the update itself causes the rebuild, not a
    // differing value.
    EXPECT_EQ(window->windowTitle(), "Vigilo");
}
