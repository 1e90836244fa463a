/*
 * Drives a live engine through user edits: adding, changing, pausing, deleting and reordering
 * services, sorting them, handling incidents and switching language. Tests that need earlier state
 * write it to storage before start(), because init() picks it up from there. They then compare
 * what the engine reports with what storage reads back, and use change counts, probe counts and
 * recorded notifications to show what an edit did or left alone. Scheduled checks run when
 * runDue() or advance() is called, so the state between an edit and its check can be inspected.
 */
#include "engine_fixture.h"
#include "l10n/app_localizations.h"

namespace {

// Keeps list order, so one comparison checks both which services are present and where they stand.
QStringList ids(const QList<ServiceConfig>& services) {
    QStringList out;
    for (const ServiceConfig& c : services)
        out.append(c.id);
    return out;
}

// The id is built from service and start, so incidentOf("x", 10, 20) gets "x-10", which
// IncidentOperations uses as a literal. Leaving out the end makes an open incident.
Incident incidentOf(const QString& serviceId, qint64 start, std::optional<qint64> end = {}) {
    Incident i;
    i.id = serviceId + "-" + QString::number(start);
    i.serviceId = serviceId;
    i.startMs = start;
    i.endMs = end;
    return i;
}

} // namespace

TEST_F(EngineTest, AddServiceChecksItAtOnceAndUpdateKeepsItsPosition) {
    start();
    int changes = 0;
    QObject::connect(engine.get(), &MonitorEngine::changed, [&] { ++changes; });
    setService(8001, true);
    engine->addService(service("a", 8001));
    engine->addService(service("b", 8002));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ids(storage.loadServices()), QStringList({"a", "b"}));
    // Adding only schedules the first check; the status stays unknown until runDue() lets it run.
    EXPECT_EQ(status("a"), ServiceStatus::unknown);
    clock->runDue();
    EXPECT_EQ(status("a"), ServiceStatus::up);

    ServiceConfig changed = service("a", 8001, "Alpha");
    changed.intervalSeconds = 60;
    engine->updateService(changed);
    EXPECT_EQ(ids(engine->services()), QStringList({"a", "b"}));
    EXPECT_EQ(storage.loadServices()[0].name, "Alpha");
    clock->runDue(); // checked again at once
    // One probe came from the add and one from the update. The clock has not moved in between, so
    // the edit itself must have caused the second, not the interval.
    EXPECT_EQ(checker->callCount(kHost, 8001), 2);

    // An unknown id changes nothing and notifies nobody.
    const int before = changes;
    engine->updateService(service("zz", 1));
    EXPECT_EQ(changes, before);
}

TEST_F(EngineTest, PausingADownServiceClosesItsIncidentAndResumingChecksAtOnce) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    start();
    ASSERT_TRUE(engine->alarmActive("s1"));
    // The extra half second shows that the logged duration drops fractions: 95,500 ms is recorded
    // as 95 s, not 96.
    advance(95'500);
    ServiceConfig paused = service("s1", 8001);
    paused.enabled = false;
    engine->updateService(paused);
    EXPECT_EQ(status("s1"), ServiceStatus::paused);
    EXPECT_FALSE(engine->alarmActive("s1"));
    // The outage ends at the moment of the pause, although the service never answered.
    EXPECT_EQ(engine->incidents()[0].endMs, clock->nowMs());
    ASSERT_EQ(engine->logs().last().type, LogType::servicePaused);
    EXPECT_EQ(engine->logs().last().durationSeconds, 95);
    EXPECT_EQ(storage.loadIncidents()[0].endMs, clock->nowMs());
    const int calls = checker->callCount(kHost, 8001);
    advance(600'000);
    EXPECT_EQ(checker->callCount(kHost, 8001), calls);

    engine->updateService(service("s1", 8001));
    clock->runDue();
    // A failing check probes twice, the first attempt and its retry, so one resumed check adds two
    // calls.
    EXPECT_EQ(checker->callCount(kHost, 8001), calls + 2);
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    EXPECT_EQ(engine->incidents().size(), 2); // a new outage
}

TEST_F(EngineTest, EditingADownServiceReArmsItsAlarmWithTheNewPeriod) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    start();
    ServiceConfig faster = service("s1", 8001);
    faster.repeatIntervalSeconds = 7;
    // With the check stuck for 100 s, no new verdict can arrive during the 7 s below, so the
    // second notification can only be the alarm's repeat.
    checker->setDelayMs(kHost, 8001, 100'000); // the check started by the edit stays in flight
    engine->updateService(faster);
    EXPECT_TRUE(engine->alarmActive("s1"));
    EXPECT_EQ(notes->shownFor("s1").size(), 1); // no immediate notification
    advance(7'000);
    EXPECT_EQ(notes->shownFor("s1").size(), 2);
}

TEST_F(EngineTest, DeletingAServiceRemovesItsIncidentsButKeepsItsLog) {
    storage.saveServices({service("s1", 8001), service("s2", 8002)});
    setService(8001, false);
    setService(8002, false);
    start();
    ASSERT_EQ(engine->incidents().size(), 2);
    // Taken before the deletion, to show that it neither removes log entries nor adds one.
    const int entries = engine->logs().size();
    engine->deleteService("s1");
    EXPECT_EQ(ids(engine->services()), QStringList({"s2"}));
    ASSERT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(engine->incidents()[0].serviceId, "s2");
    EXPECT_EQ(engine->logs().size(), entries);
    EXPECT_FALSE(engine->runtimes().contains("s1"));
    EXPECT_EQ(notes->cancelled, QStringList({"s1"}));
    EXPECT_EQ(ids(storage.loadServices()), QStringList({"s2"}));
    EXPECT_EQ(storage.loadIncidents().size(), 1);
    // Statuses are read back after a flush, unlike the services and incidents above, which are
    // expected in the store as soon as the deletion returns.
    engine->flush();
    EXPECT_FALSE(storage.loadStatuses().contains("s1"));
}

TEST_F(EngineTest, ReorderUsesTheSlotBeforeRemovalAndOnlyInManualMode) {
    storage.saveServices({service("A", 1), service("B", 2), service("C", 3), service("D", 4)});
    start();
    // The target counts slots while A is still in the list: slot 3 lies just before D. Taking A
    // out shifts the rest left, so A ends at index 2.
    engine->reorderService(0, 3);
    EXPECT_EQ(ids(engine->services()), QStringList({"B", "C", "A", "D"}));
    engine->reorderService(3, 0);
    EXPECT_EQ(ids(engine->services()), QStringList({"D", "B", "C", "A"}));
    EXPECT_EQ(ids(storage.loadServices()), QStringList({"D", "B", "C", "A"}));
    EXPECT_EQ(engine->serviceById("A")->port, 1); // the index follows the move
    engine->reorderService(1, 1);
    engine->reorderService(7, 0); // out of range: nothing
    EXPECT_EQ(ids(engine->services()), QStringList({"D", "B", "C", "A"}));

    AppSettings byName = engine->settings();
    byName.serviceSortMode = ServiceSortMode::name;
    engine->updateSettings(byName);
    // These two moves do not cancel out. If they were applied, D B C A would become B C D A and
    // then A B C D, so the unchanged order proves both were ignored.
    engine->reorderService(0, 3);
    engine->reorderService(3, 0);
    EXPECT_EQ(ids(engine->services()), QStringList({"D", "B", "C", "A"}));
}

TEST_F(EngineTest, OrderedServicesByLastIncident) {
    storage.saveServices({service("A", 1), service("B", 2), service("C", 3), service("D", 4)});
    // A has two incidents and its latest starts at 100, C's at 300, while B and D have none. The
    // Internet incident is the newest of all but belongs to no service, so it must not affect the
    // order.
    storage.saveIncidents({incidentOf("A", 100, 150), incidentOf("C", 300, 350),
                           incidentOf("A", 50, 60), Incident::internet(900)});
    AppSettings s = testSettings();
    s.serviceSortMode = ServiceSortMode::lastIncident;
    s.serviceSortDirection = SortDirection::descending;
    storage.saveSettings(s);
    checker->setDefaultResult(FakePortChecker::ok()); // no new incidents
    start();
    EXPECT_EQ(ids(engine->orderedServices()), QStringList({"C", "A", "B", "D"}));
    s.serviceSortDirection = SortDirection::ascending;
    engine->updateSettings(s);
    // Only A and C swap. Services without incidents stay last in both directions, in their manual
    // order.
    EXPECT_EQ(ids(engine->orderedServices()), QStringList({"A", "C", "B", "D"}));
    // Sorting affects the ordered view alone; the manual order underneath is kept.
    EXPECT_EQ(ids(engine->services()), QStringList({"A", "B", "C", "D"}));
}

TEST_F(EngineTest, OrderedServicesByName) {
    ServiceConfig unnamed = service("u", 22, "  ");
    unnamed.host = "10.0.0.1";
    storage.saveServices({service("b", 1, "beta"), service("w1", 2, "Web"),
                          service("a", 3, "Alpha"), unnamed, service("w2", 4, "Web")});
    AppSettings s = testSettings();
    s.serviceSortMode = ServiceSortMode::name;
    storage.saveSettings(s);
    start();
    // Case is ignored: "beta" comes before "Web", which a plain character comparison would put
    // first. The service with a blank name and a numeric host leads.
    EXPECT_EQ(ids(engine->orderedServices()), QStringList({"u", "a", "b", "w1", "w2"}));
    s.serviceSortDirection = SortDirection::descending;
    engine->updateSettings(s);
    // Descending is not the ascending list reversed: w1 and w2 share a name and keep their manual
    // order both ways.
    EXPECT_EQ(ids(engine->orderedServices()), QStringList({"w1", "w2", "b", "a", "u"}));
    s.serviceSortMode = ServiceSortMode::manual;
    engine->updateSettings(s);
    EXPECT_EQ(ids(engine->orderedServices()), QStringList({"b", "w1", "a", "u", "w2"}));
}

TEST_F(EngineTest, OrderedServicesSortsServicesSharingAnIdByTheirOwnName) {
    // Two services share the id "x". A sort that looked names up by id would give both the same
    // name and place them side by side, so "Mid" could not end up between them.
    storage.saveServices(
        {service("x", 1, "Zed"), service("a", 2, "Mid"), service("x", 3, "Alpha")});
    AppSettings s = testSettings();
    s.serviceSortMode = ServiceSortMode::name;
    storage.saveSettings(s);
    start();
    QStringList names;
    for (const ServiceConfig& config : engine->orderedServices())
        names << config.name;
    EXPECT_EQ(names, QStringList({"Alpha", "Mid", "Zed"}));
}

TEST_F(EngineTest, IncidentOperations) {
    storage.saveServices({service("s1", 8001)});
    Incident open = incidentOf("s1", 500);
    ServiceRuntime down;
    down.status = ServiceStatus::down;
    // The stored runtime points at the stored incident, so the engine continues that outage after
    // start() instead of opening a second one. The indexes below rely on this: 0 is x-10, 1 the
    // archived x-100 and 2 the open s1-500.
    down.openIncidentId = open.id;
    storage.saveStatuses({{"s1", down}});
    Incident archived = incidentOf("x", 100, 200);
    archived.archived = true;
    storage.saveIncidents({incidentOf("x", 10, 20), archived, open});
    setService(8001, false);
    start();
    int changes = 0;
    QObject::connect(engine.get(), &MonitorEngine::changed, [&] { ++changes; });

    // Archiving an open incident changes nothing; a closed one is archived; restore works.
    engine->setIncidentArchived(open.id, true);
    EXPECT_FALSE(engine->incidents()[2].archived);
    EXPECT_EQ(changes, 0);
    engine->setIncidentArchived("x-10", true);
    EXPECT_TRUE(engine->incidents()[0].archived);
    engine->setIncidentArchived("x-10", false);
    EXPECT_FALSE(engine->incidents()[0].archived);
    engine->setIncidentArchived(open.id, false);
    // The archive, the restore and the restore of the open incident make three; the refused
    // archive at the top added nothing.
    EXPECT_EQ(changes, 3);

    engine->acknowledgeIncident(open.id);
    engine->acknowledgeIncident(open.id);
    EXPECT_TRUE(engine->incidents()[2].acknowledged);
    // Two calls but one change: acknowledging again does not notify.
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(engine->alarmActive("s1")); // acknowledging an incident is not the alarm's

    // Clearing the current tab leaves open and archived incidents.
    engine->clearIncidents(false);
    // Only x-10 goes, being closed and no longer archived.
    EXPECT_EQ(engine->incidents().size(), 2);
    engine->clearIncidents(true);
    ASSERT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(engine->incidents()[0].id, open.id);

    // Deleting the open incident leaves the service down without one.
    engine->deleteIncident(open.id);
    EXPECT_TRUE(engine->incidents().isEmpty());
    // The runtime must drop its reference together with the incident, or it would name an id that
    // no longer exists.
    EXPECT_FALSE(engine->runtimeFor("s1").openIncidentId);
    EXPECT_EQ(status("s1"), ServiceStatus::down);
    EXPECT_TRUE(storage.loadIncidents().isEmpty());
    const int now = changes;
    engine->deleteIncident("missing");
    EXPECT_EQ(changes, now);

    engine->clearLogs();
    EXPECT_TRUE(engine->logs().isEmpty());
    EXPECT_TRUE(storage.loadLogs().isEmpty());
}

TEST_F(EngineTest, DeletingTheOpenInternetIncidentClearsTheWatchReference) {
    AppSettings s = testSettings();
    s.noInternetIncidents = true;
    storage.saveSettings(s);
    // Set before start(), so the watch's first check already finds the Internet gone and opens the
    // incident.
    setInternet(false);
    start();
    ASSERT_EQ(engine->incidents().size(), 1);
    engine->deleteIncident(engine->incidents()[0].id);
    EXPECT_FALSE(engine->internetRuntime().openIncidentId);
    EXPECT_FALSE(storage.loadInternetRuntime().openIncidentId);
}

TEST_F(EngineTest, SetLocaleChoosesTheNotificationLanguageWithEnglishFallback) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, false);
    // Built by hand because start() would also run init() and the first check, and the language
    // has to be set before the first notification is made.
    engine = makeEngine(store, checker);
    int changes = 0;
    QObject::connect(engine.get(), &MonitorEngine::changed, [&] { ++changes; });
    engine->setLocale(QLocale(QLocale::German, QLocale::Austria));
    EXPECT_EQ(changes, 0);
    // The country is dropped when no closer match exists: Austrian German resolves to "de".
    EXPECT_EQ(engine->localizations().localeName(), "de");
    engine->init();
    clock->runDue();
    ASSERT_EQ(notes->shown.size(), 1);
    EXPECT_EQ(notes->shown[0].title, "⚠️ Web ist ausgefallen");

    engine->setLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(engine->localizations().localeName(), "en");
    // Choosing Polish after the fallback shows that English was not locked in.
    engine->setLocale(QStringLiteral("pl"));
    EXPECT_EQ(engine->localizations().localeName(), "pl");
}
