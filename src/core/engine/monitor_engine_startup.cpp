/*
 * Loads the stored state and gets monitoring going, at once or after a background round has ended.
 * init() reads services and settings, then either loads the rest and starts, or switches to
 * deferring and leaves the start to resumeFromBackground(). That coroutine polls the round's
 * marker, reloads the state and applies the user's deferred edits on top of it. Services have to
 * be loaded before loadMonitoringState(), which builds the runtimes from them.
 */
#include "engine/monitor_engine.h"

#include "clock/clock.h"
#include "clock/sleep.h"
#include "engine/alarm_repeater.h"
#include "engine/check_scheduler.h"
#include "engine/internet_watch.h"
#include "storage/storage.h"
#include "storage/tolerant_loader.h"

// Start-up, and the wait for a background round that is still running.

namespace {

// Pause between two looks at the round's marker, and so roughly the longest delay between the end
// of the round and the engine noticing it.
constexpr qint64 kResumePollMs = 500;

} // namespace

// --- Start-up ---

void MonitorEngine::init() {
    if (initialised_)
        return;
    initialised_ = true;

    LoadReport report;
    const qint64 now = clock_->nowMs();
    // Services and settings are read in separate tries, so that a failure of one still lets the
    // other load.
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
    pending_.settings = true;
    rebuildServiceIndex();

    if (backgroundRoundRunning()) {
        // Repairs stay in memory only, since the round may still be writing to the store.
        loadMonitoringState(false);
        setDeferring(true);
        notifyChanged();
        // The coroutine starts running at once and carries on after this local task object is
        // gone, which is why it checks for itself whether the engine still exists.
        auto resume = resumeFromBackground();
        return;
    }
    loadMonitoringState();
    logMonitoringStarted();
    startMonitoring();
    notifyChanged();
}

bool MonitorEngine::backgroundRoundRunning() {
    try {
        return storage_->backgroundRoundRunning(clock_->nowMs());
    } catch (const std::exception&) {
        return false; // an unreadable marker counts as no round
    }
}

void MonitorEngine::loadMonitoringState(bool persistRepairs) {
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
    // A resume can load several times, and the same problem would otherwise be listed once per
    // load.
    for (const QString& problem : std::as_const(report.problems)) {
        if (!unreadableBackups_.contains(problem))
            unreadableBackups_.append(problem);
    }

    // What is in memory now is what is stored: nothing is waiting to be written.
    writer_->discardPendingRuntimes();
    state_.runtimes.clear();
    state_.runtimes.reserve(state_.services.size());
    for (const ServiceConfig& config : std::as_const(state_.services)) {
        // A service with nothing stored gets a default runtime; a stored status whose service is
        // gone is not taken over.
        ServiceRuntime runtime = stored.value(config.id);
        if (runtime.status == ServiceStatus::checking)
            runtime.status = ServiceStatus::unknown; // the process ended during a check
        state_.runtimes.insert(config.id, runtime);
    }
    ++runtimesLayout_;

    const bool changed =
        repairOpenIncidents(state_.incidents, state_.log, state_.runtimes, state_.services);
    if (changed && persistRepairs) {
        writer_->markAllIncidents();
        writer_->markAllRuntimes();
        writer_->commit();
    }
    // Everything was replaced: the views read it all again.
    pending_.servicesReset = true;
    pending_.incidents = true;
    pending_.log = true;
    pending_.internet = true;
    // servicesReset already makes the views read every runtime again, so single changes collected
    // earlier are dropped and a new batch begins.
    pending_.runtimes.clear();
    pending_.runtimeSet.clear();
    ++pendingBatch_;
}

void MonitorEngine::logMonitoringStarted() {
    if (startLogged_)
        return;
    startLogged_ = true;
    LogEntry entry;
    entry.timestampMs = clock_->nowMs();
    entry.type = LogType::monitoringStarted;
    appendLog(entry);
}

void MonitorEngine::startMonitoring() {
    for (int i = 0; i < state_.services.size(); ++i) {
        // A copy, because startAlarmRepeat() can notify listeners synchronously, and they may
        // change the list.
        const ServiceConfig config = state_.services[i];
        if (!config.enabled)
            continue;
        scheduleCheck(config.id, 0);
        const ServiceRuntime& runtime = runtimeFor(config.id);
        if (runtime.status == ServiceStatus::down && !deferring_ && !alarms_->active(config.id) &&
            !runtime.alarmAcknowledged)
            startAlarmRepeat(config);
    }
    internet_->sync();
}

QCoro::Task<> MonitorEngine::resumeFromBackground() {
    if (!deferring_)
        co_return;
    const auto alive = alive_;
    // The newest resume wins. If one with g = 1 is asleep when another raises the counter to 2,
    // the first wakes, sees 2 instead of 1 and returns without starting monitoring a second time.
    const quint64 g = ++resumeGeneration_;
    try {
        storage_->reload();
        if (resumeGeneration_ != g)
            co_return;
        if (backgroundRoundRunning()) {
            loadMonitoringState(false);
            replayDeferredEdits();
            if (resumeGeneration_ != g)
                co_return;
            notifyChanged(); // show what the background round has found so far
            do {
                co_await sleepFor(*clock_, kResumePollMs);
                // The engine may have been destroyed during the sleep. The local copy of the flag
                // has to be tested first, before any member is read.
                if (!*alive || resumeGeneration_ != g)
                    co_return;
                storage_->reload();
                if (resumeGeneration_ != g)
                    co_return;
            } while (backgroundRoundRunning());
        }
        setDeferring(false); // the store is the engine's again: repairs are written
        loadMonitoringState();
    } catch (...) {
        // Whatever failed, monitoring starts with the state held now.
    }
    if (!*alive || resumeGeneration_ != g)
        co_return;
    // Repeated for the case where an exception skipped the call above.
    setDeferring(false);
    replayDeferredEdits(); // written now: only what the user changed meanwhile
    logMonitoringStarted();
    startMonitoring();
    notifyChanged();
}

// The engine, the Internet watch and the writer are each told, so the mode has to be switched
// through here to keep them in step.
void MonitorEngine::setDeferring(bool deferring) {
    deferring_ = deferring;
    internet_->setDeferring(deferring);
    writer_->setDeferring(deferring);
}

void MonitorEngine::recordDeferredEdit(std::function<void()> edit) {
    // Replayed edits run the same public methods, which record themselves. Without the replaying
    // flag two edits would become four after one replay and eight after the next.
    if (deferring_ && !replayingEdits_)
        deferredEdits_.append(std::move(edit));
}

void MonitorEngine::replayDeferredEdits() {
    const QList<std::function<void()>> edits = deferredEdits_;
    replayingEdits_ = true;
    for (const auto& edit : edits)
        edit();
    replayingEdits_ = false;
    // While deferring, the next reload replaces the state again, so the edits are kept for another
    // replay.
    if (!deferring_)
        deferredEdits_.clear();
}
