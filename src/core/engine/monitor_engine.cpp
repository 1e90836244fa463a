#include "engine/monitor_engine.h"

#include "engine/state_writer.h"

#include "clock/clock.h"
#include "clock/sleep.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "probe/connectivity_monitor.h"
#include "probe/port_checker.h"
#include "storage/storage.h"
#include "storage/tolerant_loader.h"
#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxLogEntries = 500;
constexpr qint64 kResumePollMs = 500;
constexpr qint64 kInternetWatchMs = 30'000;
constexpr int kMinAlarmPeriodSeconds = 5;
constexpr int kMinWatchOfflineSeconds = 5;

// Intervals below one second reach the timers as one second.
qint64 intervalMs(int seconds) {
    return qint64(std::max(1, seconds)) * 1000;
}

} // namespace

MonitorEngine::MonitorEngine(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                             std::shared_ptr<PortChecker> checker, QObject* parent)
    : QObject(parent), store_(std::move(store)), storage_(std::make_unique<Storage>(store_)),
      clock_(std::move(clock)), checker_(std::move(checker)),
      monitor_(std::make_shared<ConnectivityMonitor>(clock_, checker_)),
      alive_(std::make_shared<bool>(true)), texts_(lookupAppLocalizationsOrEnglish("en")),
      writer_(std::make_unique<StateWriter>(store_, clock_, state_)) {
    checkCapacity_ = checker_ ? checker_->maxInFlight() : 0;
    internetTimer_ = clock_->createTimer();
    checkTimer_ = clock_->createTimer();
    connect(writer_.get(), &StateWriter::storeErrorChanged, this,
            &MonitorEngine::storeErrorChanged);
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &MonitorEngine::flush);
    }
}

MonitorEngine::~MonitorEngine() {
    *alive_ = false;
    // The writer writes what is pending as it goes, before the state it reads.
    writer_.reset();
}

// --- Start-up ---

void MonitorEngine::init() {
    if (initialised_)
        return;
    initialised_ = true;

    LoadReport report;
    const qint64 now = clock_->nowMs();
    try {
        state_.services = loadServicesTolerant(*storage_, now, report);
    } catch (const std::exception& e) {
        report.problems.append(QString::fromUtf8(e.what()));
    }
    try {
        state_.settings = loadSettingsTolerant(*storage_, now, report);
        settingsSnapshot_.reset();
    } catch (const std::exception& e) {
        report.problems.append(QString::fromUtf8(e.what()));
    }
    unreadableBackups_.append(report.problems);
    _rebuildServiceIndex();

    if (_backgroundRoundRunning()) {
        _loadMonitoringState(false);
        _setDeferring(true);
        _notify();
        auto resume = resumeFromBackground();
        return;
    }
    _loadMonitoringState();
    _logMonitoringStarted();
    _startMonitoring();
    _notify();
}

bool MonitorEngine::_backgroundRoundRunning() {
    try {
        return storage_->backgroundRoundRunning(clock_->nowMs());
    } catch (const std::exception&) {
        return false; // an unreadable marker counts as no round
    }
}

void MonitorEngine::_loadMonitoringState(bool persistRepairs) {
    writer_->flush(); // a pending runtime change would otherwise be replaced by the stored one
    LoadReport report;
    const qint64 now = clock_->nowMs();
    QHash<QString, ServiceRuntime> stored;
    // Store errors (as opposed to unreadable text) leave that part empty; start-up never stops.
    try {
        state_.incidents = loadIncidentsTolerant(*storage_, now, report);
    } catch (const std::exception& e) {
        state_.incidents.clear();
        report.problems.append(QString::fromUtf8(e.what()));
    }
    try {
        state_.log = loadLogsTolerant(*storage_, now, report);
    } catch (const std::exception& e) {
        state_.log.clear();
        report.problems.append(QString::fromUtf8(e.what()));
    }
    try {
        state_.internetRuntime = loadInternetRuntimeTolerant(*storage_, now, report);
    } catch (const std::exception& e) {
        state_.internetRuntime = InternetRuntime{};
        report.problems.append(QString::fromUtf8(e.what()));
    }
    try {
        stored = loadStatusesTolerant(*storage_, now, report);
    } catch (const std::exception& e) {
        report.problems.append(QString::fromUtf8(e.what()));
    }
    for (const QString& problem : std::as_const(report.problems)) {
        if (!unreadableBackups_.contains(problem))
            unreadableBackups_.append(problem);
    }

    // What is in memory now is what is stored: nothing is waiting to be written.
    writer_->discardPendingRuntimes();
    state_.runtimes.clear();
    state_.runtimes.reserve(state_.services.size());
    for (const ServiceConfig& config : std::as_const(state_.services)) {
        ServiceRuntime runtime = stored.value(config.id);
        if (runtime.status == ServiceStatus::checking)
            runtime.status = ServiceStatus::unknown; // the process ended during a check
        state_.runtimes.insert(config.id, runtime);
    }

    const bool changed =
        repairOpenIncidents(state_.incidents, state_.log, state_.runtimes, state_.services);
    if (changed && persistRepairs) {
        writer_->markAllIncidents();
        writer_->markAllRuntimes();
        writer_->commit();
    }
}

void MonitorEngine::_logMonitoringStarted() {
    if (startLogged_)
        return;
    startLogged_ = true;
    LogEntry entry;
    entry.timestampMs = clock_->nowMs();
    entry.type = LogType::monitoringStarted;
    _log(entry);
}

void MonitorEngine::_startMonitoring() {
    for (int i = 0; i < state_.services.size(); ++i) {
        const ServiceConfig config = state_.services[i];
        if (!config.enabled)
            continue;
        _scheduleCheck(config.id, 0);
        const ServiceRuntime& runtime = runtimeFor(config.id);
        if (runtime.status == ServiceStatus::down && !deferring_ &&
            !alarmTimers_.contains(config.id) && !runtime.alarmAcknowledged)
            _startAlarmRepeat(config);
    }
    _syncInternetWatch();
}

QCoro::Task<> MonitorEngine::resumeFromBackground() {
    if (!deferring_)
        co_return;
    const auto alive = alive_;
    const quint64 g = ++resumeGeneration_;
    try {
        storage_->reload();
        if (resumeGeneration_ != g)
            co_return;
        if (_backgroundRoundRunning()) {
            _loadMonitoringState(false);
            if (resumeGeneration_ != g)
                co_return;
            _notify(); // show what the background round has found so far
            do {
                co_await sleepFor(*clock_, kResumePollMs);
                if (!*alive || resumeGeneration_ != g)
                    co_return;
                storage_->reload();
                if (resumeGeneration_ != g)
                    co_return;
            } while (_backgroundRoundRunning());
        }
        _loadMonitoringState();
    } catch (...) {
        // Whatever failed, monitoring starts with the state held now.
    }
    if (!*alive || resumeGeneration_ != g)
        co_return;
    _setDeferring(false);
    _logMonitoringStarted();
    _startMonitoring();
    _notify();
}

// --- Check cycle ---

struct MonitorEngine::CheckSlot : std::enable_shared_from_this<MonitorEngine::CheckSlot> {
    QString id;
    bool dropped = false; // removed from checkSlots_: its service was deleted
    bool queued = false;  // a next check is pending in the check queue
    std::multimap<qint64, CheckSlot*>::iterator queuedAt;
    // The queue node of the check that ran last, reused for the next one: rescheduling then
    // costs no allocation.
    std::multimap<qint64, CheckSlot*>::node_type spare;
    bool inFlight = false;               // a check runs
    std::optional<ServiceStatus> before; // status shown before the running check
    quint64 editGeneration = 0;          // raised by each updateService
    // Where its service was found last, valid while servicesLayout_ is unchanged: saves a
    // hash lookup per check.
    qsizetype serviceIndex = -1;
    quint64 serviceLayout = 0;
};

MonitorEngine::CheckSlot& MonitorEngine::_checkSlot(const QString& id) {
    std::shared_ptr<CheckSlot>& slot = checkSlots_[id];
    if (!slot) {
        slot = std::make_shared<CheckSlot>();
        slot->id = id;
    }
    return *slot;
}

const MonitorEngine::CheckSlot* MonitorEngine::_findCheckSlot(const QString& id) const {
    auto it = checkSlots_.constFind(id);
    return it == checkSlots_.cend() ? nullptr : it->get();
}

// The state of a deleted service goes once nothing is pending or running for it.
void MonitorEngine::_dropCheckSlot(const QString& id) {
    auto it = checkSlots_.find(id);
    if (it == checkSlots_.end() || (*it)->inFlight || (*it)->queued || _serviceById(id))
        return;
    (*it)->dropped = true;
    checkSlots_.erase(it);
}

bool MonitorEngine::checkInFlight(const QString& id) const {
    const CheckSlot* slot = _findCheckSlot(id);
    return slot && slot->inFlight;
}

qint64 MonitorEngine::_steadyMs() const {
    return clock_->steadyNs() / 1'000'000;
}

void MonitorEngine::_scheduleCheck(const QString& id, qint64 delayMs) {
    _scheduleCheck(_checkSlot(id), id, delayMs);
}

// Every service has its own pending check, but all of them wait in one queue behind one clock
// timer: a platform timer per service would cost the timer list an insertion and a removal per
// check, which grows with the number of services. Equal due times keep their scheduling order.
void MonitorEngine::_scheduleCheck(CheckSlot& slot, const QString&, qint64 delayMs) {
    const qint64 due = _steadyMs() + std::max<qint64>(0, delayMs);
    if (slot.queued)
        slot.spare = checkQueue_.extract(slot.queuedAt);
    if (slot.spare) { // goes after the equal due times, as a new entry would
        slot.spare.key() = due;
        slot.queuedAt = checkQueue_.insert(std::move(slot.spare));
    } else {
        slot.queuedAt = checkQueue_.emplace(due, &slot);
    }
    slot.queued = true;
    _armCheckTimer();
}

void MonitorEngine::_cancelCheckTimer(const QString& id) {
    auto it = checkSlots_.find(id);
    if (it == checkSlots_.end() || !(*it)->queued)
        return;
    checkQueue_.erase((*it)->queuedAt);
    (*it)->queued = false;
    _armCheckTimer();
}

void MonitorEngine::_armCheckTimer() {
    if (runningDueChecks_)
        return; // armed once the due checks have been started
    // At capacity, the end of a running check arms it again.
    if (checkQueue_.empty() || _atCheckCapacity()) {
        checkTimer_->stop();
        checkTimerDue_.reset();
        return;
    }
    const qint64 due = checkQueue_.begin()->first;
    if (checkTimerDue_ == due && checkTimer_->isActive())
        return;
    checkTimerDue_ = due;
    checkTimer_->start(std::max<qint64>(0, due - _steadyMs()), false, [this] { _runDueChecks(); });
}

void MonitorEngine::_runDueChecks() {
    checkTimerDue_.reset();
    runningDueChecks_ = true;
    // Checks started here may schedule or cancel others; the queue is read afresh each time.
    while (!checkQueue_.empty() && checkQueue_.begin()->first <= _steadyMs() &&
           !_atCheckCapacity()) {
        CheckSlot* slot = checkQueue_.begin()->second;
        slot->spare = checkQueue_.extract(checkQueue_.begin());
        slot->queued = false;
        auto check = _runCheck(slot);
    }
    runningDueChecks_ = false;
    _armCheckTimer();
}

QCoro::Task<> MonitorEngine::_runCheck(CheckSlot* slot) {
    if (deferring_)
        co_return;
    // A copy: dropping the slot of a deleted service below ends the slot's own.
    const QString id = slot->id;
    const ServiceConfig* found = _serviceOf(*slot);
    if (!found || !found->enabled) {
        if (!found)
            _dropCheckSlot(id); // queued before its service was deleted
        co_return;
    }
    if (slot->inFlight)
        co_return;
    slot->inFlight = true;
    ++checksRunning_;
    // Deleting the service may drop the slot from checkSlots_ meanwhile; this check keeps it.
    const std::shared_ptr<CheckSlot> hold = slot->shared_from_this();
    // What the check needs of the service and the settings as it started: an edit during the
    // check drops its result, so nothing else of the service is read before it ends.
    const QString host = found->host;
    const int port = found->port;
    const std::shared_ptr<const AppSettings> settings = _settingsSnapshot();
    const quint64 g = resumeGeneration_;
    const quint64 e = slot->editGeneration;

    ServiceRuntime& runtime = runtimeFor(id);
    const ServiceStatus previous =
        runtime.status == ServiceStatus::checking ? ServiceStatus::unknown : runtime.status;
    slot->before = previous;
    runtime.status = ServiceStatus::checking;
    _notify();

    const auto alive = alive_;
    const auto monitor = monitor_; // kept alive for the evaluation
    const auto checker = checker_;
    ServiceEvaluation evaluation;
    try {
        // The first attempt is made here rather than inside the monitor's evaluation: a service
        // that answers then costs no further coroutine.
        const CheckResult first = co_await checker->check(
            host, port, clampedConnectTimeoutMs(settings->connectTimeoutSeconds));
        monitor->noteAttempt(host, first);
        if (first.ok)
            evaluation = ServiceEvaluation{ServiceStatus::up, first.latencyMs, std::nullopt};
        else
            evaluation = co_await monitor->evaluateAfterFirstAttempt(host, port, *settings);
    } catch (...) {
        evaluation = ServiceEvaluation{previous, std::nullopt, std::nullopt};
    }
    if (!*alive)
        co_return;
    slot->inFlight = false;
    const bool wasFull = _atCheckCapacity();
    --checksRunning_;
    if (wasFull)
        _armCheckTimer(); // due checks may be waiting: they start once this check has ended

    if (resumeGeneration_ != g) { // a resume reloaded everything meanwhile
        slot->before.reset();
        if (!deferring_)
            _scheduleCheck(id, 0);
        _dropCheckSlot(id);
        co_return;
    }

    if (slot->editGeneration != e) { // edited meanwhile: drop the result, check again
        const ServiceStatus restored = slot->before.value_or(ServiceStatus::unknown);
        slot->before.reset();
        auto it = state_.runtimes.find(id);
        if (it != state_.runtimes.end() && it->status == ServiceStatus::checking)
            it->status = restored;
        const ServiceConfig* now = _serviceById(id);
        if (now && now->enabled && !deferring_)
            _scheduleCheck(id, 0);
        _dropCheckSlot(id);
        _notify();
        co_return;
    }

    // A runtime removed meanwhile (the service was deleted) is not brought back: the late result
    // of a deleted service changes nothing but the Internet status.
    const qint64 nowMs = clock_->nowMs();
    auto it = state_.runtimes.find(id);
    if (it != state_.runtimes.end()) {
        it->lastCheckMs = nowMs;
        it->latencyMs = evaluation.latencyMs;
    }
    if (evaluation.verdict) {
        _applyInternetVerdict(evaluation.verdict);
        it = state_.runtimes.find(id); // listeners may have changed the map meanwhile
    }

    const ServiceConfig* current = _serviceOf(*slot);
    if (!current || !current->enabled) {
        slot->before.reset();
        _dropCheckSlot(id);
        co_return;
    }
    const int intervalSeconds = current->intervalSeconds; // as before any listener ran
    if (it == state_.runtimes.end()) {
        it = state_.runtimes.insert(id, ServiceRuntime{});
        it->lastCheckMs = nowMs;
        it->latencyMs = evaluation.latencyMs;
    }
    ServiceRuntime& target = *it;
    _applyTransition(*current, target, previous, evaluation.status);
    slot->before.reset();
    if (!slot->dropped) // a listener may have deleted the service meanwhile
        _scheduleCheck(*slot, id,
                       evaluation.status == ServiceStatus::up
                           ? intervalMs(intervalSeconds)
                           : intervalMs(state_.settings.downRetryIntervalSeconds));
    _notify();
}

void MonitorEngine::_applyTransition(const ServiceConfig& config, ServiceRuntime& runtime,
                                     ServiceStatus previous, ServiceStatus status) {
    const std::optional<QString> openBefore = runtime.openIncidentId;
    const OutageEvent event = applyServiceResult(
        state_.incidents, [this](const LogEntry& entry) { _log(entry); }, status, clock_->nowMs(),
        previous, runtime, config);
    writer_->markRuntime(config.id);
    if (event == OutageEvent::none) // the usual case: no alarm, no notification
        return;
    // The incident that started or ended.
    if (event == OutageEvent::started && runtime.openIncidentId)
        writer_->markIncident(*runtime.openIncidentId);
    else if (event == OutageEvent::recovered && openBefore)
        writer_->markIncident(*openBefore);
    // The runtime reference is not used past this point: listeners may add runtimes. They may
    // also edit or delete services, so the alarms work on a copy of the service.
    _applyOutageEvent(ServiceConfig(config), event);
}

void MonitorEngine::_applyOutageEvent(const ServiceConfig& config, OutageEvent event) {
    switch (event) {
    case OutageEvent::started:
        _fireDownAlarm(config);
        _startAlarmRepeat(config);
        break;
    case OutageEvent::ongoing:
        _ensureAlarm(config);
        break;
    case OutageEvent::recovered:
        _stopAlarm(config.id);
        if (config.notify)
            _show(serviceBackNotification(*texts_, config));
        break;
    case OutageEvent::none:
        break;
    }
}

void MonitorEngine::_log(const LogEntry& entry) {
    state_.log.append(entry);
    if (state_.log.size() > kMaxLogEntries)
        state_.log.remove(0, state_.log.size() - kMaxLogEntries);
    writer_->markLogAppended(entry);
}

ServiceRuntime& MonitorEngine::runtimeFor(const QString& id) {
    auto it = state_.runtimes.find(id);
    if (it == state_.runtimes.end())
        it = state_.runtimes.insert(id, ServiceRuntime{});
    return *it;
}

const ServiceRuntime* MonitorEngine::findRuntime(const QString& id) const {
    auto it = state_.runtimes.constFind(id);
    return it == state_.runtimes.cend() ? nullptr : &*it;
}

const ServiceConfig* MonitorEngine::serviceById(const QString& id) const {
    return _serviceById(id);
}

const ServiceConfig* MonitorEngine::_serviceOf(CheckSlot& slot) const {
    if (slot.serviceLayout == servicesLayout_ && slot.serviceIndex >= 0 &&
        slot.serviceIndex < state_.services.size())
        return &state_.services[slot.serviceIndex];
    const ServiceConfig* found = _serviceById(slot.id);
    slot.serviceIndex = found ? found - state_.services.constData() : -1;
    slot.serviceLayout = servicesLayout_;
    return found;
}

std::shared_ptr<const AppSettings> MonitorEngine::_settingsSnapshot() {
    if (!settingsSnapshot_)
        settingsSnapshot_ = std::make_shared<const AppSettings>(state_.settings);
    return settingsSnapshot_;
}

const ServiceConfig* MonitorEngine::_serviceById(const QString& id) const {
    auto it = serviceIndex_.constFind(id);
    return it == serviceIndex_.cend() ? nullptr : &state_.services[*it];
}

Incident* MonitorEngine::_incidentById(const QString& id) {
    for (Incident& incident : state_.incidents) {
        if (incident.id == id)
            return &incident;
    }
    return nullptr;
}

ServiceStatus MonitorEngine::settledStatus(const QString& id) const {
    return _settledStatus(id);
}

ServiceStatus MonitorEngine::_settledStatus(const QString& id) const {
    const ServiceRuntime* runtime = findRuntime(id);
    const ServiceStatus status = runtime ? runtime->status : ServiceStatus::unknown;
    if (status == ServiceStatus::checking) {
        const CheckSlot* slot = _findCheckSlot(id);
        if (slot && slot->before)
            return *slot->before;
    }
    return status;
}

// --- Alarms ---

bool MonitorEngine::alarmActive(const QString& id) const {
    return alarmTimers_.contains(id);
}

void MonitorEngine::acknowledgeAlarm(const QString& id) {
    runtimeFor(id).alarmAcknowledged = true;
    _stopAlarm(id);
    writer_->markRuntime(id);
    _notify();
}

void MonitorEngine::_fireDownAlarm(const ServiceConfig& config) {
    if (config.notify)
        _show(serviceDownNotification(*texts_, config));
}

void MonitorEngine::_startAlarmRepeat(const ServiceConfig& config) {
    if (!config.notify || !config.repeatAlarm)
        return;
    _stopAlarm(config.id);
    const int periodSeconds = config.repeatIntervalSeconds < kMinAlarmPeriodSeconds
                                  ? kMinAlarmPeriodSeconds
                                  : config.repeatIntervalSeconds;
    std::shared_ptr<ClockTimer> timer = clock_->createTimer();
    const QString id = config.id;
    timer->start(qint64(periodSeconds) * 1000, true, [this, id] { _alarmTick(id); });
    alarmTimers_.insert(id, std::move(timer));
    _notify();
}

void MonitorEngine::_alarmTick(const QString& id) {
    const ServiceConfig* config = _serviceById(id);
    const ServiceRuntime* runtime = findRuntime(id);
    if (config && config->enabled && config->notify && config->repeatAlarm && runtime &&
        !runtime->alarmAcknowledged && _settledStatus(id) == ServiceStatus::down) {
        DesktopNotification repeat = serviceDownNotification(*texts_, *config);
        repeat.kind = NotificationKind::alarmRepeat;
        _show(repeat);
        return;
    }
    _stopAlarm(id); // destroying a timer inside its own callback is allowed by the clocks
    _notify();
}

void MonitorEngine::_ensureAlarm(const ServiceConfig& config) {
    if (deferring_)
        return;
    if (!alarmTimers_.contains(config.id) && !runtimeFor(config.id).alarmAcknowledged)
        _startAlarmRepeat(config);
}

void MonitorEngine::_stopAlarm(const QString& id) {
    alarmTimers_.remove(id);
}

// --- Internet watch ---

bool MonitorEngine::_internetWatchWanted() const {
    return state_.settings.notifyNoInternet || state_.settings.noInternetIncidents;
}

void MonitorEngine::_applyInternetVerdict(const std::optional<InternetVerdict>& verdict) {
    if (!verdict)
        return;
    QList<LogEntry> entries;
    const std::optional<QString> openBefore = state_.internetRuntime.openIncidentId;
    const InternetVerdictOutcome outcome = outage::_applyInternetVerdict(
        state_.incidents, state_.internetRuntime, *texts_,
        [&entries](const LogEntry& entry) { entries.append(entry); }, state_.settings, *verdict);
    if (!outcome.statusChanged)
        return; // the last check time stays in memory until the next change is saved
    if (outcome.incidentsChanged) { // the Internet incident that opened or ended
        if (openBefore)
            writer_->markIncident(*openBefore);
        if (state_.internetRuntime.openIncidentId &&
            state_.internetRuntime.openIncidentId != openBefore)
            writer_->markIncident(*state_.internetRuntime.openIncidentId);
    }
    for (const LogEntry& entry : std::as_const(entries))
        _log(entry);
    if (outcome.notification)
        _show(*outcome.notification);
    writer_->markInternetRuntime();
    _notify();
}

void MonitorEngine::_syncInternetWatch() {
    if (deferring_)
        return;
    const bool wanted = _internetWatchWanted();
    if (wanted == internetWatchActive_)
        return;
    internetWatchActive_ = wanted;
    if (!wanted) {
        internetTimer_->stop();
        return;
    }
    // An offline state noted while the watch was off is reported anew if it still holds.
    if (state_.internetRuntime.status == InternetStatus::offline &&
        !state_.internetRuntime.openIncidentId && !state_.internetRuntime.notified)
        state_.internetRuntime.status = InternetStatus::unknown;
    auto check = _runInternetCheck();
}

QCoro::Task<> MonitorEngine::_runInternetCheck() {
    if (!_internetWatchWanted() || deferring_)
        co_return;
    const quint64 g = resumeGeneration_;
    const auto alive = alive_;
    const auto monitor = monitor_;
    try {
        const InternetVerdict verdict = co_await monitor->verdict(state_.settings);
        if (!*alive || resumeGeneration_ != g)
            co_return;
        _applyInternetVerdict(verdict);
    } catch (...) {
        if (!*alive)
            co_return;
    }
    _scheduleInternetCheck();
}

void MonitorEngine::_scheduleInternetCheck() {
    internetTimer_->stop();
    if (!_internetWatchWanted() || deferring_)
        return;
    const qint64 delay =
        state_.internetRuntime.status == InternetStatus::offline
            ? qint64(std::max(kMinWatchOfflineSeconds, state_.settings.downRetryIntervalSeconds)) *
                  1000
            : kInternetWatchMs;
    internetTimer_->start(delay, false, [this] { auto check = _runInternetCheck(); });
}

// --- Editing operations ---

void MonitorEngine::addService(const ServiceConfig& config) {
    state_.services.append(config);
    if (!serviceIndex_.contains(config.id))
        serviceIndex_.insert(config.id, state_.services.size() - 1);
    state_.runtimes.insert(config.id, ServiceRuntime{});
    writer_->markServices();
    if (config.enabled)
        _scheduleCheck(config.id, 0);
    _notify();
}

void MonitorEngine::updateService(const ServiceConfig& config) {
    auto found = serviceIndex_.constFind(config.id);
    if (found == serviceIndex_.cend())
        return;
    const int position = *found;
    _checkSlot(config.id).editGeneration += 1;
    state_.services[position] = config;
    writer_->markServices();
    _cancelCheckTimer(config.id);
    _stopAlarm(config.id);
    ServiceRuntime& runtime = runtimeFor(config.id);
    if (config.enabled) {
        if (_settledStatus(config.id) == ServiceStatus::down)
            _ensureAlarm(config);
        _scheduleCheck(config.id, 0);
    } else {
        const std::optional<QString> openBefore = runtime.openIncidentId;
        const bool closed = closeIncidentOnPause(
            state_.incidents, [this](const LogEntry& entry) { _log(entry); }, clock_->nowMs(),
            runtime, config);
        if (closed && openBefore)
            writer_->markIncident(*openBefore);
        writer_->markRuntime(config.id);
    }
    _notify();
}

void MonitorEngine::deleteService(const QString& id) {
    state_.services.removeIf([&](const ServiceConfig& config) { return config.id == id; });
    _rebuildServiceIndex();
    _cancelCheckTimer(id);
    _dropCheckSlot(id);
    _stopAlarm(id);
    state_.runtimes.remove(id);
    _removeIncidentsIf([&](const Incident& incident) { return incident.serviceId == id; });
    writer_->markServices();
    writer_->markRuntime(id);
    try {
        emit notificationWithdrawn(id);
    } catch (...) {
    }
    _notify();
}

void MonitorEngine::reorderService(int oldIndex, int newIndex) {
    if (state_.settings.serviceSortMode != ServiceSortMode::manual || oldIndex == newIndex)
        return;
    // Positions out of range would corrupt the list; such a call changes nothing.
    if (oldIndex < 0 || oldIndex >= state_.services.size() || newIndex < 0 ||
        newIndex > state_.services.size())
        return;
    const ServiceConfig moved = state_.services.takeAt(oldIndex);
    state_.services.insert(newIndex > oldIndex ? newIndex - 1 : newIndex, moved);
    _rebuildServiceIndex();
    writer_->markServices();
    _notify();
}

QList<ServiceConfig> MonitorEngine::orderedServices() const {
    const ServiceSortMode mode = state_.settings.serviceSortMode;
    if (mode == ServiceSortMode::manual)
        return state_.services;
    const bool descending = state_.settings.serviceSortDirection == SortDirection::descending;
    const qsizetype count = state_.services.size();

    // Sort keys per position, not per id: two services may share an id but not their names.
    QHash<QString, qint64> latestById;
    if (mode == ServiceSortMode::lastIncident) {
        for (const Incident& incident : state_.incidents) {
            auto it = latestById.find(incident.serviceId);
            if (it == latestById.end())
                latestById.insert(incident.serviceId, incident.startMs);
            else if (incident.startMs > *it)
                *it = incident.startMs;
        }
    }
    std::vector<std::optional<qint64>> latest(count);
    std::vector<QString> names(count); // lower-cased once, not per comparison
    for (qsizetype i = 0; i < count; ++i) {
        if (mode == ServiceSortMode::name) {
            names[i] = state_.services[i].displayName().toLower();
        } else {
            auto it = latestById.constFind(state_.services[i].id);
            if (it != latestById.cend())
                latest[i] = *it;
        }
    }

    auto compare = [&](qsizetype a, qsizetype b) -> int {
        int result = 0;
        if (mode == ServiceSortMode::name) {
            result = QString::compare(names[a], names[b], Qt::CaseSensitive);
            result = result < 0 ? -1 : (result > 0 ? 1 : 0);
            if (descending)
                result = -result;
        } else {
            if (latest[a].has_value() != latest[b].has_value())
                return latest[a] ? -1 : 1; // without an incident comes last, in either direction
            if (latest[a]) {
                result = *latest[a] < *latest[b] ? -1 : (*latest[a] > *latest[b] ? 1 : 0);
                if (descending)
                    result = -result;
            }
        }
        return result; // ties keep the stored order (stable sort)
    };
    std::vector<qsizetype> order(count);
    for (qsizetype i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    QList<ServiceConfig> sorted;
    sorted.reserve(count);
    for (qsizetype i : order)
        sorted.append(state_.services[i]);
    return sorted;
}

void MonitorEngine::clearIncidents(bool archived) {
    _removeIncidentsIf([&](const Incident& incident) {
        return incident.endMs.has_value() && incident.archived == archived;
    });
    _notify();
}

void MonitorEngine::deleteIncident(const QString& id) {
    if (!_incidentById(id))
        return;
    _removeIncidentsIf([&](const Incident& incident) { return incident.id == id; });
    for (auto it = state_.runtimes.begin(); it != state_.runtimes.end(); ++it) {
        if (it->openIncidentId == id) {
            it->openIncidentId.reset();
            writer_->markRuntime(it.key());
        }
    }
    if (state_.internetRuntime.openIncidentId == id) {
        state_.internetRuntime.openIncidentId.reset();
        writer_->markInternetRuntime();
    }
    _notify();
}

void MonitorEngine::setIncidentArchived(const QString& id, bool archived) {
    Incident* incident = _incidentById(id);
    if (!incident)
        return;
    if (archived && incident->isOpen())
        return; // an open incident cannot be archived
    incident->archived = archived;
    writer_->markIncident(id);
    _notify();
}

void MonitorEngine::acknowledgeIncident(const QString& id) {
    Incident* incident = _incidentById(id);
    if (!incident || incident->acknowledged)
        return;
    incident->acknowledged = true;
    writer_->markIncident(id);
    _notify();
}

void MonitorEngine::clearLogs() {
    state_.log.clear();
    writer_->markLogsCleared();
    _notify();
}

void MonitorEngine::updateSettings(const AppSettings& settings) {
    state_.settings = settings;
    settingsSnapshot_.reset();
    writer_->markSettings();
    _syncInternetWatch();
    _notify();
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

// --- Listeners and notifications ---

QMetaObject::Connection MonitorEngine::addListener(std::function<void()> listener) {
    return connect(this, &MonitorEngine::changed, this, std::move(listener), Qt::DirectConnection);
}

void MonitorEngine::removeListener(const QMetaObject::Connection& connection) {
    disconnect(connection);
}

// A listener's exception stops here: it must not cut an engine operation (or a check) short
// and leave its state half changed.
void MonitorEngine::_notify() {
    writer_->commit(); // what the operation changed is stored before the views hear of it
    try {
        emit changed();
    } catch (...) {
    }
}

void MonitorEngine::_removeIncidentsIf(const std::function<bool(const Incident&)>& remove) {
    state_.incidents.removeIf([&](const Incident& incident) {
        if (!remove(incident))
            return false;
        writer_->markIncident(incident.id);
        return true;
    });
}

void MonitorEngine::_rebuildServiceIndex() {
    ++servicesLayout_;
    serviceIndex_.clear();
    serviceIndex_.reserve(state_.services.size());
    for (int i = 0; i < state_.services.size(); ++i) {
        if (!serviceIndex_.contains(state_.services[i].id))
            serviceIndex_.insert(state_.services[i].id, i);
    }
}

void MonitorEngine::_show(const DesktopNotification& notification) {
    // Showing never fails towards the engine and nothing waits for it; a listener that throws
    // cannot cut the operation short.
    try {
        emit notificationRequested(notification);
    } catch (...) {
    }
}

// --- Persistence ---

void MonitorEngine::flush() {
    writer_->flush();
}

void MonitorEngine::_setDeferring(bool deferring) {
    deferring_ = deferring;
    // The end of the background round reloads the runtimes from the store, possibly within the
    // coalescing period: a change made meanwhile must be stored at once to survive that.
    writer_->setRuntimesImmediate(deferring);
}
