/*
 * Follows alarms through the whole engine, from a failed check to the repeated notifications, in
 * virtual time. Checks and alarm ticks run on separate periods, so the tests choose both to know
 * which of them acts at a given moment. Notifications are counted from the recording backend, and
 * an outage's first one counts along with its repeats.
 */
#include "engine_fixture.h"

namespace {

// A service that is down from the first check on; checks come rarely so only alarms notify.
class AlarmTest : public EngineTest {
protected:
    // Leaves the service down with its first notification already shown. The port must be set to
    // fail before start(), whose first check opens the outage. The hourly retry keeps later checks
    // out of the shorter waits. A test that calls this twice resets the engine and clears the
    // notes first, or the old run would mix with the new one.
    void startDown(ServiceConfig config) {
        store->clear(); // every start begins a fresh outage
        AppSettings s = testSettings();
        s.downRetryIntervalSeconds = 3'600;
        storage.saveSettings(s);
        storage.saveServices({config});
        setService(config.port, false);
        start();
        ASSERT_EQ(status(config.id), ServiceStatus::down);
    }
    int downNotes() const {
        int n = 0;
        for (const auto& s : notes->shown)
            n += s.title.contains("is down");
        return n;
    }
};

} // namespace

TEST_F(AlarmTest, RepeatPeriodIsTheRepeatIntervalButAtLeastFiveSeconds) {
    const struct {
        int repeat;
        qint64 period;
    } rows[] = {{1, 5'000}, {4, 5'000}, {5, 5'000}, {60, 60'000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.repeat);
        engine.reset();
        notes->clear();
        ServiceConfig c = service("s1", 8001);
        c.repeatIntervalSeconds = row.repeat;
        startDown(c);
        EXPECT_EQ(downNotes(), 1); // at the start of the outage
        EXPECT_TRUE(engine->alarmActive("s1"));
        advance(row.period - 1);
        EXPECT_EQ(downNotes(), 1);
        advance(1);
        EXPECT_EQ(downNotes(), 2);
        // Two more periods bring two more notes. With a repeat of 1 the notes come at 0, 5, 10 and
        // 15 s, four in all.
        advance(row.period * 2);
        EXPECT_EQ(downNotes(), 4);
    }
}

TEST_F(AlarmTest, NoRepeatGivesOneNotificationAndNotifyOffNone) {
    ServiceConfig once = service("s1", 8001);
    once.repeatAlarm = false;
    startDown(once);
    // Ten minutes would hold many repeats but end well before the hourly retry, so a second note
    // could only come from an alarm.
    advance(600'000);
    EXPECT_EQ(downNotes(), 1);
    EXPECT_FALSE(engine->alarmActive("s1"));

    engine.reset();
    notes->clear();
    ServiceConfig silent = service("s1", 8001);
    silent.notify = false;
    startDown(silent);
    advance(600'000);
    EXPECT_EQ(downNotes(), 0);
    EXPECT_FALSE(engine->alarmActive("s1"));
}

TEST_F(AlarmTest, AcknowledgingStopsTheAlarmUntilTheNextOutage) {
    ServiceConfig c = service("s1", 8001);
    c.repeatIntervalSeconds = 5;
    startDown(c);
    int changes = 0;
    // Connected after the start, so that the signals of the first check are not counted.
    QObject::connect(engine.get(), &MonitorEngine::changed, [&] { ++changes; });
    engine->acknowledgeAlarm("s1");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(engine->alarmActive("s1"));
    EXPECT_TRUE(engine->runtimeFor("s1").alarmAcknowledged);
    advance(3'600'000); // a check that finds it still down does not restart it
    EXPECT_FALSE(engine->alarmActive("s1"));
    EXPECT_EQ(downNotes(), 1);

    setService(8001, true);
    // The next hourly retry finds the service up, which ends the outage and clears the
    // acknowledgement with it.
    advance(3'600'000);
    EXPECT_EQ(status("s1"), ServiceStatus::up);
    EXPECT_FALSE(engine->runtimeFor("s1").alarmAcknowledged);
    setService(8001, false);
    // A service that is up is checked at its normal interval again, not hourly, so 30 s are enough
    // to notice the failure. The second note is the new outage's first; no 5 s repeat has followed
    // it yet.
    advance(30'000);
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    EXPECT_TRUE(engine->alarmActive("s1"));
    EXPECT_EQ(downNotes(), 2);
}

TEST_F(EngineTest, AlarmEndsWhenTheServiceTurnsNetworkDownAndReturnsWithoutAnImmediateNote) {
    ServiceConfig c = service("s1", 8001);
    c.repeatIntervalSeconds = 6; // ticks at 6, 12, 18 s; checks at 10, 20, 30 s
    storage.saveServices({c});
    setService(8001, false);
    start();
    auto downNotes = [&] { return notes->shownFor("s1").size(); };
    ASSERT_EQ(downNotes(), 1);
    advance(6'000);
    EXPECT_EQ(downNotes(), 2);
    // The tick at 6 s has passed and the next is due at 12 s, so the check at 10 s is the first to
    // find the internet gone. Until that next tick the alarm stays active without showing
    // anything.
    setInternet(false);
    advance(4'000); // t = 10 s: networkDown
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    EXPECT_TRUE(engine->alarmActive("s1"));
    advance(2'000); // the tick sees networkDown and ends the alarm
    EXPECT_FALSE(engine->alarmActive("s1"));
    EXPECT_EQ(downNotes(), 2);
    setInternet(true);
    advance(18'000); // t = 30 s: still within 30 s of the offline verdict
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    advance(10'000); // t = 40 s: down again, same outage
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_TRUE(engine->alarmActive("s1"));
    EXPECT_EQ(downNotes(), 2); // no immediate notification
    // The alarm started again at 40 s and waits a full period, so its first note comes at 46 s.
    advance(6'000);
    EXPECT_EQ(downNotes(), 3);
}

TEST_F(EngineTest, AlarmTicksStopForPausedOrDeletedServices) {
    ServiceConfig c = service("s1", 8001);
    c.repeatIntervalSeconds = 5;
    storage.saveServices({c, service("s2", 8002)});
    setService(8001, false);
    setService(8002, false);
    start();
    ASSERT_TRUE(engine->alarmActive("s1"));
    ASSERT_TRUE(engine->alarmActive("s2"));
    ServiceConfig paused = c;
    paused.enabled = false;
    engine->updateService(paused);
    // No time has passed since the update: pausing ends the alarm at once, not at its next tick.
    // Deleting does the same below.
    EXPECT_FALSE(engine->alarmActive("s1"));
    engine->deleteService("s2");
    EXPECT_FALSE(engine->alarmActive("s2"));
    const int shown = notes->shown.size();
    // Room for 24 ticks of the 5 s alarm, had it survived the pause.
    advance(120'000);
    EXPECT_EQ(notes->shown.size(), shown);
}
