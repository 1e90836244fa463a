#include "engine/notification_bursts.h"
#include "engine_fixture.h"

namespace {

class FaultsTest : public EngineTest {
protected:
    void watchBoth() {
        AppSettings s = testSettings();
        s.notifyNoInternet = true;
        s.noInternetIncidents = true;
        s.downRetryIntervalSeconds = 10;
        storage.saveSettings(s);
    }
    void recordRequests() {
        QObject::connect(engine.get(), &MonitorEngine::notificationRequested,
                         [this](const DesktopNotification& n) { requested.append(n); });
    }
    QList<DesktopNotification> requested;
};

} // namespace

// A slow check's verdict ("online", made before the Internet was lost) arrives after a newer
// "offline" one was applied: it must not bring the Internet back.
TEST_F(FaultsTest, AStaleInternetVerdictNeverFlipsTheStatusBack) {
    watchBoth();
    ServiceConfig slow = service("slow", 8001);
    ServiceConfig fast = service("fast", 8002);
    fast.intervalSeconds = 7;
    storage.saveServices({slow, fast});
    // The slow service fails its first attempt after 5 s, then answers its retry after 5 s:
    // the verdict it carries is made at 5 s and applied at 10 s.
    checker->setDelayMs(kHost, 8001, 5'000);
    checker->queueResults(kHost, 8001, {FakePortChecker::refused(), FakePortChecker::ok()});
    setService(8002, true);
    start();
    const qint64 t0 = clock->nowMs();
    advance(6'000);
    setInternet(false);
    setService(8002, false);
    advance(1'000); // at 7 s the fast service finds the Internet gone
    ASSERT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    ASSERT_EQ(engine->internetRuntime().sinceMs, t0 + 7'000);

    advance(3'500); // the slow service's result, with its older "online" verdict
    EXPECT_EQ(status("slow"), ServiceStatus::up);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    EXPECT_EQ(logCount(LogType::internetUp), 0);
    EXPECT_EQ(notes->shownFor("__internet__").size(), 1); // the loss only
    ASSERT_EQ(engine->incidents().size(), 1);
    EXPECT_TRUE(engine->incidents()[0].isOpen());

    setInternet(true); // a newer verdict still brings it back, with a sound duration
    advance(10'000);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);
    ASSERT_EQ(logCount(LogType::internetUp), 1);
    EXPECT_GE(engine->logs().last().durationSeconds, 0);
    ASSERT_TRUE(engine->incidents()[0].endMs.has_value());
    EXPECT_GE(*engine->incidents()[0].endMs, engine->incidents()[0].startMs);
}

// A switch dies: many services go down at once. A handful of notifications, then one summary;
// the repeats of their alarms likewise. Incidents and the log keep every service.
TEST_F(FaultsTest, ManyServicesDownAtOnceQueueAHandfulOfNotifications) {
    QList<ServiceConfig> services;
    for (int i = 0; i < 20; ++i) {
        ServiceConfig c = service("s" + QString::number(i), 8100 + i, "Svc" + QString::number(i));
        c.repeatIntervalSeconds = 60;
        services.append(c);
        setService(8100 + i, true);
    }
    storage.saveServices(services);
    start();
    recordRequests();
    for (int i = 0; i < 20; ++i)
        setService(8100 + i, false);
    advance(30'000); // every service is checked and found down
    advance(NotificationBursts::kQuietMs);
    EXPECT_EQ(engine->incidents().size(), 20);
    EXPECT_EQ(logCount(LogType::serviceDown), 20);
    ASSERT_EQ(requested.size(), NotificationBursts::kShownPerBurst + 1);
    const DesktopNotification& summary = requested.last();
    EXPECT_EQ(summary.kind, NotificationKind::burstSummary);
    EXPECT_EQ(summary.serviceIds.size(), 20 - NotificationBursts::kShownPerBurst);
    EXPECT_EQ(summary.serviceIds.first(), "s3");
    EXPECT_EQ(summary.title, "🔔 17 services changed");
    EXPECT_EQ(summary.body, "Svc3, Svc4, Svc5 and 14 more");
    EXPECT_EQ(notes->shown.size(), requested.size());

    requested.clear();
    advance(60'000); // the alarms repeat, all at once
    ASSERT_EQ(requested.size(), NotificationBursts::kShownPerBurst + 1);
    EXPECT_EQ(requested[0].kind, NotificationKind::alarmRepeat);
    EXPECT_EQ(requested.last().kind, NotificationKind::burstSummary);
    EXPECT_EQ(requested.last().serviceIds.size(), 20 - NotificationBursts::kShownPerBurst);
}

TEST_F(FaultsTest, TheSummaryIsInTheEnginesLanguage) {
    QList<ServiceConfig> services;
    for (int i = 0; i < 6; ++i) {
        services.append(service("s" + QString::number(i), 8100 + i, "Svc" + QString::number(i)));
        setService(8100 + i, true);
    }
    storage.saveServices(services);
    start();
    recordRequests();
    struct Case {
        const char* locale;
        const char* title;
        const char* body;
    };
    const Case cases[] = {
        {"de", "🔔 3 Dienste haben sich geändert", "Svc3, Svc4, Svc5"},
        {"es", "🔔 3 servicios han cambiado", "Svc3, Svc4, Svc5"},
        {"pl", "🔔 Zmiany w 3 usługach", "Svc3, Svc4, Svc5"},
    };
    bool down = true;
    for (const Case& c : cases) {
        engine->setLocale(QString::fromLatin1(c.locale));
        requested.clear();
        for (int i = 0; i < 6; ++i)
            setService(8100 + i, !down);
        down = !down;
        advance(30'000 + NotificationBursts::kQuietMs);
        ASSERT_FALSE(requested.isEmpty()) << c.locale;
        EXPECT_EQ(requested.last().title, QString::fromUtf8(c.title)) << c.locale;
        EXPECT_EQ(requested.last().body, QString::fromUtf8(c.body)) << c.locale;
    }
}
