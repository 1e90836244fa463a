#include "engine_fixture.h"

namespace {

ServiceRuntime runtimeWith(ServiceStatus status, bool acknowledged = false) {
    ServiceRuntime r;
    r.status = status;
    r.alarmAcknowledged = acknowledged;
    return r;
}

} // namespace

TEST_F(EngineTest, StartChecksEveryEnabledServiceAtOnceAndLogsTheStartOnce) {
    ServiceConfig paused = service("s3", 8003);
    paused.enabled = false;
    storage.saveServices({service("s1", 8001), service("s2", 8002), paused});
    setService(8001, true);
    setService(8002, true);
    engine = makeEngine(store, checker);
    int notified = 0;
    QObject::connect(engine.get(), &MonitorEngine::changed, [&] { ++notified; });
    engine->init();
    engine->init(); // a second call does nothing
    EXPECT_TRUE(engine->isInitialised());
    EXPECT_FALSE(engine->isDeferring());
    EXPECT_GE(notified, 1);
    EXPECT_EQ(checker->callCount(kHost, 8001), 0); // each check is its own timer event
    clock->runDue();
    EXPECT_EQ(checker->callCount(kHost, 8001), 1);
    EXPECT_EQ(checker->callCount(kHost, 8002), 1);
    EXPECT_EQ(checker->callCount(kHost, 8003), 0);
    EXPECT_EQ(status("s1"), ServiceStatus::up);
    EXPECT_EQ(engine->runtimeFor("s1").latencyMs, 7);
    EXPECT_EQ(engine->runtimeFor("s1").lastCheckMs, clock->nowMs());
    EXPECT_EQ(logCount(LogType::monitoringStarted), 1);
    EXPECT_EQ(engine->logs().first().timestampMs, clock->nowMs());
}

TEST_F(EngineTest, StoredRuntimesComeBackAndADownServiceResumesItsAlarm) {
    storage.saveServices({service("s1", 8001), service("s2", 8002), service("s3", 8003)});
    storage.saveStatuses({{"s1", runtimeWith(ServiceStatus::checking)},
                          {"s2", runtimeWith(ServiceStatus::down)},
                          {"s3", runtimeWith(ServiceStatus::down, true)},
                          {"gone", runtimeWith(ServiceStatus::up)}});
    engine = makeEngine(store, checker);
    engine->init();
    EXPECT_EQ(status("s1"), ServiceStatus::unknown);
    EXPECT_EQ(status("s2"), ServiceStatus::down);
    EXPECT_FALSE(engine->runtimes().contains("gone"));
    EXPECT_TRUE(engine->alarmActive("s2"));
    EXPECT_FALSE(engine->alarmActive("s3")); // acknowledged before the restart

    // s2 stays down: its check is "ongoing" and the first repeat comes one period after start.
    setService(8002, false);
    clock->runDue();
    EXPECT_TRUE(notes->shownFor("s2").isEmpty());
    advance(59'999);
    EXPECT_TRUE(notes->shownFor("s2").isEmpty());
    advance(1);
    EXPECT_EQ(notes->shownFor("s2").size(), 1);
}

TEST_F(EngineTest, StartRepairsOpenIncidentsAndSavesTheRepair) {
    Incident early;
    early.id = "s1-100";
    early.serviceId = "s1";
    early.startMs = 100;
    Incident late = early;
    late.id = "s1-300";
    late.startMs = 300;
    storage.saveServices({service("s1", 8001)});
    storage.saveIncidents({early, late});
    storage.saveStatuses({{"s1", runtimeWith(ServiceStatus::down)}});
    engine = makeEngine(store, checker);
    engine->init();
    ASSERT_EQ(engine->incidents().size(), 2);
    EXPECT_EQ(engine->incidents()[0].endMs, 300);
    EXPECT_TRUE(engine->incidents()[1].isOpen());
    EXPECT_EQ(engine->runtimeFor("s1").openIncidentId, "s1-300");
    EXPECT_EQ(storage.loadIncidents()[0].endMs, 300);
    EXPECT_EQ(storage.loadStatuses()["s1"].openIncidentId, "s1-300");
}

TEST_F(EngineTest, TheLogKeepsItsNewest500Entries) {
    QList<LogEntry> stored;
    for (int i = 0; i < 500; ++i) {
        LogEntry e;
        e.timestampMs = i;
        e.type = LogType::networkDown;
        stored.append(e);
    }
    storage.saveLogs(stored);
    start();
    ASSERT_EQ(engine->logs().size(), 500);
    EXPECT_EQ(engine->logs().first().timestampMs, 1); // the oldest one made room
    EXPECT_EQ(engine->logs().last().type, LogType::monitoringStarted);
    EXPECT_EQ(storage.loadLogs().size(), 500);
}

TEST_F(EngineTest, UnreadableStoredDataIsBackedUpAndTheReadablePartKept) {
    store->values.insert("services", "[{\"id\":\"s1\",\"host\":\"127.0.0.1\",\"port\":8001},"
                                     "{\"name\":\"no id\"}]");
    store->putRow(RecordTable::logs, {}, "{not json");
    store->values.insert("settings", "{\"serviceViewMode\":\"carousel\"}");
    setService(8001, true);
    start();
    ASSERT_EQ(engine->services().size(), 1); // the readable service survives
    EXPECT_EQ(status("s1"), ServiceStatus::up);
    EXPECT_EQ(engine->unreadableBackups().size(), 3);
    int backups = 0;
    for (auto it = store->values.cbegin(); it != store->values.cend(); ++it) {
        if (it.key().startsWith("logs.unreadable-") && it.key() != "logs.unreadable-last") {
            EXPECT_EQ(it.value(), "{not json");
            ++backups;
        }
    }
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(logCount(LogType::monitoringStarted), 1);
}

TEST_F(EngineTest, WaitsForABackgroundRoundUntilItsMarkIs40SecondsOld) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    storage.saveBackgroundRoundStart(clock->nowMs() - 10'000);
    const qint64 t0 = clock->nowMs();
    start();
    EXPECT_TRUE(engine->isDeferring());
    EXPECT_EQ(engine->services().size(), 1); // the stored state is shown meanwhile
    advance(29'999);
    EXPECT_TRUE(engine->isDeferring());
    EXPECT_EQ(checker->totalCalls(), 0);
    EXPECT_EQ(logCount(LogType::monitoringStarted), 0);
    EXPECT_GE(store->reloads, 59); // one reload per 500 ms poll
    advance(1);                    // the poll at +30 s finds the mark 40 s old
    EXPECT_FALSE(engine->isDeferring());
    EXPECT_EQ(checker->callCount(kHost, 8001), 1);
    ASSERT_EQ(logCount(LogType::monitoringStarted), 1);
    EXPECT_EQ(engine->logs().last().timestampMs, t0 + 30'000);
}

TEST_F(EngineTest, ResumesAtTheNextPollAfterTheRoundClearsItsMarkAndShowsItsResults) {
    storage.saveServices({service("s1", 8001)});
    storage.saveStatuses({{"s1", runtimeWith(ServiceStatus::up)}});
    setService(8001, false);
    storage.saveBackgroundRoundStart(clock->nowMs());
    const qint64 t0 = clock->nowMs();
    start();
    ASSERT_TRUE(engine->isDeferring());
    EXPECT_EQ(status("s1"), ServiceStatus::up);

    // The round finds the service down and writes its findings, then clears the mark.
    advance(5'200);
    Incident incident;
    incident.id = "s1-" + QString::number(clock->nowMs());
    incident.serviceId = "s1";
    incident.startMs = clock->nowMs();
    ServiceRuntime down = runtimeWith(ServiceStatus::down);
    down.openIncidentId = incident.id;
    storage.saveIncidents({incident});
    storage.saveStatuses({{"s1", down}});
    storage.saveBackgroundRoundStart(std::nullopt);
    EXPECT_TRUE(engine->isDeferring());
    advance(299);
    EXPECT_TRUE(engine->isDeferring());
    advance(1); // poll at +5.5 s
    EXPECT_FALSE(engine->isDeferring());
    EXPECT_EQ(engine->logs().last().timestampMs, t0 + 5'500);
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(status("s1"), ServiceStatus::down); // checked at once: still down, same outage
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_TRUE(engine->alarmActive("s1"));
}

TEST_F(EngineTest, ANewerResumeSupersedesTheWaitingOne) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    storage.saveBackgroundRoundStart(clock->nowMs());
    start();
    advance(1'000);
    auto second = engine->resumeFromBackground(); // raises the resume generation
    advance(1'000);
    storage.saveBackgroundRoundStart(std::nullopt);
    advance(500);
    EXPECT_FALSE(engine->isDeferring());
    EXPECT_EQ(logCount(LogType::monitoringStarted), 1);
    EXPECT_EQ(checker->callCount(kHost, 8001), 1);
    advance(60'000);
    EXPECT_EQ(checker->callCount(kHost, 8001), 3); // one chain of checks: +30 s, +60 s
    // Without deferring a resume does nothing.
    auto third = engine->resumeFromBackground();
    EXPECT_EQ(logCount(LogType::monitoringStarted), 1);
}
