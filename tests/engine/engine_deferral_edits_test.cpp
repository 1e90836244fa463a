#include "engine_fixture.h"

// Edits made while the engine waits for a background round must survive the reload that
// follows the round, even when the round ends before the coalesced runtime save would run.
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
