#include "engine/state_writer.h"

#include "clock/clock.h"
#include "engine/runtime_statuses_text.h"
#include "storage/storage.h"

StateWriter::StateWriter(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                         const MonitoringState& state, QObject* parent)
    : QObject(parent), store_(std::move(store)), storage_(std::make_unique<Storage>(store_)),
      clock_(std::move(clock)), state_(state), timer_(clock_->createTimer()),
      statusesText_(std::make_unique<RuntimeStatusesText>()) {}

StateWriter::~StateWriter() {
    retryFailedWrites();
    writeMarked();
    writeRuntimes();
}

void StateWriter::markRuntime(const QString& serviceId) {
    pendingRuntimes_.insert(serviceId);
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
    const bool more = allIncidentsMarked_ || !markedIncidents_.isEmpty() ||
                      !appendedLog_.isEmpty() || logsCleared_ || internetRuntimeMarked_;
    writeMarked();
    // Runtimes changed together with an incident or a log entry are written with them; alone
    // they wait for the coalesced write.
    if (runtimesPending_) {
        if (more || runtimesImmediate_)
            writeRuntimes();
        else
            armRetryTimer();
    }
    emitPendingStoreError();
}

void StateWriter::flush() {
    retryFailedWrites();
    writeMarked();
    writeRuntimes();
    emitPendingStoreError();
}

void StateWriter::discardPendingRuntimes() {
    pendingRuntimes_.clear();
    allRuntimesMarked_ = false;
    runtimesPending_ = false;
}

void StateWriter::writeMarked() {
    if (servicesMarked_) {
        servicesMarked_ = false;
        writeServices();
    }
    if (settingsMarked_) {
        settingsMarked_ = false;
        writeSettings();
    }
    // Written one after the other: an incident that opened is stored after the log entry that
    // announces it, one that ended before the entry that tells of its end, so the stored log
    // never names an outage the stored incidents still show open.
    const bool incidents = allIncidentsMarked_ || !markedIncidents_.isEmpty();
    const bool logs = logsCleared_ || !appendedLog_.isEmpty();
    const bool logFirst = incidents && logs && anyMarkedIncidentOpen();
    if (logs && logFirst)
        writeLogs();
    if (incidents)
        writeIncidents();
    if (logs && !logFirst)
        writeLogs();
    allIncidentsMarked_ = false;
    markedIncidents_.clear();
    logsCleared_ = false;
    appendedLog_.clear();
    if (internetRuntimeMarked_) {
        internetRuntimeMarked_ = false;
        writeInternetRuntime();
    }
}

bool StateWriter::anyMarkedIncidentOpen() const {
    if (allIncidentsMarked_)
        return false;
    for (const Incident& incident : state_.incidents) {
        if (incident.isOpen() && markedIncidents_.contains(incident.id))
            return true;
    }
    return false;
}

void StateWriter::writeRuntimes() {
    if (!runtimesPending_)
        return;
    pendingRuntimes_.clear();
    allRuntimesMarked_ = false;
    runtimesPending_ = false;
    // Same text as Storage::saveStatuses, built incrementally: only runtimes that changed since
    // the last save are encoded again.
    const bool written = write(StorageKeys::statuses, [this] {
        const std::string_view text = statusesText_->buildUtf8(state_.runtimes);
        store_->setUtf8(QString::fromLatin1(StorageKeys::statuses),
                        QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    });
    Q_UNUSED(written); // what failed is written again by the retry
}

void StateWriter::armRetryTimer() {
    if (timer_->isActive())
        return;
    timer_->start(kRuntimeFlushDelayMs, false, [this] {
        retryFailedWrites();
        writeRuntimes();
        // A store that still fails is tried again a period later.
        if (runtimesPending_ || !failingKeys_.isEmpty())
            armRetryTimer();
        emitPendingStoreError();
    });
}

// What failed is written again with what memory holds now, so a record that rarely changes (the
// Internet runtime, the settings) does not stay unsaved.
void StateWriter::retryFailedWrites() {
    const QSet<QString> keys = failingKeys_;
    for (const QString& key : keys) {
        if (key == QLatin1String(StorageKeys::statuses)) {
            // All of them: which ones the failed write held is not known any more.
            allRuntimesMarked_ = true;
            runtimesPending_ = true;
        } else if (key == QLatin1String(StorageKeys::incidents)) {
            writeIncidents();
        } else if (key == QLatin1String(StorageKeys::logs)) {
            writeLogs();
        } else if (key == QLatin1String(StorageKeys::services)) {
            writeServices();
        } else if (key == QLatin1String(StorageKeys::settings)) {
            writeSettings();
        } else if (key == QLatin1String(StorageKeys::internetRuntime)) {
            writeInternetRuntime();
        }
    }
}

void StateWriter::emitPendingStoreError() {
    if (storeErrorPending_) {
        storeErrorPending_ = false;
        emit storeErrorChanged();
    }
}

void StateWriter::writeIncidents() {
    write(StorageKeys::incidents, [this] { storage_->saveIncidents(state_.incidents); });
}

void StateWriter::writeLogs() {
    write(StorageKeys::logs, [this] { storage_->saveLogs(state_.log); });
}

void StateWriter::writeServices() {
    write(StorageKeys::services, [this] { storage_->saveServices(state_.services); });
}

void StateWriter::writeSettings() {
    write(StorageKeys::settings, [this] { storage_->saveSettings(state_.settings); });
}

void StateWriter::writeInternetRuntime() {
    write(StorageKeys::internetRuntime,
          [this] { storage_->saveInternetRuntime(state_.internetRuntime); });
}

bool StateWriter::write(const char* key, const std::function<void()>& write) {
    const QString name = QString::fromLatin1(key);
    try {
        write();
    } catch (const std::exception& e) {
        failingKeys_.insert(name);
        armRetryTimer();
        if (!lastStoreError_)
            storeErrorPending_ = true; // healthy -> failing
        lastStoreError_ = StoreFailure{name, QString::fromUtf8(e.what()), clock_->nowMs()};
        return false;
    }
    if (failingKeys_.remove(name) && failingKeys_.isEmpty()) {
        lastStoreError_.reset();
        storeErrorPending_ = true;
    }
    return true;
}
