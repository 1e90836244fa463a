#include "engine_fixture.h"
#include <chrono>

TEST_F(EngineTest, UpDownNetworkDownUpMakesOneIncidentWithItsWholeDuration) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    start();
    ASSERT_EQ(status("s1"), ServiceStatus::up);
    const qint64 t0 = clock->nowMs();

    setService(8001, false);
    advance(29'999);
    EXPECT_EQ(status("s1"), ServiceStatus::up); // next check only after intervalSeconds
    advance(1);
    ASSERT_EQ(status("s1"), ServiceStatus::down);
    ASSERT_EQ(engine->incidents().size(), 1);
    const Incident& incident = engine->incidents()[0];
    EXPECT_EQ(incident.id, "s1-" + QString::number(t0 + 30'000));
    EXPECT_TRUE(incident.isOpen());
    EXPECT_EQ(engine->runtimeFor("s1").openIncidentId, incident.id);
    EXPECT_FALSE(engine->runtimeFor("s1").latencyMs.has_value());
    EXPECT_EQ(logCount(LogType::serviceDown), 1);
    ASSERT_EQ(notes->shown.size(), 1);
    EXPECT_EQ(notes->shown[0].key, "s1");
    EXPECT_EQ(notes->shown[0].title, "⚠️ Web is down");
    EXPECT_EQ(notes->shown[0].body,
              "Cannot connect to 127.0.0.1:8001. Internet connection is working.");
    EXPECT_TRUE(notes->shown[0].sound);
    EXPECT_EQ(storage.loadIncidents().size(), 1); // saved at once
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);

    // down -> down: nothing new; the retry pace is downRetryIntervalSeconds.
    const int calls = checker->callCount(kHost, 8001);
    advance(9'999);
    EXPECT_EQ(checker->callCount(kHost, 8001), calls);
    advance(1);
    EXPECT_EQ(checker->callCount(kHost, 8001), calls + 2); // the probe and its retry
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(logCount(LogType::serviceDown), 1);
    EXPECT_EQ(notes->shown.size(), 1);

    // down -> networkDown: one entry, the incident stays open.
    setInternet(false);
    advance(10'000);
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    EXPECT_EQ(logCount(LogType::networkDown), 1);
    EXPECT_TRUE(engine->incidents()[0].isOpen());
    advance(10'000); // networkDown -> networkDown logs nothing
    EXPECT_EQ(logCount(LogType::networkDown), 1);

    // networkDown -> up: the incident ends with the whole outage.
    setInternet(true);
    setService(8001, true);
    advance(10'000);
    EXPECT_EQ(status("s1"), ServiceStatus::up);
    EXPECT_EQ(engine->incidents()[0].endMs, t0 + 70'000);
    ASSERT_EQ(logCount(LogType::serviceUp), 1);
    EXPECT_EQ(engine->logs().last().durationSeconds, 40);
    EXPECT_FALSE(engine->runtimeFor("s1").openIncidentId);
    ASSERT_EQ(notes->shown.size(), 2);
    EXPECT_EQ(notes->shown[1].title, "✅ Web is back online");
    EXPECT_EQ(notes->shown[1].body, "Connection to 127.0.0.1:8001 restored.");
    EXPECT_FALSE(engine->alarmActive("s1"));
}

TEST_F(EngineTest, UpToNetworkDownLogsOnceAndOpensNoIncident) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    start();
    setService(8001, false);
    setInternet(false);
    advance(30'000);
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    EXPECT_EQ(logCount(LogType::networkDown), 1);
    EXPECT_TRUE(engine->incidents().isEmpty());
    EXPECT_TRUE(notes->shown.isEmpty());
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    EXPECT_EQ(checker->callCount(kHost, 8001), 2); // no retry while the Internet is away
}

TEST_F(EngineTest, AnUnstableLinkKeepsFailuresNetworkDownFor30Seconds) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    setInternet(false);
    start(); // offline verdict at t0
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    setInternet(true);
    advance(10'000);
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    advance(10'000);
    EXPECT_EQ(status("s1"), ServiceStatus::networkDown);
    EXPECT_TRUE(engine->incidents().isEmpty());
    advance(10'000); // the trouble is 30 s old now
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    EXPECT_EQ(engine->incidents().size(), 1);
}

TEST_F(EngineTest, FailingServicesShareOneProbeOfTheReferenceServers) {
    QList<ServiceConfig> services;
    for (int i = 0; i < 5; ++i)
        services.append(service("s" + QString::number(i), 8100 + i));
    storage.saveServices(services);
    checker->setDelayMs(100);
    start();
    advance(400); // probe, shared verdict, retry, shared forced verdict
    for (const ServiceConfig& c : services)
        EXPECT_EQ(status(c.id), ServiceStatus::down) << c.id.toStdString();
    EXPECT_EQ(serviceRefCalls(), 2);

    // The Internet watch switched on within 3 s reuses that verdict.
    AppSettings s = engine->settings();
    s.notifyNoInternet = true;
    advance(2'000);
    engine->updateSettings(s);
    advance(100);
    EXPECT_EQ(serviceRefCalls(), 2);
    EXPECT_TRUE(engine->internetWatchActive());
}

TEST_F(EngineTest, IntervalsBelowOneSecondReachTheTimersAsOneSecond) {
    ServiceConfig fast = service("s1", 8001);
    fast.intervalSeconds = 0;
    ServiceConfig failing = service("s2", 8002);
    storage.saveServices({fast, failing});
    AppSettings s = testSettings();
    s.downRetryIntervalSeconds = -3;
    storage.saveSettings(s);
    setService(8001, true);
    setService(8002, false);
    start();
    advance(999);
    EXPECT_EQ(checker->callCount(kHost, 8001), 1);
    EXPECT_EQ(checker->callCount(kHost, 8002), 2);
    advance(1);
    EXPECT_EQ(checker->callCount(kHost, 8001), 2);
    EXPECT_EQ(checker->callCount(kHost, 8002), 4);
}

TEST_F(EngineTest, NotifyOffGivesIncidentsAndEntriesButNoNotifications) {
    ServiceConfig quiet = service("s1", 8001);
    quiet.notify = false;
    storage.saveServices({quiet});
    setService(8001, false);
    start();
    setService(8001, true);
    advance(10'000);
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(logCount(LogType::serviceDown), 1);
    EXPECT_EQ(logCount(LogType::serviceUp), 1);
    EXPECT_TRUE(notes->shown.isEmpty());
    EXPECT_FALSE(engine->alarmActive("s1"));
}

TEST_F(EngineTest, AnEditDuringACheckDropsItsResultAndChecksAgainAtOnce) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    checker->setDelayMs(kHost, 8001, 1'000);
    start();
    EXPECT_EQ(status("s1"), ServiceStatus::checking);
    EXPECT_TRUE(engine->checkInFlight("s1"));
    advance(500);
    ServiceConfig renamed = service("s1", 8001, "Renamed");
    engine->updateService(renamed);
    clock->runDue(); // the immediate check finds the old one still in flight and does nothing
    EXPECT_EQ(checker->callCount(kHost, 8001), 1);
    EXPECT_EQ(engine->settledStatus("s1"), ServiceStatus::unknown);

    advance(1'500); // the old check ends (probe, verdict, retry): its result is dropped
    EXPECT_TRUE(engine->incidents().isEmpty());
    EXPECT_EQ(logCount(LogType::serviceDown), 0);
    EXPECT_EQ(checker->callCount(kHost, 8001), 3); // and the service is being checked again
    EXPECT_EQ(status("s1"), ServiceStatus::checking);
    advance(2'000);
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    ASSERT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(engine->incidents()[0].serviceName, "Renamed");
}

TEST_F(EngineTest, ADeletedServiceIgnoresItsLateResultButTheVerdictCounts) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    checker->setDelayMs(kHost, 8001, 1'000);
    start();
    advance(500);
    engine->deleteService("s1");
    advance(10'000);
    EXPECT_TRUE(engine->incidents().isEmpty());
    EXPECT_FALSE(engine->runtimes().contains("s1"));
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::online);
    EXPECT_EQ(checker->callCount(kHost, 8001), 2);
    advance(60'000);
    EXPECT_EQ(checker->callCount(kHost, 8001), 2); // nothing rescheduled
}

TEST_F(EngineTest, PausingDuringACheckKeepsThePausedStatus) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    checker->setDelayMs(kHost, 8001, 1'000);
    start();
    advance(500);
    ServiceConfig paused = service("s1", 8001);
    paused.enabled = false;
    engine->updateService(paused);
    EXPECT_EQ(status("s1"), ServiceStatus::paused);
    advance(60'000);
    EXPECT_EQ(status("s1"), ServiceStatus::paused);
    EXPECT_EQ(checker->callCount(kHost, 8001), 1);
}

TEST_F(EngineTest, RuntimeWritesAreCoalescedAndFlushed) {
    QList<ServiceConfig> services;
    for (int i = 0; i < 50; ++i)
        services.append(service("s" + QString::number(i), 8100 + i));
    storage.saveServices(services);
    checker->setDefaultResult(FakePortChecker::ok());
    start();
    EXPECT_EQ(store->writes.value("runtime_statuses"), 0);
    advance(1'000);
    EXPECT_EQ(store->writes.value("runtime_statuses"), 1); // 50 checks, one write
    EXPECT_EQ(storage.loadStatuses().size(), 50);
    advance(300'000); // ten more rounds of 50 checks
    EXPECT_EQ(store->writes.value("runtime_statuses"), 11);

    // flush() writes what is pending at once, and destruction flushes too.
    engine->acknowledgeAlarm("s0");
    engine->flush();
    EXPECT_TRUE(storage.loadStatuses()["s0"].alarmAcknowledged);
    engine->acknowledgeAlarm("s1");
    engine.reset();
    EXPECT_TRUE(storage.loadStatuses()["s1"].alarmAcknowledged);
}

TEST_F(EngineTest, AFailingStoreNeverStopsMonitoring) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    start();
    int errorSignals = 0;
    QObject::connect(engine.get(), &MonitorEngine::storeErrorChanged, [&] { ++errorSignals; });

    store->failAll = true;
    setService(8001, false);
    advance(30'000);
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    EXPECT_EQ(engine->incidents().size(), 1); // kept in memory
    ASSERT_TRUE(engine->lastStoreError().has_value());
    EXPECT_EQ(engine->lastStoreError()->message, "disk full");
    EXPECT_EQ(errorSignals, 1);
    EXPECT_EQ(notes->shown.size(), 1);
    const int calls = checker->callCount(kHost, 8001);
    advance(10'000);
    EXPECT_EQ(checker->callCount(kHost, 8001), calls + 2); // still scheduled

    // Once every failed key has been written again, the error is gone.
    store->failAll = false;
    setService(8001, true);
    advance(10'000);
    advance(1'000);
    EXPECT_FALSE(engine->lastStoreError().has_value());
    EXPECT_EQ(errorSignals, 2);
    EXPECT_EQ(storage.loadIncidents().size(), 1);
    EXPECT_EQ(storage.loadStatuses()["s1"].status, ServiceStatus::up);
}

TEST_F(EngineTest, TheVerdictIsReusedFor3SecondsThenProbedAgain) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    start(); // verdicts at t0
    const int calls = serviceRefCalls();
    AppSettings on = engine->settings();
    on.notifyNoInternet = true;
    AppSettings off = engine->settings();
    advance(2'999);
    engine->updateSettings(on); // the watch checks at once, from the cache
    EXPECT_EQ(serviceRefCalls(), calls);
    engine->updateSettings(off);
    advance(1);
    engine->updateSettings(on); // 3 s old: probed again
    EXPECT_EQ(serviceRefCalls(), calls + 1);
}

TEST_F(EngineTest, EveryServiceKeepsItsOwnPaceBehindOneTimer) {
    QList<ServiceConfig> services;
    for (int i = 0; i < 200; ++i) {
        ServiceConfig c = service("s" + QString::number(i), 9000 + i);
        c.intervalSeconds = 1 + i % 3;
        services.append(c);
    }
    storage.saveServices(services);
    checker->setDefaultResult(FakePortChecker::ok());
    start();
    EXPECT_LE(clock->activeTimerCount(), 3); // checks, runtime save; not one per service
    advance(6'000);
    EXPECT_EQ(checker->callCount(kHost, 9000), 7); // every 1 s
    EXPECT_EQ(checker->callCount(kHost, 9001), 4); // every 2 s
    EXPECT_EQ(checker->callCount(kHost, 9002), 3); // every 3 s
    ServiceConfig paused = services[0];
    paused.enabled = false;
    engine->updateService(paused);
    engine->deleteService("s1");
    advance(6'000);
    EXPECT_EQ(checker->callCount(kHost, 9000), 7);
    EXPECT_EQ(checker->callCount(kHost, 9001), 4);
    EXPECT_EQ(checker->callCount(kHost, 9002), 5);
    EXPECT_EQ(checker->callCount(kHost, 9003), 13);
}

TEST_F(EngineTest, DeletedServicesLeaveNoCheckStateBehind) {
    ServiceConfig a = service("a", 6001);
    a.notify = true;
    a.repeatAlarm = true;
    storage.saveServices({a, service("b", 6002), service("c", 6003)});
    setService(6001, false);
    setService(6002, true);
    setService(6003, true);
    checker->setDelayMs(kHost, 6003, 5'000);
    engine = makeEngine(store, checker);
    // "a" is deleted by a listener while its check still handles the result.
    QObject::connect(engine.get(), &MonitorEngine::changed, [this] {
        const ServiceRuntime* runtime = engine->findRuntime("a");
        if (runtime && runtime->status == ServiceStatus::down)
            engine->deleteService("a");
    });
    engine->init();
    clock->runDue();
    advance(100);
    ASSERT_EQ(engine->serviceById("a"), nullptr);
    engine->deleteService("b"); // idle
    EXPECT_TRUE(engine->checkInFlight("c"));
    engine->deleteService("c"); // in flight: dropped when its check ends
    EXPECT_EQ(engine->checkSlotCount(), 1);
    advance(120'000);
    EXPECT_EQ(engine->checkSlotCount(), 0);
}

TEST_F(EngineTest, ResultsReachTheirOwnServiceAfterTheListChangedDuringTheCheck) {
    storage.saveServices(
        {service("a", 6001), service("b", 6002), service("c", 6003), service("d", 6004)});
    for (int port : {6001, 6002, 6003, 6004})
        setService(port, true);
    checker->setDelayMs(kHost, 6003, 1'000);
    start();
    advance(1'000);
    ASSERT_EQ(status("c"), ServiceStatus::up);

    setService(6003, false);
    advance(30'500); // the check of "c" began at 31 s and takes a while
    ASSERT_TRUE(engine->checkInFlight("c"));
    // Meanwhile the services before it move and go: "d" takes its old place.
    engine->reorderService(2, 0);
    engine->deleteService("a");
    ASSERT_EQ(engine->services()[2].id, "d");
    advance(10'000);
    EXPECT_EQ(status("c"), ServiceStatus::down);
    EXPECT_EQ(status("b"), ServiceStatus::up);
    EXPECT_EQ(status("d"), ServiceStatus::up);
    EXPECT_EQ(engine->findRuntime("a"), nullptr);
    ASSERT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(engine->incidents()[0].serviceId, "c");
}

TEST_F(EngineTest, DueChecksBeyondTheCheckersBoundWaitTheirTurnInTheQueue) {
    QList<ServiceConfig> services;
    for (int i = 0; i < 5; ++i)
        services.append(service("s" + QString::number(i), 7000 + i));
    storage.saveServices(services);
    checker->setDefaultResult(FakePortChecker::ok());
    checker->setDelayMs(1'000);
    checker->setMaxInFlight(2);
    start();
    EXPECT_EQ(engine->checksRunning(), 2);
    EXPECT_EQ(checker->totalCalls(), 2);
    EXPECT_EQ(status("s1"), ServiceStatus::checking);
    EXPECT_EQ(status("s2"), ServiceStatus::unknown); // not started yet, so not "checking"
    EXPECT_FALSE(engine->checkInFlight("s2"));

    advance(1'000); // the first two end and the next two start at once
    EXPECT_EQ(status("s1"), ServiceStatus::up);
    EXPECT_EQ(status("s3"), ServiceStatus::checking);
    EXPECT_EQ(engine->checksRunning(), 2);
    advance(2'000);
    for (const ServiceConfig& c : services)
        EXPECT_EQ(status(c.id), ServiceStatus::up) << c.id.toStdString();
    EXPECT_EQ(engine->checksRunning(), 0);
    EXPECT_EQ(checker->totalCalls(), 5);

    // Each keeps its own pace from the end of its own check: s0 ended at 1 s, s4 at 3 s.
    advance(28'000); // 31 s
    EXPECT_EQ(checker->callCount(kHost, 7000), 2);
    EXPECT_EQ(checker->callCount(kHost, 7004), 1);
    advance(1'999);
    EXPECT_EQ(checker->callCount(kHost, 7004), 1);
    advance(1);
    EXPECT_EQ(checker->callCount(kHost, 7004), 2);
}

namespace {

// Keeps the CPU busy for a while, as a view that redraws on every change would.
void busyFor(std::chrono::microseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
    }
}

} // namespace

// A switch dies: every service waits for the same Internet verdict, and its arrival releases them
// all. They go on a slice at a time, so the event loop turns in the middle of the burst even with
// a slow listener, and every one still goes down once, with its log entry and its incident.
TEST_F(EngineTest, ChecksReleasedByOneVerdictGoDownInSlicesEachOnce) {
    constexpr int kServices = 40;
    QList<ServiceConfig> services;
    for (int i = 0; i < kServices; ++i)
        services.append(service("s" + QString::number(i), 8100 + i));
    storage.saveServices(services);
    checker->setDefaultResult(FakePortChecker::ok());
    start();
    ASSERT_EQ(engine->runtimes().size(), kServices);
    checker->setDefaultResult(FakePortChecker::refused());
    checker->setDelayMs(kRefHost, kRefA, 100); // every failed check waits for the verdict
    checker->setDelayMs(kRefHost, kRefB, 100);

    auto turn = clock->createTimer();
    std::optional<int> downAtFirstTurn;
    int downChanges = 0;
    QObject::connect(engine.get(), &MonitorEngine::serviceRuntimeChanged, [&](const QString& id) {
        if (engine->runtimeFor(id).status != ServiceStatus::down)
            return;
        // The next turn of the loop: a zero-delay timer started when the first one went down.
        if (++downChanges == 1)
            turn->start(0, false, [&] { downAtFirstTurn = downChanges; });
        busyFor(std::chrono::milliseconds(1));
    });
    advance(31'000);

    EXPECT_EQ(downChanges, kServices);
    ASSERT_TRUE(downAtFirstTurn.has_value());
    EXPECT_LT(*downAtFirstTurn, kServices);
    QSet<QString> incidentServices;
    for (const Incident& incident : engine->incidents()) {
        EXPECT_TRUE(incident.isOpen());
        incidentServices.insert(incident.serviceId);
    }
    EXPECT_EQ(engine->incidents().size(), kServices);
    EXPECT_EQ(incidentServices.size(), kServices);
    EXPECT_EQ(storage.loadIncidents().size(), kServices);
    EXPECT_EQ(logCount(LogType::serviceDown), kServices);
    for (const ServiceConfig& s : services)
        EXPECT_EQ(status(s.id), ServiceStatus::down) << s.id.toStdString();
}

// A view keeps a copy of the incidents; the checks of a service that stays down only read them,
// so the list the engine holds stays shared with that copy instead of being copied on every check.
TEST_F(EngineTest, ChecksOfAServiceThatStaysDownDoNotCopyTheIncidents) {
    storage.saveServices({service("s1", 8001), service("s2", 8002)});
    setService(8001, false);
    setService(8002, true);
    start();
    ASSERT_EQ(status("s1"), ServiceStatus::down);
    const QList<Incident> held = engine->incidents();
    advance(60'000); // six retries of s1, two checks of s2
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    ASSERT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(engine->incidents().constData(), held.constData());
}
