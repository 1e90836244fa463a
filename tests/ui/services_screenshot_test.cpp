/*
 * Renders the services page into PNG files. render() starts an engine on scripted port checks and
 * virtual time, brings the services into their statuses, opens the real window and grabs it in two
 * themes at three widths. A test can step in through two hooks: beforeStart runs before the engine
 * reads its store, arrange after the statuses are set and before the window exists. No pixels are
 * compared: the tests assert only that the folder can be made and the images saved.
 */
#include "home_shell.h"
#include "services/services_page.h"
#include "services_test_engine.h"
#include "vigilo_app.h"
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using Svc = ServicesTestEngine;

// Services in every status: online, down with a ringing alarm, no network, checking, paused,
// unknown (never checked yet).
void bringIntoEveryStatus(ServicesTestEngine& test) {
    // The steps follow the intervals in everyStatus(): b is due after 60 s, d after 120 s and c
    // after 180 s, so each 60 s step brings the next of them to its check. a, at 300 s, is not due
    // again within these 180 s and stays online.
    MonitorEngine& engine = *test.engine;
    const QString loopback = QStringLiteral("127.0.0.1");
    test.down(1002); // b: refused while the reference server answers
    test.clock->advance(60'000);
    test.checker->setDelayMs(loopback, 1004, 600'000); // d: its check takes long
    test.clock->advance(60'000);
    // c: its check finds this machine without a network.
    test.checker->setResult(loopback, Svc::kReferencePort, FakePortChecker::refused());
    // The network goes last: b counts as down only because the reference server still answered at
    // its check. The one-hour retry interval set by ServicesTestEngine keeps b from being checked
    // again here.
    test.checker->setNetworkInterface(false);
    test.down(1003);
    test.clock->advance(60'000);
    // The clock is not moved after this, which leaves f unchecked.
    engine.addService(Svc::service("f", QString(), 1006));
}

QList<ServiceConfig> everyStatus() {
    ServiceConfig paused = Svc::service("e", "Backup server", 1005);
    paused.enabled = false;
    return {Svc::service("a", "Web", 1001), Svc::service("b", "Mail server (IMAP)", 1002, 60),
            Svc::service("c", "Database", 1003, 180), Svc::service("d", "Git", 1004, 120), paused};
}

void render(const QString& name, bool withServices, const QString& language,
            const std::function<void(MonitorEngine&)>& arrange = {},
            const std::function<void(ServicesTestEngine&)>& beforeStart = {}) {
    const QString folder = QStringLiteral(VIGILO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    AppSettings settings;
    settings.localeCode = language;
    ServicesTestEngine test(withServices ? everyStatus() : QList<ServiceConfig>{}, settings);
    for (const int port : {1001, 1002, 1003, 1004}) {
        // Gives the services different latencies: port 1001 answers in 12 ms, port 1004 in 15 ms.
        test.up(port, port - 989);
    }
    if (beforeStart) {
        beforeStart(test);
    }
    test.start();
    if (withServices) {
        bringIntoEveryStatus(test);
    }
    if (arrange) {
        arrange(*test.engine);
    }
    QPointer<QMainWindow> window = new QMainWindow();
    window->setMinimumSize(560, 480);
    auto* app = new VigiloApp(*test.engine, *window);
    window->show();
    for (const bool dark : {false, true}) {
        app->setDarkTheme(dark);
        for (const int width : {560, 800, 1200}) {
            window->resize(width, 640);
            // Lets the new size reach the layout before the window is grabbed.
            QCoreApplication::processEvents();
            const QImage image = window->grab().toImage();
            // For example services-list-de-dark-800.png: the first arg() call fills the four
            // texts, the second the width.
            const QString path = QStringLiteral("%1/services-%2-%3-%4-%5.png")
                                     .arg(folder, name, language, dark ? "dark" : "light")
                                     .arg(width);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
    }
    app->setDarkTheme(false);
    // The window goes before `test` does at the end of the function, because VigiloApp works on
    // the engine that `test` owns.
    delete window.data();
}

} // namespace

// The services page in both themes at the three typical widths, in English, German and
// Polish, empty and with services in every status, into the build tree
// (screenshots/services-*.png).
TEST(ServicesScreenshots, EmptyAndListInEnglishGermanAndPolish) {
    for (const QString language : {"en", "de", "pl"}) {
        render("empty", false, language);
        render("list", true, language);
    }
}

TEST(ServicesScreenshots, SortedList) {
    // updateSettings() takes the whole set of settings, so the change is made on a copy of the
    // current one, which keeps the language and the reference servers.
    render("sorted", true, "en", [](MonitorEngine& engine) {
        AppSettings settings = engine.settings();
        settings.serviceSortMode = ServiceSortMode::name;
        settings.serviceSortDirection = SortDirection::descending;
        engine.updateSettings(settings);
    });
}

TEST(ServicesScreenshots, GridInThreeSizes) {
    const std::pair<const char*, ServiceIconSize> sizes[] = {
        {"grid-small", ServiceIconSize::small},
        {"grid-medium", ServiceIconSize::medium},
        {"grid-large", ServiceIconSize::large}};
    for (const auto& [name, size] : sizes) {
        render(name, true, "en", [size](MonitorEngine& engine) {
            AppSettings settings = engine.settings();
            settings.serviceViewMode = ServiceViewMode::grid;
            settings.serviceIconSize = size;
            engine.updateSettings(settings);
        });
    }
    // Sets no icon size and so shows the default. The language in the file name keeps these images
    // apart from the English grid-medium ones.
    render("grid-medium", true, "de", [](MonitorEngine& engine) {
        AppSettings settings = engine.settings();
        settings.serviceViewMode = ServiceViewMode::grid;
        engine.updateSettings(settings);
    });
}

TEST(ServicesScreenshots, StoredDataProblems) {
    for (const QString language : {"en", "de"}) {
        std::shared_ptr<MemoryStore> store;
        // The second lambda runs first: it fills `store` and plants the unreadable row before the
        // engine starts. The first one then makes saving fail, after the statuses are in place.
        render(
            "notices", true, language,
            [&store](MonitorEngine& engine) {
                store->failAll = true; // the next save fails
                engine.updateSettings(engine.settings());
            },
            [&store](ServicesTestEngine& test) {
                store = test.store;
                test.store->putRow(RecordTable::logs, {}, "{not json");
            });
        store->failAll = false;
    }
}
