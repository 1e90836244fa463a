/*
 * Runs the service checks and turns their results into runtime states, incidents, log entries and
 * notifications. The scheduler calls runCheck for a due slot; the coroutine marks the runtime as
 * checking, waits for the checker, applies the result through applyTransition and schedules the
 * next check. Changes gather in pending_ and in the writer until notifyChanged commits them and
 * emits the signals. Because edits and listeners can run while a check waits, the coroutine
 * compares generation counters and looks up its service and runtime again afterwards. Layout
 * counters tell when positions and pointers cached in a slot are out of date.
 */
#include "engine/monitor_engine.h"

#include "engine/alarm_repeater.h"
#include "engine/check_scheduler.h"
#include "engine/internet_watch.h"
#include "engine/notification_bursts.h"
#include "engine/service_order.h"
#include "engine/state_writer.h"

#include "clock/clock.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "probe/connectivity_monitor.h"
#include "probe/port_checker.h"
#include "storage/storage.h"
#include <QCoreApplication>
#include <algorithm>

namespace {

// appendLog drops the oldest entries beyond this many.
constexpr int kMaxLogEntries = 500;

// Intervals below one second reach the timers as one second.
qint64 intervalMs(int seconds) {
    return qint64(std::max(1, seconds)) * 1000;
}

} // namespace

// The parts are built from the members, not from the parameters already moved away, so store_,
// clock_ and checker_ must be declared before them.
MonitorEngine::MonitorEngine(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                             std::shared_ptr<PortChecker> checker, QObject* parent)
    : QObject(parent), store_(std::move(store)), storage_(std::make_unique<Storage>(store_)),
      clock_(std::move(clock)), checker_(std::move(checker)),
      monitor_(std::make_shared<ConnectivityMonitor>(clock_, checker_)),
      alive_(std::make_shared<bool>(true)), texts_(lookupAppLocalizationsOrEnglish("en")),
      writer_(std::make_unique<StateWriter>(store_, clock_, state_)) {
    // The checker's own bound becomes the capacity; without a checker it is 0, no bound. The Task
    // returned by runCheck is let go at once, and the coroutine runs on without it.
    checks_ = std::make_unique<CheckScheduler>(
        clock_, checker_ ? checker_->maxInFlight() : 0,
        [this](CheckSlot* slot) { auto check = runCheck(slot); },
        [this] { notifyPendingChanges(); });
    alarms_ = std::make_unique<AlarmRepeater>(clock_, [this](const QString& id) { alarmTick(id); });
    bursts_ = std::make_unique<NotificationBursts>(
        clock_, [this](const DesktopNotification& n) { emit notificationRequested(n); },
        [this](const QString& id) {
            const ServiceConfig* config = serviceById(id);
            return config ? config->displayName() : id;
        },
        [this]() -> const AppLocalizations& { return *texts_; });
    internet_ = std::make_unique<InternetWatch>(
        state_, *writer_, monitor_, clock_,
        InternetWatch::Owner{[this](const LogEntry& entry) { appendLog(entry); },
                             [this](const DesktopNotification& n) { show(n); },
                             [this] {
                                 // The watch does not say whether incidents changed too, so both
                                 // are announced; appendLog sets the log flag itself.
                                 pending_.internet = true;
                                 pending_.incidents = true;
                                 notifyChanged();
                             },
                             [this]() -> const AppLocalizations& { return *texts_; }});
    connect(writer_.get(), &StateWriter::storeErrorChanged, this,
            &MonitorEngine::storeErrorChanged);
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &MonitorEngine::flush);
    }
}

// A waiting check holds its own copy of alive_ and returns without touching the engine once that
// reads false.
MonitorEngine::~MonitorEngine() {
    *alive_ = false;
    // The parts go before the state they read; the writer writes what is pending as it goes.
    bursts_.reset();
    internet_.reset();
    alarms_.reset();
    checks_.reset();
    // Goes after internet_, which holds a reference to it.
    writer_.reset();
}

// For a service that still exists this does nothing; its slot stays for the next check.
void MonitorEngine::dropCheckSlot(const QString& id) {
    if (!serviceById(id))
        checks_->dropIfIdle(id);
}

bool MonitorEngine::checkInFlight(const QString& id) const {
    return checks_->inFlight(id);
}

int MonitorEngine::checksRunning() const {
    return checks_->running();
}

qsizetype MonitorEngine::checkSlotCount() const {
    return checks_->slotCount();
}

void MonitorEngine::scheduleCheck(const QString& id, qint64 delayMs) {
    checks_->schedule(id, delayMs);
}

// --- Check cycle ---

QCoro::Task<> MonitorEngine::runCheck(CheckSlot* slot) {
    if (deferring_)
        co_return;
    // A copy: dropping the slot of a deleted service below ends the slot's own.
    const QString id = slot->id;
    const ServiceConfig* found = serviceOf(*slot);
    if (!found || !found->enabled) {
        if (!found)
            dropCheckSlot(id); // queued before its service was deleted
        // Nothing is scheduled here, so the checks of a disabled service end with this one.
        co_return;
    }
    // A slot can come due again while its check still waits; this keeps it to one check at a time.
    if (slot->inFlight)
        co_return;
    // From here on the check counts towards the capacity: each return below comes after ended(),
    // except when the engine itself is gone.
    checks_->started(*slot);
    // Deleting the service may drop the slot from the scheduler meanwhile; this check keeps it.
    const std::shared_ptr<CheckSlot> hold = slot->shared_from_this();
    // What the check needs of the service and the settings as it started: an edit during the
    // check drops its result, so nothing else of the service is read before it ends.
    const QString host = found->host;
    const int port = found->port;
    // The shared copy stays alive and unchanged during the waits, even if the settings are edited
    // meanwhile.
    const std::shared_ptr<const AppSettings> settings = settingsSnapshot();
    // Both counters are compared after the wait: g shows a resume in between, e an edit of this
    // service.
    const quint64 g = resumeGeneration_;
    const quint64 e = slot->editGeneration;

    ServiceRuntime* known = runtimeOf(*slot);
    // This reference is used only before the first wait, since the hash may change during it.
    ServiceRuntime& runtime = known ? *known : runtimeFor(id);
    // A runtime still marked as checking names no settled status, so it counts as unknown.
    const ServiceStatus previous =
        runtime.status == ServiceStatus::checking ? ServiceStatus::unknown : runtime.status;
    // settledStatus reports this value while the runtime itself says checking.
    slot->before = previous;
    runtime.status = ServiceStatus::checking;
    // Told once for all the checks the scheduler starts in this turn (or, for a check that ends
    // at once, just before its result).
    runtimeChanged(*slot, slot->serviceIndex);

    const auto alive = alive_;
    const auto monitor = monitor_; // kept alive for the evaluation
    const auto checker = checker_;
    ServiceEvaluation evaluation;
    try {
        // The first attempt is made here rather than inside the monitor's evaluation: a service
        // that answers then costs no further coroutine.
        const CheckResult first = co_await checker->check(
            host, port, clampedConnectTimeoutMs(settings->connectTimeoutSeconds));
        // The monitor did not make this attempt itself, so it is told of the result.
        monitor->noteAttempt(host, first);
        if (first.ok)
            evaluation = ServiceEvaluation{ServiceStatus::up, first.latencyMs, std::nullopt};
        else
            evaluation =
                co_await monitor->evaluateAfterFirstAttempt(host, port, *settings, first.reason);
    } catch (...) {
        // An error says nothing about the service: the status from before the check is kept,
        // without a latency.
        evaluation = ServiceEvaluation{previous, std::nullopt, std::nullopt};
    }
    // Must come before any use of a member: the engine may have been destroyed during the wait.
    if (!*alive)
        co_return;
    notifyPendingChanges(); // the start of a check that ended without waiting
    // Done ahead of the exits below, so the capacity is given back whatever becomes of the result.
    checks_->ended(*slot);

    if (resumeGeneration_ != g) { // a resume reloaded everything meanwhile
        slot->before.reset();
        // If the service is gone after the reload, the check queued here finds that out and drops
        // the slot.
        if (!deferring_)
            scheduleCheck(id, 0);
        dropCheckSlot(id);
        co_return;
    }

    if (slot->editGeneration != e) { // edited meanwhile: drop the result, check again
        const ServiceStatus restored = slot->before.value_or(ServiceStatus::unknown);
        slot->before.reset();
        ServiceRuntime* edited = runtimeOf(*slot);
        // Only a status still at checking is put back; one set by someone else during the check
        // stands.
        if (edited && edited->status == ServiceStatus::checking) {
            edited->status = restored;
            runtimeChanged(*slot);
        }
        const ServiceConfig* now = serviceById(id);
        if (now && now->enabled && !deferring_)
            scheduleCheck(id, 0);
        dropCheckSlot(id);
        notifyChanged();
        co_return;
    }

    // A runtime removed meanwhile (the service was deleted) is not brought back: the late result
    // of a deleted service changes nothing but the Internet status.
    const qint64 nowMs = clock_->nowMs();
    const auto noteCheck = [&](ServiceRuntime& target) {
        target.lastCheckMs = nowMs;
        target.latencyMs = evaluation.latencyMs;
        target.lastFailure = evaluation.failure;
    };
    if (ServiceRuntime* ended = runtimeOf(*slot))
        noteCheck(*ended);
    // The check's time and latency are already noted, so listeners called from here see them.
    if (evaluation.verdict)
        internet_->applyVerdict(evaluation.verdict); // listeners may change anything meanwhile

    // Looked up again, because a listener may have moved, changed or deleted the service.
    const ServiceConfig* current = serviceOf(*slot);
    if (!current || !current->enabled) {
        slot->before.reset();
        dropCheckSlot(id);
        co_return;
    }
    const int intervalSeconds = current->intervalSeconds; // as before any listener ran
    ServiceRuntime* target = runtimeOf(*slot);
    // The service exists but its runtime does not: the new one gets the same notes the old one
    // would have had.
    if (!target) {
        target = &runtimeFor(id);
        noteCheck(*target);
    }
    applyTransition(*current, *target, previous, evaluation.status, *slot);
    slot->before.reset();
    // Up with an interval of 60 waits 60000 ms; any other status waits the down retry interval,
    // where 0 still gives 1000 ms. The hold above keeps the slot readable even if it was dropped.
    if (!slot->dropped) // a listener may have deleted the service meanwhile
        checks_->schedule(*slot, evaluation.status == ServiceStatus::up
                                     ? intervalMs(intervalSeconds)
                                     : intervalMs(state_.settings.downRetryIntervalSeconds));
    notifyChanged();
}

void MonitorEngine::applyTransition(const ServiceConfig& config, ServiceRuntime& runtime,
                                    ServiceStatus previous, ServiceStatus status, CheckSlot& slot) {
    // Taken before the result is applied, as the runtime may no longer name the incident after a
    // recovery.
    const std::optional<QString> openBefore = runtime.openIncidentId;
    const OutageEvent event = applyServiceResult(
        state_.incidents, [this](const LogEntry& entry) { appendLog(entry); }, status,
        clock_->nowMs(), previous, runtime, config);
    // Stored even when no event follows, since each check changes the runtime. The position is
    // current: runCheck has just called serviceOf.
    storeRuntime(slot, slot.serviceIndex);
    if (event == OutageEvent::none) // the usual case: no alarm, no notification
        return;
    // The incident that started or ended.
    if (event == OutageEvent::started && runtime.openIncidentId)
        storeIncident(*runtime.openIncidentId);
    else if (event == OutageEvent::recovered && openBefore)
        storeIncident(*openBefore);
    // The runtime reference is not used past this point: listeners may add runtimes. They may
    // also edit or delete services, so the alarms work on a copy of the service.
    applyOutageEvent(ServiceConfig(config), event);
}

void MonitorEngine::applyOutageEvent(const ServiceConfig& config, OutageEvent event) {
    switch (event) {
    case OutageEvent::started:
        fireDownAlarm(config);
        startAlarmRepeat(config);
        break;
    case OutageEvent::ongoing:
        ensureAlarm(config);
        break;
    case OutageEvent::recovered:
        // Stopped whatever notify says now, as the alarm may have started before the setting was
        // changed.
        alarms_->stop(config.id);
        if (config.notify)
            show(serviceBackNotification(*texts_, config));
        break;
    case OutageEvent::none:
        break;
    }
}

void MonitorEngine::appendLog(const LogEntry& entry) {
    state_.log.append(entry);
    // With 501 entries, one is removed from the front, where the oldest stands.
    if (state_.log.size() > kMaxLogEntries)
        state_.log.remove(0, state_.log.size() - kMaxLogEntries);
    writer_->markLogAppended(entry);
    pending_.log = true;
}

ServiceRuntime& MonitorEngine::runtimeFor(const QString& id) {
    auto it = state_.runtimes.find(id);
    if (it == state_.runtimes.end()) {
        it = state_.runtimes.insert(id, ServiceRuntime{});
        // An insertion may move the values of the hash, so the pointers cached in slots must be
        // looked up anew. For the same reason the returned reference holds only until the hash
        // changes again.
        ++runtimesLayout_;
    }
    return *it;
}

ServiceRuntime* MonitorEngine::runtimeOf(CheckSlot& slot) {
    if (slot.runtimeLayout != runtimesLayout_) {
        auto it = state_.runtimes.find(slot.id);
        // A missing runtime is cached as null too, so each insertion or removal has to raise
        // runtimesLayout_, or the slot would keep the old answer.
        slot.runtime = it == state_.runtimes.end() ? nullptr : &*it;
        slot.runtimeLayout = runtimesLayout_;
    }
    return slot.runtime;
}

const ServiceRuntime* MonitorEngine::findRuntime(const QString& id) const {
    auto it = state_.runtimes.constFind(id);
    return it == state_.runtimes.cend() ? nullptr : &*it;
}

const ServiceConfig* MonitorEngine::serviceOf(CheckSlot& slot) const {
    // Needs both an unchanged layout and an index in range; otherwise the service is looked up by
    // id and the result cached.
    if (slot.serviceLayout == servicesLayout_ && slot.serviceIndex >= 0 &&
        slot.serviceIndex < state_.services.size())
        return &state_.services[slot.serviceIndex];
    const ServiceConfig* found = serviceById(slot.id);
    // The list is contiguous, so the pointer difference is the position. With -1 the shortcut
    // above fails and the next call looks again.
    slot.serviceIndex = found ? found - state_.services.constData() : -1;
    slot.serviceLayout = servicesLayout_;
    return found;
}

std::shared_ptr<const AppSettings> MonitorEngine::settingsSnapshot() {
    // One copy serves all checks until it is reset. Whoever changes the settings must reset it, or
    // later checks would start with the old values.
    if (!settingsSnapshot_)
        settingsSnapshot_ = std::make_shared<const AppSettings>(state_.settings);
    return settingsSnapshot_;
}

const ServiceConfig* MonitorEngine::serviceById(const QString& id) const {
    auto it = serviceIndex_.constFind(id);
    return it == serviceIndex_.cend() ? nullptr : &state_.services[*it];
}

Incident* MonitorEngine::incidentById(const QString& id) {
    // A linear search; the pointer returned is valid only until the list of incidents changes.
    for (Incident& incident : state_.incidents) {
        if (incident.id == id)
            return &incident;
    }
    return nullptr;
}

// While a check of a service that was up runs, this gives up, not checking. Checking itself comes
// back only if no earlier status is remembered.
ServiceStatus MonitorEngine::settledStatus(const QString& id) const {
    const ServiceRuntime* runtime = findRuntime(id);
    const ServiceStatus status = runtime ? runtime->status : ServiceStatus::unknown;
    if (status == ServiceStatus::checking) {
        const CheckSlot* slot = checks_->find(id);
        if (slot && slot->before)
            return *slot->before;
    }
    return status;
}

// --- Listeners and notifications ---

void MonitorEngine::notifyChanged() {
    writer_->commit(); // what the operation changed is stored before the views hear of it
    // Emptied before the first signal: what listeners change gathers in a new set, and a nested
    // call does not tell the same changes twice.
    const PendingChanges changes = std::exchange(pending_, PendingChanges{});
    // Makes the mark in each slot out of date, so its next change is listed again.
    ++pendingBatch_;
    if (changes.servicesReset)
        emit servicesReset();
    for (const PendingChanges::Runtime& runtime : changes.runtimes) {
        // A listener may have changed the services since the entry was made; then the position is
        // looked up by id, and -1 means the service is gone.
        const qsizetype position = runtime.layout == servicesLayout_ && runtime.position >= 0
                                       ? runtime.position
                                       : serviceIndex_.value(runtime.id, -1);
        if (position >= 0) // a deleted service's late check has nobody to tell
            emit serviceRuntimeChanged(runtime.id, int(position));
    }
    if (changes.incidents)
        emit incidentsChanged();
    if (changes.log)
        emit logChanged();
    if (changes.settings)
        emit settingsChanged();
    if (changes.internet)
        emit internetRuntimeChanged();
    // Sent on each call, even if nothing was pending; notifyPendingChanges avoids that.
    emit changed();
}

void MonitorEngine::notifyPendingChanges() {
    const PendingChanges& p = pending_;
    if (!p.runtimes.isEmpty() || p.servicesReset || p.incidents || p.log || p.settings ||
        p.internet)
        notifyChanged();
}

void MonitorEngine::runtimeChanged(const QString& id) {
    // With a slot, its batch mark answers at once whether the service is already listed; only
    // services without one need the search below.
    if (CheckSlot* slot = checks_->find(id)) {
        runtimeChanged(*slot);
        return;
    }
    // With fewer than 8 entries a scan finds duplicates. Once 8 are listed, the next call fills
    // the set with their ids, and the set answers from then on.
    constexpr qsizetype kShortList = 8;
    QList<PendingChanges::Runtime>& changed = pending_.runtimes;
    if (changed.size() < kShortList) {
        for (const PendingChanges::Runtime& runtime : std::as_const(changed)) {
            if (runtime.id == id)
                return;
        }
    } else {
        QSet<QString>& set = pending_.runtimeSet;
        if (set.isEmpty()) {
            for (const PendingChanges::Runtime& runtime : std::as_const(changed))
                set.insert(runtime.id);
        }
        if (set.contains(id))
            return;
        set.insert(id);
    }
    // Position -1 makes notifyChanged look the service up by id.
    changed.append({id, -1, servicesLayout_});
}

void MonitorEngine::runtimeChanged(CheckSlot& slot, qsizetype position) {
    if (slot.toldBatch == pendingBatch_)
        return;
    slot.toldBatch = pendingBatch_;
    pending_.runtimes.append({slot.id, position, servicesLayout_});
}

void MonitorEngine::storeRuntime(const QString& id) {
    if (CheckSlot* slot = checks_->find(id)) {
        storeRuntime(*slot);
        return;
    }
    writer_->markRuntime(id);
    runtimeChanged(id);
}

void MonitorEngine::storeRuntime(CheckSlot& slot, qsizetype position) {
    // Storing and telling have separate batches, so a runtime already marked for writing may still
    // have to be told, and the other way round.
    if (slot.storedBatch != writer_->runtimesBatch()) {
        writer_->markRuntime(slot.id);
        // Read again after marking, so that the slot holds the number valid then.
        slot.storedBatch = writer_->runtimesBatch();
    }
    runtimeChanged(slot, position);
}

void MonitorEngine::storeIncident(const QString& id) {
    writer_->markIncident(id);
    pending_.incidents = true;
}

// The writer learns of a removal through the marked id. The predicate must not change the list,
// which is being walked here.
void MonitorEngine::removeIncidentsIf(const std::function<bool(const Incident&)>& remove) {
    state_.incidents.removeIf([&](const Incident& incident) {
        if (!remove(incident))
            return false;
        storeIncident(incident.id);
        return true;
    });
}

void MonitorEngine::rebuildServiceIndex() {
    // Makes the positions cached in slots and pending changes out of date. Needed after each
    // change to the order or number of services, since serviceById reads the list through this
    // index.
    ++servicesLayout_;
    serviceIndex_.clear();
    serviceIndex_.reserve(state_.services.size());
    for (int i = 0; i < state_.services.size(); ++i) {
        // The first of several services with the same id wins: with a, b, a the index holds a at 0
        // and b at 1.
        if (!serviceIndex_.contains(state_.services[i].id))
            serviceIndex_.insert(state_.services[i].id, i);
    }
}

// The request reaches the views as notificationRequested, emitted by the callback given to
// bursts_.
void MonitorEngine::show(const DesktopNotification& notification) {
    bursts_->request(notification); // nothing waits for it
}

// --- Persistence ---

void MonitorEngine::flush() {
    // Also runs on aboutToQuit, connected in the constructor when an application object exists.
    writer_->flush();
}
