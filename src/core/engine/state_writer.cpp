/*
 * Collects marks for changed records and writes the marked ones from the monitoring state in one
 * transaction. Callers mark first and then call commit or flush; commit may leave runtimes that
 * changed alone to a timer, while flush writes everything at once. Marks are cleared only after a
 * successful write, so a failed one is repeated by the same timer. storeErrorChanged reports the
 * change into failure and the change back.
 */
#include "engine/state_writer.h"

#include "clock/clock.h"
#include "storage/storage.h"

// The parameters are moved from, so the storage and the timer are built from the members store_
// and clock_, which therefore have to be initialised before them.
StateWriter::StateWriter(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                         const MonitoringState& state, QObject* parent)
    : QObject(parent), store_(std::move(store)), storage_(std::make_unique<Storage>(store_)),
      clock_(std::move(clock)), state_(state), timer_(clock_->createTimer()) {}

StateWriter::~StateWriter() {
    writeMarked(true);
}

// Only the id is kept; the values are read when the write happens, so several changes in between
// are saved as the latest one.
void StateWriter::markRuntime(const QString& serviceId) {
    pendingRuntimes_.append(serviceId);
    runtimesPending_ = true;
}

void StateWriter::markAllRuntimes() {
    allRuntimesMarked_ = true;
    runtimesPending_ = true;
}

void StateWriter::markIncident(const QString& incidentId) {
    markedIncidents_.insert(incidentId);
}

void StateWriter::markAllIncidents() {
    allIncidentsMarked_ = true;
}

void StateWriter::markLogAppended(const LogEntry& entry) {
    appendedLog_.append(entry);
}

void StateWriter::markLogsCleared() {
    logsCleared_ = true;
    // Entries from before the clearing must not return. Later ones are kept, and the write clears
    // before it appends: append A, clear, append B stores only B.
    appendedLog_.clear();
}

void StateWriter::markServices() {
    servicesMarked_ = true;
}

void StateWriter::markSettings() {
    settingsMarked_ = true;
}

void StateWriter::markInternetRuntime() {
    internetRuntimeMarked_ = true;
}

void StateWriter::commit() {
    // Runtimes changed together with an incident or a log entry are written with them; alone
    // they wait for the coalesced write.
    const bool withRuntimes = anythingButRuntimesMarked();
    writeMarked(withRuntimes);
    if (runtimesPending_ || failing_)
        armRetryTimer();
    emitPendingStoreError();
}

void StateWriter::flush() {
    writeMarked(true);
    emitPendingStoreError();
}

void StateWriter::discardPendingRuntimes() {
    pendingRuntimes_.clear();
    ++runtimesBatch_;
    allRuntimesMarked_ = false;
    runtimesPending_ = false;
}

void StateWriter::setDeferring(bool deferring) {
    // Has to run while deferring_ is still false, otherwise writeMarked would drop these marks
    // instead of saving them.
    if (deferring && !deferring_)
        writeMarked(true); // marked while the engine still owned the records
    deferring_ = deferring;
}

// The marks for services and settings are left, so those two are still written while deferring.
void StateWriter::dropRecordMarks() {
    discardPendingRuntimes();
    markedIncidents_.clear();
    allIncidentsMarked_ = false;
    appendedLog_.clear();
    logsCleared_ = false;
    internetRuntimeMarked_ = false;
}

bool StateWriter::anythingButRuntimesMarked() const {
    return servicesMarked_ || settingsMarked_ || allIncidentsMarked_ ||
           !markedIncidents_.isEmpty() || logsCleared_ || !appendedLog_.isEmpty() ||
           internetRuntimeMarked_;
}

void StateWriter::writeMarked(bool withRuntimes) {
    if (deferring_)
        dropRecordMarks();
    const bool runtimes = withRuntimes && runtimesPending_;
    if (!runtimes && !anythingButRuntimesMarked())
        return;
    // Moved on before each group of saves so that a failure can name the record being written. A
    // failure of the commit itself is reported under the last step.
    const char* step = StorageKeys::services;
    try {
        auto transaction = storage_->transaction();
        if (servicesMarked_)
            storage_->saveServices(state_.services);
        step = StorageKeys::settings;
        if (settingsMarked_)
            storage_->saveSettings(state_.settings);
        step = StorageKeys::statuses;
        if (runtimes && allRuntimesMarked_) {
            storage_->saveStatuses(state_.runtimes);
        } else if (runtimes) {
            // The pointers lead into the state's map, which must not change before saveRuntimes
            // returns. A marked id missing from the map means its runtime was removed, so it is
            // removed from the store too.
            QList<std::pair<QString, const ServiceRuntime*>> changed;
            changed.reserve(pendingRuntimes_.size());
            for (const QString& id : std::as_const(pendingRuntimes_)) {
                const auto it = state_.runtimes.constFind(id);
                if (it == state_.runtimes.cend())
                    storage_->removeRuntime(id);
                else
                    changed.append({id, &*it});
            }
            storage_->saveRuntimes(changed);
        }
        step = StorageKeys::incidents;
        if (allIncidentsMarked_) {
            storage_->saveIncidents(state_.incidents);
        } else if (!markedIncidents_.isEmpty()) {
            // From the newest, where a changed incident almost always is, until all are found:
            // in a mass outage the list grows by one per service. Of incidents sharing an id
            // (stored data only) the newest is saved, which the store gives every row of the id.
            QSet<QString> missing = markedIncidents_;
            for (auto it = state_.incidents.crbegin();
                 it != state_.incidents.crend() && !missing.isEmpty(); ++it) {
                if (missing.remove(it->id))
                    storage_->saveIncident(*it);
            }
            // Marked ids that no incident in the state has any more are deletions.
            for (const QString& id : std::as_const(missing))
                storage_->removeIncident(id);
        }
        step = StorageKeys::logs;
        if (logsCleared_)
            storage_->clearLogs();
        for (const LogEntry& entry : std::as_const(appendedLog_))
            storage_->appendLog(entry);
        step = StorageKeys::internetRuntime;
        if (internetRuntimeMarked_)
            storage_->saveInternetRuntime(state_.internetRuntime);
        transaction.commit();
    } catch (const std::exception& e) {
        // Nothing of the transaction was written; the marks stay for the retry.
        if (!lastStoreError_)
            storeErrorPending_ = true; // healthy -> failing
        // Replaced on every failure to describe the latest one, while the signal is requested only
        // for the first.
        lastStoreError_ =
            StoreFailure{QString::fromLatin1(step), QString::fromUtf8(e.what()), clock_->nowMs()};
        failing_ = true;
        armRetryTimer();
        return;
    }
    servicesMarked_ = settingsMarked_ = false;
    // Runtimes left out of this write keep their marks and wait for the timer.
    if (runtimes)
        discardPendingRuntimes();
    allIncidentsMarked_ = false;
    markedIncidents_.clear();
    logsCleared_ = false;
    appendedLog_.clear();
    internetRuntimeMarked_ = false;
    if (failing_) {
        failing_ = false;
        lastStoreError_.reset();
        storeErrorPending_ = true;
    }
}

void StateWriter::armRetryTimer() {
    // A running timer is not restarted, so a steady stream of commits cannot keep pushing the
    // write back.
    if (timer_->isActive())
        return;
    timer_->start(kRuntimeFlushDelayMs, false, [this] {
        writeMarked(true);
        // A store that still fails is tried again a period later.
        if (runtimesPending_ || failing_)
            armRetryTimer();
        emitPendingStoreError();
    });
}

void StateWriter::emitPendingStoreError() {
    if (storeErrorPending_) {
        // Cleared before the signal, so a slot that calls commit or flush does not emit the same
        // change again.
        storeErrorPending_ = false;
        emit storeErrorChanged();
    }
}
