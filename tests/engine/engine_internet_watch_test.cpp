/*
 * Checks how the engine watches the Internet connection itself, apart from the services. Each test
 * picks which of the two settings, notifications and incidents, is on, then switches the scripted
 * Internet off or on and advances the virtual clock to the next check. The results show up in the
 * Internet runtime, the log, the incident list and the notifications recorded under the id
 * "__internet__". Without a watch, verdicts arrive only as a by-product of failing service checks.
 */
#include "engine_fixture.h"

namespace {

class WatchTest : public EngineTest {
protected:
    // Settings are saved before start() because the engine reads them from the store. The first
    // watch check has already run when this returns, so callers count time from there.
    void startWatching(bool notify, bool incidents, int downRetry = 10) {
        AppSettings s = testSettings();
        s.notifyNoInternet = notify;
        s.noInternetIncidents = incidents;
        s.downRetryIntervalSeconds = downRetry;
        storage.saveSettings(s);
        start();
    }
    QList<RecordingNotificationBackend::Shown> internetNotes() const {
        return notes->shownFor("__internet__");
    }
};

} // namespace

TEST_F(WatchTest, NotifyOnlyLogsAndNotifiesTheLossAndTheReturn) {
    startWatching(true, false);
    const qint64 t0 = clock->nowMs();
    EXPECT_TRUE(engine->internetWatchActive());
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);
    EXPECT_EQ(storage.loadInternetRuntime().status, InternetStatus::online);
    EXPECT_EQ(logCount(LogType::internetDown), 0);

    setInternet(false);
    advance(30'000);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    // The loss is dated by the check that found it, 30 s after t0, not by the moment the
    // connection was cut.
    EXPECT_EQ(engine->internetRuntime().sinceMs, t0 + 30'000);
    EXPECT_TRUE(engine->internetRuntime().notified);
    EXPECT_EQ(logCount(LogType::internetDown), 1);
    EXPECT_TRUE(engine->incidents().isEmpty());
    ASSERT_EQ(internetNotes().size(), 1);
    EXPECT_EQ(internetNotes()[0].title, "📡 No Internet access");
    EXPECT_EQ(internetNotes()[0].body, "This device has no Internet connection — the monitored "
                                       "services are not blamed for an outage meanwhile.");
    EXPECT_TRUE(internetNotes()[0].sound);
    advance(10'000); // still offline: nothing new
    EXPECT_EQ(logCount(LogType::internetDown), 1);
    EXPECT_EQ(internetNotes().size(), 1);

    setInternet(true);
    advance(10'000);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);
    ASSERT_EQ(logCount(LogType::internetUp), 1);
    // Offline was found at 30 s, confirmed at 40 s and ended at 50 s. Measuring from the last
    // check instead of the status change would give 10.
    EXPECT_EQ(engine->logs().last().durationSeconds, 20); // from the status change
    ASSERT_EQ(internetNotes().size(), 2);
    EXPECT_EQ(internetNotes()[1].title, "✅ Internet is back");
    EXPECT_EQ(internetNotes()[1].body, "The Internet connection has been restored.");
    EXPECT_FALSE(engine->internetRuntime().notified);
    EXPECT_EQ(storage.loadInternetRuntime().status, InternetStatus::online);
}

TEST_F(WatchTest, IncidentsOnlyRecordTheOutageWithoutNotifications) {
    startWatching(false, true);
    const qint64 t0 = clock->nowMs();
    setInternet(false);
    advance(30'000);
    ASSERT_EQ(engine->incidents().size(), 1);
    const Incident& incident = engine->incidents()[0];
    EXPECT_EQ(incident.kind, IncidentKind::internet);
    // The id carries the start time, the same moment at which the loss was detected.
    EXPECT_EQ(incident.id, "internet-" + QString::number(t0 + 30'000));
    EXPECT_EQ(engine->internetRuntime().openIncidentId, incident.id);
    EXPECT_EQ(storage.loadIncidents().size(), 1);
    setInternet(true);
    advance(10'000);
    EXPECT_EQ(engine->incidents()[0].endMs, t0 + 40'000);
    EXPECT_FALSE(engine->internetRuntime().openIncidentId);
    // Log entries are written even though notifications are off; recording incidents is enough to
    // enable them.
    EXPECT_EQ(logCount(LogType::internetDown), 1);
    EXPECT_EQ(logCount(LogType::internetUp), 1);
    EXPECT_EQ(engine->logs().last().durationSeconds, 10);
    EXPECT_TRUE(internetNotes().isEmpty());
}

TEST_F(WatchTest, WithBothSettingsOffThereIsNoWatchButTheStatusFollowsServiceVerdicts) {
    startWatching(false, false);
    EXPECT_FALSE(engine->internetWatchActive());
    advance(120'000);
    // No reference server was probed in two minutes, so nothing polls while both settings are off.
    EXPECT_EQ(serviceRefCalls(), 0);

    setInternet(false);
    setService(8001, false);
    engine->addService(service("s1", 8001));
    clock->runDue();
    // The failed service check had to ask the reference servers, and that verdict also updates the
    // Internet status below, without a log entry, incident or notification.
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    EXPECT_EQ(storage.loadInternetRuntime().status, InternetStatus::offline);
    EXPECT_EQ(logCount(LogType::internetDown), 0);
    EXPECT_TRUE(engine->incidents().isEmpty());
    EXPECT_TRUE(internetNotes().isEmpty());
}

TEST_F(WatchTest, DegradedVerdictsNeverReportAnything) {
    startWatching(true, true);
    // One reference server refuses while the other still answers, which is enough to count as
    // online.
    checker->setResult(kRefHost, kRefB, FakePortChecker::refused());
    advance(300'000);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);
    // 300 s is ten periods of 30 s, so a check falls exactly on the end of the wait.
    EXPECT_EQ(engine->internetRuntime().lastCheckMs, clock->nowMs());
    EXPECT_EQ(logCount(LogType::internetDown), 0);
    EXPECT_TRUE(engine->incidents().isEmpty());
    EXPECT_TRUE(internetNotes().isEmpty());
}

TEST_F(WatchTest, PaceIs30SecondsOnlineAndMax5sDownRetryOffline) {
    // The retry of 2 s is below the floor, so the offline pace is max(5, 2) = 5 s.
    startWatching(true, false, 2);
    EXPECT_EQ(serviceRefCalls(), 1);
    advance(29'999);
    EXPECT_EQ(serviceRefCalls(), 1);
    advance(1);
    EXPECT_EQ(serviceRefCalls(), 2);
    setInternet(false);
    // This check still follows the 30 s online pace; its offline verdict is what shortens the next
    // wait to 5 s.
    advance(30'000); // offline from here
    EXPECT_EQ(serviceRefCalls(), 3);
    advance(4'999);
    EXPECT_EQ(serviceRefCalls(), 3);
    advance(1);
    EXPECT_EQ(serviceRefCalls(), 4);
    advance(5'000);
    EXPECT_EQ(serviceRefCalls(), 5);

    // Switching the watch off cancels its timer.
    AppSettings off = engine->settings();
    off.notifyNoInternet = false;
    engine->updateSettings(off);
    EXPECT_FALSE(engine->internetWatchActive());
    // Longer than either pace, so a timer left running would have probed again.
    advance(60'000);
    EXPECT_EQ(serviceRefCalls(), 5);
}

TEST_F(WatchTest, SwitchingOnReportsAnOfflineStateNotedWhileTheWatchWasOff) {
    InternetRuntime noted;
    noted.status = InternetStatus::offline;
    noted.sinceMs = clock->nowMs() - 60'000;
    // Stored before the start so that init() loads an offline state that was never reported.
    storage.saveInternetRuntime(noted);
    setInternet(false);
    startWatching(false, false);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    AppSettings on = engine->settings();
    on.notifyNoInternet = true;
    engine->updateSettings(on);
    EXPECT_EQ(engine->settings().notifyNoInternet, true);
    EXPECT_TRUE(storage.loadSettings().notifyNoInternet);
    // The clock has not been run since updateSettings(), so the report is made within that call
    // rather than by a later check.
    EXPECT_EQ(logCount(LogType::internetDown), 1);
    EXPECT_EQ(internetNotes().size(), 1);
    // The outage is dated from the moment the watch was switched on, not from the stored time 60 s
    // earlier.
    EXPECT_EQ(engine->internetRuntime().sinceMs, clock->nowMs());
}

TEST_F(WatchTest, ALossNotificationIsAlwaysFollowedByItsReturn) {
    setInternet(false);
    startWatching(true, false);
    ASSERT_EQ(internetNotes().size(), 1);
    AppSettings off = engine->settings();
    off.notifyNoInternet = false;
    engine->updateSettings(off);
    advance(5'000); // past the verdict cache

    // A failing service brings the next verdict, now online.
    setInternet(true);
    setService(8001, false);
    engine->addService(service("s1", 8001));
    clock->runDue();
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);
    // The runtime's notified mark records that a loss was announced, so the return is announced
    // too, although the setting is now off.
    ASSERT_EQ(internetNotes().size(), 2);
    EXPECT_EQ(internetNotes()[1].title, "✅ Internet is back");
    EXPECT_EQ(logCount(LogType::internetUp), 0); // the entries follow the settings
}

// The Internet incident, its log entry and the Internet runtime reach the store together, in one
// transaction, when the Internet is lost and when it returns.
TEST_F(WatchTest, TheIncidentItsLogEntryAndTheRuntimeAreWrittenTogether) {
    AppSettings s = testSettings();
    s.notifyNoInternet = true;
    s.noInternetIncidents = true;
    s.downRetryIntervalSeconds = 10;
    storage.saveSettings(s);
    engine = makeEngine(store, checker);
    engine->init();
    clock->runDue();
    // Must be listed in sorted order, because the written keys are sorted before the two lists are
    // compared.
    const QStringList keys{StorageKeys::incidents, StorageKeys::internetRuntime, StorageKeys::logs};
    // Runs one step and looks at what it stored. Keys outside the list are ignored, but a key
    // written twice would lengthen the result and fail the comparison.
    const auto writtenTogether = [&](auto step) {
        store->writtenKeys.clear();
        const int commits = store->commits;
        step();
        QStringList written;
        for (const QString& key : std::as_const(store->writtenKeys))
            if (keys.contains(key))
                written << key;
        written.sort();
        EXPECT_EQ(written, keys);
        // A single commit for the whole step means that a crash cannot leave, say, an incident
        // without its log entry. A separate commit for an unrelated key would fail here as well.
        EXPECT_EQ(store->commits, commits + 1);
    };

    setInternet(false);
    writtenTogether([&] { advance(30'000); });
    setInternet(true);
    // 10 s is the offline pace set above, so exactly one check falls within this step.
    writtenTogether([&] { advance(10'000); });
    // Confirms that the second step really was a return and not another offline check.
    ASSERT_EQ(engine->internetRuntime().status, InternetStatus::online);
}
