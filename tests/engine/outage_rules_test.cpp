#include "engine/outage_rules.h"
#include "l10n/lookup_app_localizations.h"
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr qint64 kNow = 1'000'000;

ServiceConfig web() {
    ServiceConfig c;
    c.id = "s1";
    c.name = "Web";
    c.host = "10.0.0.1";
    c.port = 22;
    return c;
}

Incident openIncident(const QString& serviceId, qint64 start, const QString& target = {}) {
    Incident i;
    i.id = serviceId + "-" + QString::number(start);
    i.serviceId = serviceId;
    i.target = target;
    i.startMs = start;
    return i;
}

struct Recorder {
    QList<LogEntry> entries;
    LogAppender appender() {
        return [this](const LogEntry& e) { entries.append(e); };
    }
};

} // namespace

struct TransitionCase {
    ServiceStatus previous;
    ServiceStatus next;
    bool withOpenIncident;
    OutageEvent event;
    std::optional<LogType> logged; // the one entry written, if any
    int incidentsAfter;
    bool openAfter; // the runtime still refers to an open incident
};

// The case's name in test names and messages, e.g. down_to_up_with_open_incident.
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << enumName(c.previous) << "_to_" << enumName(c.next)
        << (c.withOpenIncident ? "_with_open_incident" : "");
}

class ApplyServiceResult : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(ApplyServiceResult, FollowsTheTransitionTable) {
    const TransitionCase c = GetParam();
    QList<Incident> incidents;
    ServiceRuntime runtime;
    runtime.status = c.previous;
    runtime.alarmAcknowledged = true;
    if (c.withOpenIncident) {
        incidents.append(openIncident("s1", kNow - 65'500, "10.0.0.1:22"));
        runtime.openIncidentId = incidents[0].id;
    }
    Recorder log;
    const OutageEvent event =
        applyServiceResult(incidents, log.appender(), c.next, kNow, c.previous, runtime, web());

    EXPECT_EQ(event, c.event);
    EXPECT_EQ(runtime.status, c.next);
    ASSERT_EQ(log.entries.size(), c.logged ? 1 : 0);
    if (c.logged) {
        EXPECT_EQ(log.entries[0].type, *c.logged);
        EXPECT_EQ(log.entries[0].timestampMs, kNow);
        EXPECT_EQ(log.entries[0].serviceName, "Web");
        EXPECT_EQ(log.entries[0].target, "10.0.0.1:22");
        const qint64 expectedSeconds =
            (*c.logged == LogType::serviceUp && c.withOpenIncident) ? 65 : 0;
        EXPECT_EQ(log.entries[0].durationSeconds, expectedSeconds);
    }
    EXPECT_EQ(incidents.size(), c.incidentsAfter);
    EXPECT_EQ(openIncidentOf(runtime, incidents) != nullptr, c.openAfter);
    if (event == OutageEvent::started || event == OutageEvent::recovered) {
        EXPECT_FALSE(runtime.alarmAcknowledged);
    }
    if (event == OutageEvent::started) {
        const Incident& opened = incidents.last();
        EXPECT_EQ(opened.id, "s1-" + QString::number(kNow));
        EXPECT_EQ(opened.serviceName, "Web");
        EXPECT_EQ(opened.target, "10.0.0.1:22");
        EXPECT_EQ(opened.kind, IncidentKind::service);
    }
    if (event == OutageEvent::recovered && c.withOpenIncident) {
        EXPECT_EQ(incidents[0].endMs, kNow);
    }
}

using S = ServiceStatus;
using E = OutageEvent;
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyServiceResult,
    ::testing::Values(
        TransitionCase{S::up, S::up, false, E::none, std::nullopt, 0, false},
        TransitionCase{S::networkDown, S::up, false, E::none, std::nullopt, 0, false},
        TransitionCase{S::down, S::up, false, E::recovered, LogType::serviceUp, 0, false},
        TransitionCase{S::networkDown, S::up, true, E::recovered, LogType::serviceUp, 1, false},
        TransitionCase{S::up, S::down, false, E::started, LogType::serviceDown, 1, true},
        TransitionCase{S::unknown, S::down, false, E::started, LogType::serviceDown, 1, true},
        TransitionCase{S::down, S::down, false, E::ongoing, std::nullopt, 0, false},
        TransitionCase{S::networkDown, S::down, true, E::ongoing, std::nullopt, 1, true},
        TransitionCase{S::up, S::networkDown, false, E::none, LogType::networkDown, 0, false},
        TransitionCase{S::down, S::networkDown, true, E::none, LogType::networkDown, 1, true},
        TransitionCase{S::networkDown, S::networkDown, true, E::none, std::nullopt, 1, true},
        TransitionCase{S::down, S::unknown, true, E::none, std::nullopt, 1, true},
        TransitionCase{S::down, S::paused, true, E::none, std::nullopt, 1, true}),
    [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(OutageRules, AReferenceToAnEndedOrMissingIncidentIsCleared) {
    QList<Incident> incidents{openIncident("s1", 10)};
    incidents[0].endMs = 20;
    ServiceRuntime runtime;
    runtime.openIncidentId = incidents[0].id;
    Recorder log;
    applyServiceResult(incidents, log.appender(), S::unknown, kNow, S::up, runtime, web());
    EXPECT_FALSE(runtime.openIncidentId);

    runtime.openIncidentId = "nowhere";
    EXPECT_EQ(openIncidentOf(runtime, incidents), nullptr);
}

TEST(OutageRules, LookingUpInAConstListNeitherCopiesNorChangesIt) {
    QList<Incident> incidents{openIncident("s1", 10), openIncident("s2", 20)};
    const QList<Incident> shared = incidents; // both share one buffer until one is written
    ServiceRuntime runtime;
    runtime.openIncidentId = shared[1].id;
    const Incident* found = openIncidentOf(runtime, shared);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &shared[1]);
    EXPECT_EQ(shared.constData(), std::as_const(incidents).constData());
}

TEST(OutageRules, PauseClosesTheOpenIncidentWithItsDuration) {
    QList<Incident> incidents{openIncident("s1", kNow - 90'999)};
    ServiceRuntime runtime;
    runtime.status = S::down;
    runtime.openIncidentId = incidents[0].id;
    runtime.alarmAcknowledged = true;
    Recorder log;
    EXPECT_TRUE(closeIncidentOnPause(incidents, log.appender(), kNow, runtime, web()));
    EXPECT_EQ(runtime.status, S::paused);
    EXPECT_FALSE(runtime.openIncidentId);
    EXPECT_FALSE(runtime.alarmAcknowledged);
    EXPECT_EQ(incidents[0].endMs, kNow);
    ASSERT_EQ(log.entries.size(), 1);
    EXPECT_EQ(log.entries[0].type, LogType::servicePaused);
    EXPECT_EQ(log.entries[0].durationSeconds, 90);

    // Nothing open: paused, no entry.
    EXPECT_FALSE(closeIncidentOnPause(incidents, log.appender(), kNow, runtime, web()));
    EXPECT_EQ(log.entries.size(), 1);
}

TEST(OutageRules, RepairEndsEarlierOpenIncidentsAtTheNextStart) {
    QList<Incident> incidents{openIncident("s1", 300), openIncident("s1", 100)};
    QHash<QString, ServiceRuntime> runtimes;
    ServiceRuntime down;
    down.status = S::down;
    runtimes.insert("s1", down);
    EXPECT_TRUE(repairOpenIncidents(incidents, {}, runtimes, {web()}));
    EXPECT_EQ(incidents[1].endMs, 300); // the start-100 one ends when the later one began
    EXPECT_TRUE(incidents[0].isOpen());
    EXPECT_EQ(runtimes["s1"].openIncidentId, incidents[0].id);
    // A second pass has nothing to do.
    EXPECT_FALSE(repairOpenIncidents(incidents, {}, runtimes, {web()}));
}

TEST(OutageRules, RepairKeepsOpenOnlyWhileTheOutageMayGoOn) {
    for (ServiceStatus st : {S::down, S::networkDown, S::unknown, S::checking, S::up, S::paused}) {
        QList<Incident> incidents{openIncident("s1", 100)};
        QHash<QString, ServiceRuntime> runtimes;
        ServiceRuntime runtime;
        runtime.status = st;
        runtime.openIncidentId = incidents[0].id;
        runtimes.insert("s1", runtime);
        const bool stays = st != S::up && st != S::paused;
        EXPECT_EQ(repairOpenIncidents(incidents, {}, runtimes, {web()}), !stays) << enumName(st);
        EXPECT_EQ(incidents[0].isOpen(), stays) << enumName(st);
        EXPECT_EQ(runtimes["s1"].openIncidentId.has_value(), stays) << enumName(st);
    }
}

TEST(OutageRules, EstimatedEndOfAnIncidentNobodyClosed) {
    const Incident incident = openIncident("gone", 1000, "10.0.0.1:22");
    auto logAt = [](qint64 t, LogType type, const QString& target) {
        LogEntry e;
        e.timestampMs = t;
        e.type = type;
        e.target = target;
        return e;
    };
    // Deleted service: the first later networkDown/serviceUp/servicePaused of the same target.
    const QList<LogEntry> logs{logAt(900, LogType::serviceUp, "10.0.0.1:22"),
                               logAt(1500, LogType::serviceDown, "10.0.0.1:22"),
                               logAt(1600, LogType::serviceUp, "other:1"),
                               logAt(1700, LogType::networkDown, "10.0.0.1:22"),
                               logAt(1800, LogType::serviceUp, "10.0.0.1:22")};
    EXPECT_EQ(outage::estimatedEnd(incident, nullptr, nullptr, logs), 1700);
    EXPECT_EQ(outage::estimatedEnd(incident, nullptr, nullptr, {}), 1000);

    // Paused service without such an entry: its last check, if later than the start.
    ServiceConfig paused = web();
    paused.enabled = false;
    ServiceRuntime runtime;
    runtime.lastCheckMs = 4000;
    EXPECT_EQ(outage::estimatedEnd(incident, &paused, &runtime, {}), 4000);
    runtime.lastCheckMs = 500;
    EXPECT_EQ(outage::estimatedEnd(incident, &paused, &runtime, {}), 1000);

    // Through the repair: an open incident of a deleted service.
    QList<Incident> incidents{incident};
    QHash<QString, ServiceRuntime> runtimes;
    EXPECT_TRUE(repairOpenIncidents(incidents, logs, runtimes, {web()}));
    EXPECT_EQ(incidents[0].endMs, 1700);
}

TEST(OutageRules, RepairLeavesInternetIncidentsAlone) {
    QList<Incident> incidents{Incident::internet(100)};
    QHash<QString, ServiceRuntime> runtimes;
    EXPECT_FALSE(repairOpenIncidents(incidents, {}, runtimes, {}));
    EXPECT_TRUE(incidents[0].isOpen());
}

struct VerdictCase {
    bool notifyNoInternet;
    bool incidents;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << (c.notifyNoInternet ? "notifying" : "silent")
        << (c.incidents ? "_with_incidents" : "_without_incidents");
}

class InternetVerdictRules : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(InternetVerdictRules, LossAndReturn) {
    const VerdictCase c = GetParam();
    AppSettings settings;
    settings.notifyNoInternet = c.notifyNoInternet;
    settings.noInternetIncidents = c.incidents;
    const auto texts = lookupAppLocalizationsOrEnglish("en");
    QList<Incident> incidents;
    InternetRuntime runtime;
    Recorder log;
    const bool watched = c.notifyNoInternet || c.incidents;

    auto lost = outage::applyInternetVerdict(incidents, runtime, *texts, log.appender(), settings,
                                             {InternetState::offline, 10'000});
    EXPECT_TRUE(lost.statusChanged);
    EXPECT_EQ(runtime.status, InternetStatus::offline);
    EXPECT_EQ(runtime.sinceMs, 10'000);
    EXPECT_EQ(log.entries.size(), watched ? 1 : 0);
    EXPECT_EQ(incidents.size(), c.incidents ? 1 : 0);
    EXPECT_EQ(lost.incidentsChanged, c.incidents);
    EXPECT_EQ(lost.notification.has_value(), c.notifyNoInternet);
    if (lost.notification) {
        EXPECT_EQ(lost.notification->key, "__internet__");
        EXPECT_EQ(lost.notification->title, "📡 No Internet access");
        EXPECT_TRUE(lost.notification->sound);
    }

    // Degraded and repeated verdicts change nothing but the last check time.
    for (InternetState st : {InternetState::degraded, InternetState::offline}) {
        auto same = outage::applyInternetVerdict(incidents, runtime, *texts, log.appender(),
                                                 settings, {st, 20'000});
        EXPECT_FALSE(same.statusChanged);
        EXPECT_FALSE(same.notification);
        EXPECT_EQ(runtime.lastCheckMs, 20'000);
    }

    auto back = outage::applyInternetVerdict(incidents, runtime, *texts, log.appender(), settings,
                                             {InternetState::online, 75'500});
    EXPECT_EQ(runtime.status, InternetStatus::online);
    EXPECT_FALSE(runtime.openIncidentId);
    EXPECT_EQ(log.entries.size(), watched ? 2 : 0);
    if (watched) {
        EXPECT_EQ(log.entries[1].type, LogType::internetUp);
        EXPECT_EQ(log.entries[1].durationSeconds, 65);
    }
    if (c.incidents) {
        EXPECT_EQ(incidents[0].endMs, 75'500);
    }
    EXPECT_EQ(back.notification.has_value(), c.notifyNoInternet);
    if (back.notification) {
        EXPECT_EQ(back.notification->title, "✅ Internet is back");
    }
    EXPECT_FALSE(runtime.notified);
}

INSTANTIATE_TEST_SUITE_P(Settings, InternetVerdictRules,
                         ::testing::Values(VerdictCase{false, false}, VerdictCase{true, false},
                                           VerdictCase{false, true}, VerdictCase{true, true}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(OutageRules, ServiceNotificationTextsInFourLanguages) {
    const ServiceConfig c = web();
    struct Row {
        const char* locale;
        const char* downTitle;
        const char* downBody;
        const char* upTitle;
        const char* upBody;
    };
    const Row rows[] = {
        {"en", "⚠️ Web is down",
         "Cannot connect to 10.0.0.1:22. Internet connection is working.", "✅ Web is back online",
         "Connection to 10.0.0.1:22 restored."},
        {"de", "⚠️ Web ist ausgefallen",
         "Keine Verbindung zu 10.0.0.1:22 möglich. Die Internetverbindung funktioniert.",
         "✅ Web ist wieder online", "Verbindung zu 10.0.0.1:22 wiederhergestellt."},
        {"es", "⚠️ Web está caído",
         "No se puede conectar con 10.0.0.1:22. La conexión a Internet funciona.",
         "✅ Web vuelve a estar en línea", "Conexión con 10.0.0.1:22 restablecida."},
        {"pl", "⚠️ Web nie działa",
         "Nie można połączyć się z 10.0.0.1:22. Połączenie z internetem działa.",
         "✅ Web znów działa", "Połączenie z 10.0.0.1:22 przywrócone."},
    };
    for (const Row& row : rows) {
        const auto texts = lookupAppLocalizationsOrEnglish(row.locale);
        const DesktopNotification down = serviceDownNotification(*texts, c);
        const DesktopNotification up = serviceBackNotification(*texts, c);
        EXPECT_EQ(down.key, "s1");
        EXPECT_EQ(down.title, QString::fromUtf8(row.downTitle)) << row.locale;
        EXPECT_EQ(down.body, QString::fromUtf8(row.downBody)) << row.locale;
        EXPECT_EQ(up.title, QString::fromUtf8(row.upTitle)) << row.locale;
        EXPECT_EQ(up.body, QString::fromUtf8(row.upBody)) << row.locale;
    }
}
