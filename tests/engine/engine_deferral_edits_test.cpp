#include "engine_fixture.h"

// Edits made while the engine waits for a background round must survive the reload that
// follows the round, even when the round ends before the coalesced runtime save would run, and
// they must never replace what the round wrote meanwhile with the engine's older copies.
class DeferralEditsTest : public EngineTest {
protected:
    // Service "a" stored as down with an open incident, and a background round marked running.
    void storeDownServiceDuringRound(const ServiceConfig& a) {
        storage.saveServices({a});
        ServiceRuntime rt;
        rt.status = ServiceStatus::down;
        rt.openIncidentId = QString("a-1");
        storage.saveStatuses({{"a", rt}});
        Incident inc;
        inc.id = "a-1";
        inc.serviceId = "a";
        inc.serviceName = a.name;
        inc.target = a.target();
        inc.startMs = clock->nowMs() - 60'000;
        inc.kind = IncidentKind::service;
        storage.saveIncidents({inc});
        storage.saveBackgroundRoundStart(clock->nowMs() - 10'000);
        setService(a.port, false);
    }

    // What the round writes while the engine waits: "a" answered again, so it ended the
    // incident and logged it.
    qint64 roundFindsServiceBack(const ServiceConfig& a) {
        const qint64 endMs = clock->nowMs() - 5'000;
        Incident inc = storage.loadIncidents().value(0);
        inc.endMs = endMs;
        storage.saveIncident(inc);
        ServiceRuntime rt;
        rt.status = ServiceStatus::up;
        rt.lastCheckMs = endMs;
        rt.latencyMs = 7;
        storage.saveRuntime("a", rt);
        LogEntry back;
        back.timestampMs = endMs;
        back.type = LogType::serviceUp;
        back.serviceName = a.name;
        back.target = a.target();
        storage.appendLog(back);
        return endMs;
    }

    void roundEnds() {
        storage.saveBackgroundRoundStart(std::nullopt);
        advance(600);
        ASSERT_FALSE(engine->isDeferring());
    }

    std::optional<Incident> storedIncident(const QString& id) {
        for (const Incident& incident : storage.loadIncidents()) {
            if (incident.id == id)
                return incident;
        }
        return std::nullopt;
    }
};

TEST_F(DeferralEditsTest, PauseWhileDeferringSurvivesResume) {
    const ServiceConfig a = service("a", 6001);
    storeDownServiceDuringRound(a);
    start();
    ASSERT_TRUE(engine->isDeferring());

    ServiceConfig paused = a;
    paused.enabled = false;
    engine->updateService(paused);
    ASSERT_EQ(status("a"), ServiceStatus::paused);
    storage.saveBackgroundRoundStart(std::nullopt); // the round ends before the next poll
    advance(600);

    EXPECT_FALSE(engine->isDeferring());
    EXPECT_EQ(status("a"), ServiceStatus::paused);
    advance(5'000);
    EXPECT_EQ(status("a"), ServiceStatus::paused);
    EXPECT_EQ(storage.loadStatuses().value("a").status, ServiceStatus::paused);
}

TEST_F(DeferralEditsTest, AcknowledgeWhileDeferringSurvivesResume) {
    ServiceConfig a = service("a", 6001);
    a.notify = true;
    a.repeatAlarm = true;
    a.repeatIntervalSeconds = 10;
    storeDownServiceDuringRound(a);
    checker->setDelayMs(100'000); // checks stay in flight after the resume
    start();
    ASSERT_TRUE(engine->isDeferring());

    engine->acknowledgeAlarm("a");
    storage.saveBackgroundRoundStart(std::nullopt);
    advance(600);

    EXPECT_FALSE(engine->isDeferring());
    EXPECT_TRUE(engine->runtimeFor("a").alarmAcknowledged);
    EXPECT_FALSE(engine->alarmActive("a"));
}

// The round ends the incident while the window still shows it open; the user acknowledges it.
TEST_F(DeferralEditsTest, AcknowledgingAnIncidentKeepsTheRoundsEnd) {
    const ServiceConfig a = service("a", 6001);
    storeDownServiceDuringRound(a);
    checker->setDelayMs(100'000);
    start();
    ASSERT_TRUE(engine->isDeferring());

    const qint64 endMs = roundFindsServiceBack(a);
    engine->acknowledgeIncident("a-1");
    // The round may still be writing: its row stays as it wrote it until the engine takes over.
    EXPECT_EQ(storedIncident("a-1").value_or(Incident{}).endMs, endMs);
    roundEnds();

    const std::optional<Incident> stored = storedIncident("a-1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->endMs, endMs);
    EXPECT_TRUE(stored->acknowledged);
    EXPECT_EQ(engine->incidents().value(0).endMs, endMs);
    EXPECT_TRUE(engine->incidents().value(0).acknowledged);
    EXPECT_EQ(logCount(LogType::serviceUp), 1);
}

// The round checks the service again meanwhile; the user acknowledges its alarm.
TEST_F(DeferralEditsTest, AcknowledgingAnAlarmKeepsTheRoundsCheck) {
    const ServiceConfig a = service("a", 6001);
    storeDownServiceDuringRound(a);
    checker->setDelayMs(100'000);
    start();
    ASSERT_TRUE(engine->isDeferring());

    ServiceRuntime checked = storage.loadStatuses().value("a");
    checked.lastCheckMs = clock->nowMs() - 2'000;
    checked.latencyMs = 42;
    storage.saveRuntime("a", checked);
    engine->acknowledgeAlarm("a");
    roundEnds();

    const ServiceRuntime stored = storage.loadStatuses().value("a");
    EXPECT_TRUE(stored.alarmAcknowledged);
    EXPECT_EQ(stored.lastCheckMs, checked.lastCheckMs);
    EXPECT_EQ(stored.latencyMs, 42);
    EXPECT_EQ(stored.openIncidentId, QString("a-1"));
}

// The round ends the incident; the user pauses the service before the window learns of it.
TEST_F(DeferralEditsTest, PausingKeepsTheRoundsEndOfTheIncident) {
    const ServiceConfig a = service("a", 6001);
    storeDownServiceDuringRound(a);
    start();
    ASSERT_TRUE(engine->isDeferring());

    const qint64 endMs = roundFindsServiceBack(a);
    ServiceConfig paused = a;
    paused.enabled = false;
    engine->updateService(paused);
    roundEnds();

    const std::optional<Incident> stored = storedIncident("a-1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->endMs, endMs);
    EXPECT_EQ(storage.loadStatuses().value("a").status, ServiceStatus::paused);
    EXPECT_EQ(logCount(LogType::serviceUp), 1);
    EXPECT_EQ(logCount(LogType::servicePaused), 0); // nothing was open any more when it paused
    EXPECT_FALSE(storage.loadServices().value(0).enabled);
}
