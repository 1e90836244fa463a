/*
 * Turns evaluated service statuses and Internet verdicts into incidents, log entries and
 * notification records. Saving and showing are left to the caller, who learns from the return
 * value what moved. A service outage lives in two places that have to agree: the open Incident in
 * the list and its id in the runtime's openIncidentId. applyServiceResult and closeIncidentOnPause
 * move both together, while repairOpenIncidents restores the agreement over whole lists. The
 * Internet outage follows the same pattern with a runtime of its own.
 */
#include "engine/outage_rules.h"

#include "l10n/app_localizations.h"
#include <algorithm>

namespace {

LogEntry entry(qint64 atMs, LogType type, const QString& name = {}, const QString& target = {},
               qint64 durationSeconds = 0, std::optional<FailureReason> reason = std::nullopt) {
    LogEntry e;
    e.timestampMs = atMs;
    e.type = type;
    e.serviceName = name;
    e.target = target;
    e.durationSeconds = durationSeconds;
    e.reason = reason;
    return e;
}

// Unknown and checking count too: neither proves a recovery, so a repair keeps the incident open
// until a real result arrives.
bool mayStillBeDown(ServiceStatus status) {
    return status == ServiceStatus::down || status == ServiceStatus::networkDown ||
           status == ServiceStatus::unknown || status == ServiceStatus::checking;
}

} // namespace

const Incident* openIncidentOf(const ServiceRuntime& runtime, const QList<Incident>& incidents) {
    if (!runtime.openIncidentId)
        return nullptr;
    // The first incident with the id decides: if it has ended, the answer is null and the search
    // does not go on.
    for (const Incident& incident : incidents) {
        if (incident.id == *runtime.openIncidentId)
            return incident.isOpen() ? &incident : nullptr;
    }
    return nullptr;
}

// The pointer holds only until the list is next appended to or detached. A list without a match is
// not detached at all.
Incident* openIncidentOf(const ServiceRuntime& runtime, QList<Incident>& incidents) {
    const Incident* found = openIncidentOf(runtime, std::as_const(incidents));
    if (!found)
        return nullptr;
    // The position is taken before data() detaches a shared list and moves its buffer.
    const qsizetype position = found - std::as_const(incidents).constData();
    return incidents.data() + position;
}

OutageEvent applyServiceResult(QList<Incident>& incidents, const LogAppender& log,
                               ServiceStatus status, qint64 nowMs, ServiceStatus previous,
                               ServiceRuntime& runtime, const ServiceConfig& config) {
    // Overwritten before anything is decided, which is why the status before this result has to
    // come in as previous.
    runtime.status = status;
    // Looked up read-only: a list shared with a view is copied only when an incident ends, not
    // on every check of a service that stays down.
    const Incident* open = openIncidentOf(runtime, std::as_const(incidents));
    if (!open)
        runtime.openIncidentId.reset();

    switch (status) {
    case ServiceStatus::up: {
        // Either sign of an outage is enough. An open incident is ended even when networkDown or
        // unknown came in between; a previous down without an incident still logs a recovery, with
        // 0 seconds. Up after paused or unknown with nothing open stays silent.
        if (!open && previous != ServiceStatus::down)
            return OutageEvent::none;
        qint64 seconds = 0;
        if (open) {
            // The index is computed from the read-only pointer before the writable access, which
            // may detach the list. From here on only this reference is sure to point into the
            // caller's list, not the earlier pointer.
            Incident& ending = incidents[open - std::as_const(incidents).constData()];
            ending.endMs = nowMs;
            // Whole seconds, rounded down: a duration of 90500 ms is logged as 90.
            seconds = ending.duration(nowMs) / 1000;
        }
        runtime.openIncidentId.reset();
        runtime.alarmAcknowledged = false;
        log(entry(nowMs, LogType::serviceUp, config.name, config.target(), seconds));
        return OutageEvent::recovered;
    }
    case ServiceStatus::down: {
        // An incident left open is continued, not doubled: down, networkDown, down gives one
        // incident, because the networkDown case leaves openIncidentId alone.
        if (open || previous == ServiceStatus::down)
            return OutageEvent::ongoing;
        Incident incident;
        // Service id plus start time, so service "a" going down at 1000 gets "a-1000". Distinct
        // outages of one service need distinct milliseconds.
        incident.id = config.id + QLatin1Char('-') + QString::number(nowMs);
        incident.serviceId = config.id;
        incident.serviceName = config.name;
        incident.target = config.target();
        incident.startMs = nowMs;
        incident.kind = IncidentKind::service;
        // lastFailure is only read here, so the caller has to set it before the call for the
        // incident and the log entry to carry the right reason.
        incident.reason = runtime.lastFailure;
        incidents.append(incident);
        runtime.openIncidentId = incident.id;
        runtime.alarmAcknowledged = false;
        log(entry(nowMs, LogType::serviceDown, config.name, incident.target, 0,
                  runtime.lastFailure));
        return OutageEvent::started;
    }
    // Logged once on entering the state, not on each check. The incident is neither opened nor
    // ended, but estimatedEnd can later use this entry as the end of an outage.
    case ServiceStatus::networkDown:
        if (previous != ServiceStatus::networkDown)
            log(entry(nowMs, LogType::networkDown, config.name, config.target(), 0,
                      runtime.lastFailure));
        return OutageEvent::none;
    case ServiceStatus::unknown:
    case ServiceStatus::checking:
    case ServiceStatus::paused:
        return OutageEvent::none;
    }
    return OutageEvent::none;
}

bool closeIncidentOnPause(QList<Incident>& incidents, const LogAppender& log, qint64 nowMs,
                          ServiceRuntime& runtime, const ServiceConfig& config) {
    // Has to come before the reset below, since the lookup goes through openIncidentId. The
    // runtime is marked paused even when there is no incident to end.
    Incident* open = openIncidentOf(runtime, incidents);
    runtime.status = ServiceStatus::paused;
    runtime.openIncidentId.reset();
    runtime.alarmAcknowledged = false;
    if (!open)
        return false;
    open->endMs = nowMs;
    log(entry(nowMs, LogType::servicePaused, config.name, config.target(),
              open->duration(nowMs) / 1000));
    return true;
}

namespace outage {

qint64 estimatedEnd(const Incident& incident, const ServiceConfig* config,
                    const ServiceRuntime* runtime, const QList<LogEntry>& logs) {
    // The first match in list order decides. Entries are matched by target, and must be strictly
    // later than the start: for a start at 1000, a serviceUp at 900 is passed over and a
    // networkDown at 4000 gives 4000.
    for (const LogEntry& e : logs) {
        if (e.timestampMs > incident.startMs && e.target == incident.target &&
            (e.type == LogType::networkDown || e.type == LogType::serviceUp ||
             e.type == LogType::servicePaused))
            return e.timestampMs;
    }
    // A disabled service is no longer checked, so its last check is the latest moment at which
    // anything was known about it.
    if (config && !config->enabled && runtime && runtime->lastCheckMs &&
        *runtime->lastCheckMs > incident.startMs)
        return *runtime->lastCheckMs;
    // With no evidence the outage gets zero length rather than an invented one.
    return incident.startMs;
}

} // namespace outage

// Works in three steps: group the open service incidents, leave at most one open per service, then
// clear references that lead to no open incident. Internet incidents are not touched.
bool repairOpenIncidents(QList<Incident>& incidents, const QList<LogEntry>& logs,
                         QHash<QString, ServiceRuntime>& runtimes,
                         const QList<ServiceConfig>& services) {
    bool changed = false;

    // Open service incidents by service, groups in order of first appearance.
    QList<QString> order;
    // Indices, not pointers: they stay right if the list detaches on a write, and nothing is added
    // or removed during the repair.
    QHash<QString, QList<int>> groups;
    for (int i = 0; i < incidents.size(); ++i) {
        const Incident& incident = incidents[i];
        if (incident.kind != IncidentKind::service || !incident.isOpen())
            continue;
        auto it = groups.find(incident.serviceId);
        if (it == groups.end()) {
            order.append(incident.serviceId);
            it = groups.insert(incident.serviceId, {});
        }
        it->append(i);
    }

    // The last service with an id wins, as for a list searched from its end.
    QHash<QString, const ServiceConfig*> configs;
    if (!order.isEmpty()) {
        for (const ServiceConfig& config : services)
            configs.insert(config.id, &config);
    }

    for (const QString& serviceId : order) {
        QList<int> group = groups.value(serviceId);
        std::stable_sort(group.begin(), group.end(),
                         [&](int a, int b) { return incidents[a].startMs < incidents[b].startMs; });
        // Each incident but the latest ends where the next one starts: starts 100, 400 and 900
        // give ends 400 and 900, and only the last is still undecided.
        for (int k = 0; k + 1 < group.size(); ++k) {
            incidents[group[k]].endMs = incidents[group[k + 1]].startMs;
            changed = true;
        }
        Incident& last = incidents[group.last()];
        // Null when the service no longer exists; its incident is then ended by estimate below.
        const ServiceConfig* config = configs.value(serviceId, nullptr);
        auto runtimeIt = runtimes.find(serviceId);
        ServiceRuntime* runtime = runtimeIt == runtimes.end() ? nullptr : &*runtimeIt;

        if (config && config->enabled && runtime && mayStillBeDown(runtime->status)) {
            // The runtime may hold no id, or that of an incident just ended above; it has to point
            // to the survivor for the next up result to end it.
            if (runtime->openIncidentId != last.id) {
                runtime->openIncidentId = last.id;
                changed = true;
            }
            continue;
        }
        last.endMs = outage::estimatedEnd(last, config, runtime, logs);
        if (runtime && runtime->openIncidentId == last.id)
            runtime->openIncidentId.reset();
        changed = true;
    }

    // Runs last because the steps above may have ended incidents that runtimes still refer to. It
    // also covers runtimes whose service had no open incident at all.
    for (ServiceRuntime& runtime : runtimes) {
        if (runtime.openIncidentId && !openIncidentOf(runtime, incidents)) {
            runtime.openIncidentId.reset();
            changed = true;
        }
    }
    return changed;
}

namespace outage {

InternetVerdictOutcome applyInternetVerdict(QList<Incident>& incidents, InternetRuntime& runtime,
                                            const AppLocalizations& texts, const LogAppender& log,
                                            const AppSettings& settings,
                                            const InternetVerdict& verdict) {
    InternetVerdictOutcome outcome;
    // Set for degraded and unchanged verdicts too, although the outcome then reports no change.
    runtime.lastCheckMs = verdict.atMs;
    if (verdict.state == InternetState::degraded)
        return outcome; // an unstable link never changes the Internet status

    const InternetStatus next =
        verdict.state == InternetState::offline ? InternetStatus::offline : InternetStatus::online;
    if (next == runtime.status)
        return outcome;

    // The old start and status are kept before being overwritten: the start may be needed for the
    // duration, and only a move away from offline counts as a return. Reaching online from another
    // status logs and notifies nothing.
    const std::optional<qint64> previousSince = runtime.sinceMs;
    const InternetStatus old = runtime.status;
    runtime.status = next;
    runtime.sinceMs = verdict.atMs;
    outcome.statusChanged = true;
    // Either setting is enough for log entries; the status itself moves even with both off.
    const bool watched = settings.notifyNoInternet || settings.noInternetIncidents;

    if (next == InternetStatus::offline) {
        if (watched)
            log(entry(verdict.atMs, LogType::internetDown));
        if (settings.noInternetIncidents) {
            const Incident incident = Incident::internet(verdict.atMs);
            incidents.append(incident);
            runtime.openIncidentId = incident.id;
            outcome.incidentsChanged = true;
        }
        if (settings.notifyNoInternet) {
            // Remembered in the runtime so that "back" pairs with a "lost" already issued, even if
            // the setting is switched off during the outage.
            runtime.notified = true;
            outcome.notification = DesktopNotification{NotificationKind::internetLost,
                                                       QString::fromLatin1(kInternetServiceId),
                                                       texts.notifInternetLostTitle(),
                                                       texts.notifInternetLostBody(),
                                                       true,
                                                       {}};
        }
    } else if (old == InternetStatus::offline) {
        Incident* incident = nullptr;
        if (runtime.openIncidentId) {
            for (Incident& candidate : incidents) {
                if (candidate.id == *runtime.openIncidentId) {
                    incident = &candidate;
                    break;
                }
            }
        }
        qint64 durationMs = 0;
        if (incident) {
            incident->endMs = verdict.atMs;
            durationMs = incident->duration(verdict.atMs);
        } else {
            // No incident was recorded, so the time spent offline is used: offline since 10000 and
            // back at 75000 gives 65000 ms, logged as 65 seconds.
            durationMs = previousSince ? verdict.atMs - *previousSince : 0;
        }
        runtime.openIncidentId.reset();
        if (incident)
            outcome.incidentsChanged = true;
        if (watched)
            log(entry(verdict.atMs, LogType::internetUp, {}, {}, durationMs / 1000));
        if (runtime.notified) {
            runtime.notified = false;
            outcome.notification = DesktopNotification{NotificationKind::internetBack,
                                                       QString::fromLatin1(kInternetServiceId),
                                                       texts.notifInternetBackTitle(),
                                                       texts.notifInternetBackBody(),
                                                       true,
                                                       {}};
        }
    }
    return outcome;
}

} // namespace outage

// The sound follows the service's own setting, whereas the Internet notifications always pass
// true.
DesktopNotification serviceDownNotification(const AppLocalizations& texts,
                                            const ServiceConfig& config) {
    return {NotificationKind::serviceDown,
            config.id,
            texts.notifServiceDownTitle(config.displayName()),
            texts.notifServiceDownBody(config.target()),
            config.sound,
            {config.id}};
}

// Has the same key as the service's down notification, so both can be matched to one service.
DesktopNotification serviceBackNotification(const AppLocalizations& texts,
                                            const ServiceConfig& config) {
    return {NotificationKind::serviceBack,
            config.id,
            texts.notifServiceUpTitle(config.displayName()),
            texts.notifServiceUpBody(config.target()),
            config.sound,
            {config.id}};
}
