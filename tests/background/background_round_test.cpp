/*
 * Runs whole background rounds on the fixture's store, clock, checker and notification backend,
 * and looks at what they leave behind: statuses, incidents, log entries, notifications and the
 * marker that tells a round is going on. Rounds hand state to each other through the store, so a
 * test prepares it with storage, runs round() and reads it back. Tests of the deadline start the
 * round as a pending task instead and advance the clock while it waits. Times come from the test's
 * clock and can be compared exactly.
 */
#include "round_fixture.h"

#include "l10n/lookup_app_localizations.h"

TEST_F(RoundTest, WithNothingEnabledOnlyRepairsAndMarks) {
    ServiceConfig paused = service("p", 81);
    paused.enabled = false;
    storage.saveServices({paused});
    const qint64 start = clock->nowMs();

    auto result = round();
    EXPECT_TRUE(result.success) << result.message.toStdString();
    expectMarkerSetAndCleared(start);
    // One write sets the marker and one clears it, which makes two; a third would mean that the
    // round wrote back data it had not changed.
    EXPECT_EQ(store->writtenKeys.size(), 2); // the marker only: nothing needed repairing
    EXPECT_EQ(store->reloads, 1);
    // Covers the reference servers too: with no enabled service and these settings the round has
    // no reason to ask for a verdict on the internet.
    EXPECT_EQ(checker->totalCalls(), 0);

    // An open incident of the paused service is ended by the repair, and that is written back.
    Incident open;
    open.id = "p-1";
    open.serviceId = "p";
    open.target = "127.0.0.1:81";
    open.startMs = start - 60'000;
    storage.saveIncidents({open});
    ServiceRuntime rt;
    rt.status = ServiceStatus::paused;
    // This time becomes the end of the incident, so it differs from both the incident's start and
    // the round's own time.
    rt.lastCheckMs = start - 30'000;
    rt.openIncidentId = "p-1";
    storage.saveStatuses({{"p", rt}});
    result = round();
    EXPECT_TRUE(result.success);
    const auto incidents = storage.loadIncidents();
    ASSERT_EQ(incidents.size(), 1);
    // The repair ends the incident at the service's last check, not at the time of the repair: it
    // ran from start - 60 s to start - 30 s and so lasts 30 s.
    EXPECT_EQ(incidents[0].endMs, start - 30'000);
    // The runtime's link must go together with the incident's end, or the service would still
    // point to an incident that is over.
    EXPECT_FALSE(runtime("p").openIncidentId.has_value());
    EXPECT_EQ(runtime("p").status, ServiceStatus::paused);
    EXPECT_TRUE(store->writtenKeys.contains(StorageKeys::incidents));
}

// Follows one outage through four rounds: the first opens the incident, the second repeats the
// alarm, the third stays silent after the acknowledgement and the fourth ends the incident. The
// notifications for "a" therefore count 1, 2, 2 and 3, while the incident and the serviceDown
// entry stay single.
TEST_F(RoundTest, ADownServiceOpensOneIncidentAndRepeatsItsAlarmEveryRound) {
    storage.saveServices({service("a", 81, "Mail"), service("b", 82, "Web")});
    setService(81, false);
    setService(82, true);
    const qint64 start = clock->nowMs();

    auto result = round();
    EXPECT_TRUE(result.success) << result.message.toStdString();
    EXPECT_EQ(result.message,
              QStringLiteral("Background round: 2 services checked: 1 up, 1 down."));
    expectMarkerSetAndCleared(start);
    EXPECT_EQ(runtime("a").status, ServiceStatus::down);
    EXPECT_EQ(runtime("b").status, ServiceStatus::up);
    EXPECT_EQ(runtime("b").latencyMs, 7);
    EXPECT_EQ(runtime("a").lastCheckMs, start);
    const auto incidents = storage.loadIncidents();
    ASSERT_EQ(incidents.size(), 1);
    EXPECT_EQ(incidents[0].serviceId, "a");
    EXPECT_TRUE(incidents[0].isOpen());
    // The later rounds find the incident through this id; that is how they continue the outage and
    // do not open a second one.
    EXPECT_EQ(runtime("a").openIncidentId, incidents[0].id);
    EXPECT_EQ(logCount(LogType::serviceDown), 1);
    auto en = lookupAppLocalizations("en");
    ASSERT_EQ(notes->shownFor("a").size(), 1);
    EXPECT_EQ(notes->shownFor("a")[0].title, en->notifServiceDownTitle("Mail"));
    EXPECT_EQ(notes->shownFor("a")[0].body, en->notifServiceDownBody("127.0.0.1:81"));
    EXPECT_TRUE(notes->shownFor("a")[0].sound);
    // A first check that finds the service up is no recovery, so it notifies nobody.
    EXPECT_TRUE(notes->shownFor("b").isEmpty());

    // Still down: no new incident, but the alarm is shown again while unacknowledged.
    clock->advance(300'000);
    round();
    EXPECT_EQ(storage.loadIncidents().size(), 1);
    EXPECT_EQ(logCount(LogType::serviceDown), 1);
    EXPECT_EQ(notes->shownFor("a").size(), 2);

    // Acknowledged: silence.
    auto statuses = storage.loadStatuses();
    // The acknowledgement lives in the stored runtime. The loaded map is changed and saved whole,
    // which keeps the open incident's id that the last round needs to end it.
    statuses["a"].alarmAcknowledged = true;
    storage.saveStatuses(statuses);
    clock->advance(300'000);
    round();
    EXPECT_EQ(notes->shownFor("a").size(), 2);

    // Back: the incident ends with its whole duration, one recovery notification.
    setService(81, true);
    clock->advance(300'000);
    round();
    const auto ended = storage.loadIncidents();
    ASSERT_EQ(ended.size(), 1);
    // The end is the time of the round that found the service up again; the three advances of
    // 300'000 ms make the outage 900'000 ms long.
    EXPECT_EQ(ended[0].endMs, clock->nowMs());
    EXPECT_EQ(logCount(LogType::serviceUp), 1);
    ASSERT_EQ(notes->shownFor("a").size(), 3);
    EXPECT_EQ(notes->shownFor("a")[2].title, en->notifServiceUpTitle("Mail"));
}

// Two rounds on a service that is down show 2 notifications with repeat, 1 without it and 0 when
// notify is off, even though repeat is on in that last case.
TEST_F(RoundTest, RepeatAndNotifyOptionsAreHonoured) {
    struct Case {
        bool notify, repeat, sound;
        int expectedShown;
    };
    const Case cases[] = {{true, true, false, 2}, {true, false, true, 1}, {false, true, true, 0}};
    for (const Case& c : cases) {
        notes->clear();
        // Clearing the store removes the open incident of the case before; otherwise the next case
        // would continue that outage. The settings go with it and have to be saved again.
        store->clear();
        storage.saveSettings(testSettings());
        ServiceConfig s = service("a", 81);
        s.notify = c.notify;
        s.repeatAlarm = c.repeat;
        s.sound = c.sound;
        storage.saveServices({s});
        setService(81, false);
        round();
        round();
        ASSERT_EQ(notes->shownFor("a").size(), c.expectedShown);
        for (const auto& shown : notes->shownFor("a"))
            EXPECT_EQ(shown.sound, c.sound);
        // The options govern notifications only: the log gets its one entry even in the case that
        // shows nothing, and the second round adds none.
        EXPECT_EQ(logCount(LogType::serviceDown), 1);
    }
}

TEST_F(RoundTest, ACheckStillPendingAtTheDeadlineLeavesItsServiceUntouched) {
    storage.saveServices({service("slow", 81), service("fast", 82)});
    ServiceRuntime before;
    before.status = ServiceStatus::up;
    before.lastCheckMs = clock->nowMs() - 60'000;
    before.latencyMs = 3;
    storage.saveStatuses({{"slow", before}});
    // The slow check would fail if its answer counted, so applying it late would turn the stored
    // "up" into "down" and open an incident. Both are looked for below.
    setService(81, false);
    setService(82, true);
    checker->setDelayMs(kHost, 81, 40'000);
    const qint64 start = clock->nowMs();

    // Started without waiting for its end, so that the clock can be moved while the check on port
    // 81 is still pending.
    auto pending = startTask(runBackgroundCheckRound(store, clock, checker, QString(), notifier));
    // The deadline lies at 25'000 ms: one millisecond before it the round is still going on and
    // its marker says so, and the next millisecond ends it. The slow answer is due only at 40'000
    // ms.
    clock->advance(24'999);
    EXPECT_FALSE(pending->done());
    EXPECT_TRUE(storage.backgroundRoundRunning(clock->nowMs()));
    clock->advance(1);
    ASSERT_TRUE(pending->done());
    EXPECT_TRUE(pending->value->success);
    EXPECT_EQ(pending->value->message,
              QStringLiteral("Background round: 2 services checked: 1 up, 1 not finished before "
                             "the deadline."));
    EXPECT_EQ(store->markerHistory.last(), QString());
    // Compares the whole runtime: status, the last check 60 s ago and the latency of 3 ms stay as
    // saved, so an unfinished check counts neither as a success nor as a failure.
    EXPECT_EQ(runtime("slow"), before);
    EXPECT_EQ(runtime("fast").lastCheckMs, start);

    // The late answer arrives and is dropped: nothing more is written.
    const int writes = store->writtenKeys.size();
    // Takes the clock to 85'000 ms, well past the slow answer at 40'000 ms.
    clock->advance(60'000);
    EXPECT_EQ(store->writtenKeys.size(), writes);
    EXPECT_EQ(runtime("slow"), before);
    EXPECT_TRUE(storage.loadIncidents().isEmpty());
}

// The reference servers answer after 60'000 ms, but the round ends at 25'000 ms. Silence up to the
// deadline must not be taken for a lost connection: the internet runtime stays at its defaults and
// no notification is shown.
TEST_F(RoundTest, TheRoundsOwnVerdictIsBoundedByTheDeadlineToo) {
    AppSettings s = testSettings();
    s.notifyNoInternet = true;
    storage.saveSettings(s);
    checker->setDelayMs(kHost, kRefA, 60'000);
    checker->setDelayMs(kHost, kRefB, 60'000);
    auto pending = startTask(runBackgroundCheckRound(store, clock, checker, QString(), notifier));
    clock->advance(25'000);
    ASSERT_TRUE(pending->done());
    EXPECT_TRUE(pending->value->success);
    EXPECT_EQ(storage.loadInternetRuntime(), InternetRuntime());
    EXPECT_TRUE(notes->shown.isEmpty());
}

TEST_F(RoundTest, TheMarkerIsClearedWhenAStoreWriteFails) {
    storage.saveServices({service("a", 81), service("b", 82)});
    setService(81, false);
    setService(82, false);
    // Only writes of the incidents fail. Both services are down and need one, so neither check can
    // be stored completely.
    store->failing.insert(StorageKeys::incidents);
    const qint64 start = clock->nowMs();

    const auto result = round();
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.message.startsWith("Background round failed: "));
    EXPECT_TRUE(result.message.contains("disk full"));
    // The store's error text becomes part of a report that has to stay on one line.
    EXPECT_FALSE(result.message.contains('\n'));
    // The failure must not skip the clearing: a marker left set would tell other readers that a
    // round is still going on.
    expectMarkerSetAndCleared(start);
    // A check's runtime, incident and log entry are written together or not at all.
    EXPECT_TRUE(storage.loadStatuses().isEmpty());
    EXPECT_TRUE(storage.loadLogs().isEmpty());
}

// An unreadable key or record stops no round: it is read as tolerantly as the window reads it,
// its text kept under a backup key and what could be read written back, so the next round finds
// nothing to set aside.
TEST_F(RoundTest, AnUnreadableKeyOrRecordIsSetAsideAndTheRoundsGoOn) {
    struct Case {
        // Names the case in messages and also begins the backup key's name below, so it has to
        // match the stored name exactly.
        const char* what;
        std::function<void()> spoil;
    };
    // The cases mix whole values and single records: broken JSON, a lone surrogate as an id next
    // to a good record, a number beyond the range of a double, and an array in the place of a
    // record.
    const Case cases[] = {
        {"services",
         [&] {
             store->values.insert(StorageKeys::services,
                                  R"([{"id":"a","host":"127.0.0.1","port":81},{"id":"\ud800"}])");
         }},
        {"settings", [&] { store->values.insert(StorageKeys::settings, "{broken"); }},
        {"internet_runtime",
         [&] { store->values.insert(StorageKeys::internetRuntime, "{broken"); }},
        {"incidents", [&] { store->putRow(RecordTable::incidents, "x", "{broken"); }},
        {"logs", [&] { store->putRow(RecordTable::logs, {}, R"({"timestampMs":1e400})"); }},
        {"runtime_statuses", [&] { store->putRow(RecordTable::runtimes, "a", "[]"); }},
    };
    for (const Case& c : cases) {
        // Also removes the backup keys of the case before, which could otherwise hide a missing
        // one.
        store->clear();
        storage.saveSettings(testSettings());
        storage.saveServices({service("a", 81)});
        c.spoil();
        setService(81, true);
        const qint64 start = clock->nowMs();

        const auto first = round();
        EXPECT_TRUE(first.success) << c.what << ": " << first.message.toStdString();
        EXPECT_TRUE(first.message.contains("set aside")) << first.message.toStdString();
        expectMarkerSetAndCleared(start);
        // The service is still checked, even in the "services" case, where the good record "a"
        // survives its broken neighbour.
        EXPECT_EQ(runtime("a").status, ServiceStatus::up) << c.what;
        bool kept = false;
        // Only the beginning of the key is compared, as the ending is not fixed here.
        for (auto it = store->values.cbegin(); it != store->values.cend(); ++it)
            kept = kept || it.key().startsWith(QString(c.what) + ".unreadable-");
        EXPECT_TRUE(kept) << c.what;

        const auto second = round();
        EXPECT_TRUE(second.success) << c.what;
        EXPECT_FALSE(second.message.contains("set aside")) << second.message.toStdString();
    }
}

// A name that cannot be resolved is a result like a refused connection: the service is recorded as
// down and the round itself succeeds.
TEST_F(RoundTest, AnUnresolvableHostIsRecordedAndTheRoundEnds) {
    ServiceConfig s = service("x", 443);
    s.host = "no-such-host.invalid";
    storage.saveServices({s});
    checker->setResult("no-such-host.invalid", 443, FakePortChecker::dnsFailure());
    const auto result = round();
    EXPECT_TRUE(result.success) << result.message.toStdString();
    EXPECT_EQ(runtime("x").status, ServiceStatus::down);
    EXPECT_EQ(store->markerHistory.last(), QString());
}

TEST_F(RoundTest, InternetLossAndReturnAreAppliedToTheRoundsCopies) {
    AppSettings s = testSettings();
    s.notifyNoInternet = true;
    s.noInternetIncidents = true;
    storage.saveSettings(s);
    storage.saveServices({service("a", 81)});
    setService(81, true);

    // All services up: the round asks for a verdict itself.
    round();
    EXPECT_GE(checker->callCount(kHost, kRefA), 1);
    EXPECT_EQ(storage.loadInternetRuntime().status, InternetStatus::online);
    EXPECT_TRUE(notes->shownFor("__internet__").isEmpty());

    setInternet(false);
    setService(81, false);
    clock->advance(300'000);
    const qint64 lostAt = clock->nowMs();
    round();
    // With the reference servers gone as well, the fault lies with the connection and not with the
    // service. It gets networkDown in place of down, and the one notification is about the
    // internet, none about "a".
    EXPECT_EQ(runtime("a").status, ServiceStatus::networkDown);
    InternetRuntime internet = storage.loadInternetRuntime();
    EXPECT_EQ(internet.status, InternetStatus::offline);
    EXPECT_TRUE(internet.notified);
    ASSERT_TRUE(internet.openIncidentId.has_value());
    EXPECT_EQ(logCount(LogType::internetDown), 1);
    EXPECT_EQ(logCount(LogType::networkDown), 1);
    ASSERT_EQ(notes->shownFor("__internet__").size(), 1);
    EXPECT_TRUE(notes->shownFor("__internet__")[0].sound);
    EXPECT_TRUE(notes->shownFor("a").isEmpty());

    setInternet(true);
    setService(81, true);
    clock->advance(120'000);
    round();
    internet = storage.loadInternetRuntime();
    EXPECT_EQ(internet.status, InternetStatus::online);
    EXPECT_FALSE(internet.notified);
    EXPECT_FALSE(internet.openIncidentId.has_value());
    const auto incidents = storage.loadIncidents();
    // The single incident is the internet's, running from lostAt to the round 120'000 ms later;
    // the service opened none of its own.
    ASSERT_EQ(incidents.size(), 1);
    EXPECT_EQ(incidents[0].kind, IncidentKind::internet);
    EXPECT_EQ(incidents[0].startMs, lostAt);
    EXPECT_EQ(incidents[0].endMs, clock->nowMs());
    EXPECT_EQ(logCount(LogType::internetUp), 1);
    EXPECT_EQ(notes->shownFor("__internet__").size(), 2);
}

// The chosen code comes first, so "de" wins over pl_PL.UTF-8. Without a choice the language part
// of the system's locale decides: es_ES gives "es", while fr_FR.UTF-8, a language without texts,
// falls back to "en".
TEST_F(RoundTest, NotificationTextsFollowTheChosenThenTheSystemLanguage) {
    struct Case {
        QString localeCode, systemLocale, expected;
    };
    const Case cases[] = {
        {"de", "pl_PL.UTF-8", "de"},
        {"", "pl_PL.UTF-8", "pl"},
        {"", "es_ES", "es"},
        {"", "fr_FR.UTF-8", "en"},
        {"", "", "en"},
    };
    for (const Case& c : cases) {
        store->clear();
        notes->clear();
        AppSettings s = testSettings();
        s.localeCode = c.localeCode;
        storage.saveSettings(s);
        storage.saveServices({service("a", 81, "Mail")});
        setService(81, false);
        round(c.systemLocale);
        ASSERT_EQ(notes->shownFor("a").size(), 1);
        EXPECT_EQ(notes->shownFor("a")[0].title,
                  lookupAppLocalizations(c.expected)->notifServiceDownTitle("Mail"))
            << c.systemLocale.toStdString();
    }
}
