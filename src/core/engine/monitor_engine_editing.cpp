/*
 * Runs the alarms and applies the user's edits to the engine's in-memory state. An edit changes
 * state_, marks what the writer has to store, and ends with notifyChanged(), which tells the
 * listeners. Edits that a reload from the store would undo also go to recordDeferredEdit(), which
 * keeps them only while a background round runs, to be applied again later. serviceIndex_ and the
 * layout counters have to follow changes of position, since look-ups rely on them.
 */
#include "engine/monitor_engine.h"

#include "clock/clock.h"
#include "engine/alarm_repeater.h"
#include "engine/check_scheduler.h"
#include "engine/internet_watch.h"
#include "engine/service_order.h"
#include "engine/state_writer.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include <QSet>

// The alarms, and the operations through which the screens change the engine's state.

// --- Alarms ---

bool MonitorEngine::alarmActive(const QString& id) const {
    return alarms_->active(id);
}

// The flag keeps the alarm from coming back: ensureAlarm() and startMonitoring() pass over a
// service whose alarm was acknowledged, even while it is still down.
void MonitorEngine::acknowledgeAlarm(const QString& id) {
    recordDeferredEdit([this, id] { acknowledgeAlarm(id); });
    runtimeFor(id).alarmAcknowledged = true;
    alarms_->stop(id);
    storeRuntime(id);
    notifyChanged();
}

void MonitorEngine::fireDownAlarm(const ServiceConfig& config) {
    if (config.notify)
        show(serviceDownNotification(*texts_, config));
}

void MonitorEngine::startAlarmRepeat(const ServiceConfig& config) {
    if (alarms_->start(config)) {
        runtimeChanged(config.id);
        notifyChanged();
    }
}

void MonitorEngine::alarmTick(const QString& id) {
    const ServiceConfig* config = serviceById(id);
    const ServiceRuntime* runtime = findRuntime(id);
    // The conditions are checked again at each tick, so an edit made since the last one can end
    // the alarm here. settledStatus() is used because a running check shows as checking, which
    // would otherwise count as no longer down.
    if (config && config->enabled && config->notify && config->repeatAlarm && runtime &&
        !runtime->alarmAcknowledged && settledStatus(id) == ServiceStatus::down) {
        DesktopNotification repeat = serviceDownNotification(*texts_, *config);
        repeat.kind = NotificationKind::alarmRepeat;
        show(repeat);
        return;
    }
    alarms_->stop(id);
    runtimeChanged(id);
    notifyChanged();
}

void MonitorEngine::ensureAlarm(const ServiceConfig& config) {
    // startMonitoring() starts the alarms of services that are down once the background round is
    // over.
    if (deferring_)
        return;
    if (!alarms_->active(config.id) && !runtimeFor(config.id).alarmAcknowledged)
        startAlarmRepeat(config);
}

bool MonitorEngine::internetWatchActive() const {
    return internet_->active();
}

// --- Editing operations ---

void MonitorEngine::addService(const ServiceConfig& config) {
    state_.services.append(config);
    // With a duplicate id the index keeps pointing at the first service that has it.
    if (!serviceIndex_.contains(config.id))
        serviceIndex_.insert(config.id, state_.services.size() - 1);
    // A runtime already held under this id is replaced by a fresh one. An insertion may move the
    // others in memory, hence the raised runtimesLayout_.
    state_.runtimes.insert(config.id, ServiceRuntime{});
    ++runtimesLayout_;
    writer_->markServices();
    emit serviceAdded(config.id, int(state_.services.size() - 1));
    if (config.enabled)
        scheduleCheck(config.id, 0);
    notifyChanged();
}

void MonitorEngine::updateService(const ServiceConfig& config) {
    auto found = serviceIndex_.constFind(config.id);
    if (found == serviceIndex_.cend())
        return;
    recordDeferredEdit([this, config] { updateService(config); });
    const int position = *found;
    checks_->slot(config.id).editGeneration += 1;
    state_.services[position] = config;
    writer_->markServices();
    emit serviceEdited(config.id, position);
    runtimeChanged(config.id);
    // The scheduled check and the alarm belong to the old configuration; both end here and are
    // started again below if the new one calls for them.
    checks_->cancel(config.id);
    alarms_->stop(config.id);
    ServiceRuntime& runtime = runtimeFor(config.id);
    if (config.enabled) {
        if (settledStatus(config.id) == ServiceStatus::down)
            ensureAlarm(config);
        scheduleCheck(config.id, 0);
    } else {
        // Copied first, because closing the incident may clear the id in the runtime, and
        // storeIncident() still needs it.
        const std::optional<QString> openBefore = runtime.openIncidentId;
        const bool closed = closeIncidentOnPause(
            state_.incidents, [this](const LogEntry& entry) { appendLog(entry); }, clock_->nowMs(),
            runtime, config);
        if (closed && openBefore)
            storeIncident(*openBefore);
        storeRuntime(config.id);
    }
    notifyChanged();
}

void MonitorEngine::deleteService(const QString& id) {
    recordDeferredEdit([this, id] { deleteService(id); });
    // One at a time from the end, each told with its position as it was then.
    for (qsizetype i = state_.services.size() - 1; i >= 0; --i) {
        // Going backwards keeps the positions still to be visited valid. With the id at 1 and 3,
        // listeners hear 3 and then 1, and each number fits the list as it was just before that
        // removal.
        if (state_.services[i].id != id)
            continue;
        state_.services.removeAt(i);
        // Done before the signal, because listeners run synchronously and may look services up by
        // id.
        rebuildServiceIndex();
        emit serviceRemoved(id, int(i));
    }
    rebuildServiceIndex();
    checks_->cancel(id);
    dropCheckSlot(id);
    alarms_->stop(id);
    state_.runtimes.remove(id);
    ++runtimesLayout_;
    removeIncidentsIf([&](const Incident& incident) { return incident.serviceId == id; });
    writer_->markServices();
    storeRuntime(id);
    emit notificationWithdrawn(id);
    notifyChanged();
}

void MonitorEngine::reorderService(int oldIndex, int newIndex) {
    if (state_.settings.serviceSortMode != ServiceSortMode::manual || oldIndex == newIndex)
        return;
    // Positions out of range would corrupt the list; such a call changes nothing.
    if (oldIndex < 0 || oldIndex >= state_.services.size() || newIndex < 0 ||
        newIndex > state_.services.size())
        return;
    const ServiceConfig moved = state_.services.takeAt(oldIndex);
    // newIndex names a gap counted before the removal, from 0 to the list's size. Taking out an
    // earlier entry shifts that gap down by one: moving 1 to gap 3 inserts at 2, while moving 3 to
    // gap 0 inserts at 0.
    const int to = newIndex > oldIndex ? newIndex - 1 : newIndex;
    state_.services.insert(to, moved);
    rebuildServiceIndex();
    writer_->markServices();
    emit serviceMoved(oldIndex, to);
    notifyChanged();
}

QList<ServiceConfig> MonitorEngine::orderedServices() const {
    return ::orderedServices(state_.services, state_.incidents, state_.settings);
}

void MonitorEngine::clearIncidents(bool archived) {
    QSet<QString> removed;
    removeIncidentsIf([&](const Incident& incident) {
        // Open incidents have no end time, so they stay whichever group is cleared.
        const bool remove = incident.endMs.has_value() && incident.archived == archived;
        if (remove)
            removed.insert(incident.id);
        return remove;
    });
    // Again later: exactly the incidents the user saw go, not those the round ended meanwhile.
    recordDeferredEdit([this, removed] {
        removeIncidentsIf([&](const Incident& incident) { return removed.contains(incident.id); });
        pending_.incidents = true;
        notifyChanged();
    });
    pending_.incidents = true;
    notifyChanged();
}

void MonitorEngine::deleteIncident(const QString& id) {
    if (!incidentById(id))
        return;
    recordDeferredEdit([this, id] { deleteIncident(id); });
    removeIncidentsIf([&](const Incident& incident) { return incident.id == id; });
    for (auto it = state_.runtimes.begin(); it != state_.runtimes.end(); ++it) {
        // A runtime must not go on naming an incident that is gone, so the reference is cleared
        // and stored too. The Internet runtime below is treated the same way.
        if (it->openIncidentId == id) {
            it->openIncidentId.reset();
            storeRuntime(it.key());
        }
    }
    if (state_.internetRuntime.openIncidentId == id) {
        state_.internetRuntime.openIncidentId.reset();
        writer_->markInternetRuntime();
        pending_.internet = true;
    }
    notifyChanged();
}

void MonitorEngine::setIncidentArchived(const QString& id, bool archived) {
    Incident* incident = incidentById(id);
    if (!incident)
        return;
    if (archived && incident->isOpen())
        return; // an open incident cannot be archived
    recordDeferredEdit([this, id, archived] { setIncidentArchived(id, archived); });
    incident->archived = archived;
    storeIncident(id);
    notifyChanged();
}

void MonitorEngine::acknowledgeIncident(const QString& id) {
    Incident* incident = incidentById(id);
    if (!incident || incident->acknowledged)
        return;
    recordDeferredEdit([this, id] { acknowledgeIncident(id); });
    incident->acknowledged = true;
    storeIncident(id);
    notifyChanged();
}

void MonitorEngine::clearLogs() {
    // Recorded because a reload brings the stored log back; the replay empties it again.
    recordDeferredEdit([this] { clearLogs(); });
    state_.log.clear();
    writer_->markLogsCleared();
    pending_.log = true;
    notifyChanged();
}

void MonitorEngine::updateSettings(const AppSettings& settings) {
    state_.settings = settings;
    // The next check that needs the settings makes a new shared copy; a check still holding the
    // old one keeps it unchanged.
    settingsSnapshot_.reset();
    writer_->markSettings();
    pending_.settings = true;
    internet_->sync();
    notifyChanged();
}

void MonitorEngine::setLocale(const QLocale& locale) {
    setLocale(locale.name());
}

void MonitorEngine::setLocale(const QString& localeName) {
    const QString language = languageCodeOf(localeName);
    if (texts_ && texts_->localeName() == language)
        return; // called on every build of the home shell; keep the catalogue it has
    texts_ = lookupAppLocalizationsOrEnglish(localeName);
}
