#pragma once

#include "engine/monitoring_state.h"
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class Clock;
class ClockTimer;
class KeyValueStore;
class Storage;

// A write to the store that failed. Monitoring goes on; the views can tell the user.
struct StoreFailure {
    QString key;     // what could not be written
    QString message; // the store's error text
    qint64 atMs = 0;
};

// Writes what the engine changed to the store, record by record: the engine marks what an
// operation changed (one runtime, one incident, one appended log entry, ...) and commits once at
// the end of the operation; the marked records are read from the engine's state as they are at
// that moment and written in one transaction, so the store holds all of an operation or none.
//
// Writes never throw: a failed transaction is remembered (lastStoreError), its marks are kept
// and it is tried again every second with what memory holds then, until the store takes it.
// Runtimes that changed without anything else (a check that changed no status) are written
// coalesced, at most once per period, at flush() and on destruction; runtimes marked by an
// operation that also wrote something else go with it.
class StateWriter : public QObject {
    Q_OBJECT
public:
    StateWriter(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                const MonitoringState& state, QObject* parent = nullptr);
    ~StateWriter() override; // writes what is pending

    // --- What an operation changed ---
    // Written, or removed when the service has no runtime any more. Marking one twice before
    // it is written writes it twice; runtimesBatch() lets a caller avoid that.
    void markRuntime(const QString& serviceId);
    // Changes whenever the marked runtimes have been written or dropped.
    quint64 runtimesBatch() const { return runtimesBatch_; }
    // Every runtime: the map was replaced as a whole (rows of ids no longer in it go).
    void markAllRuntimes();
    // Written, or removed when the incident is no longer in the list.
    void markIncident(const QString& incidentId);
    void markAllIncidents();
    // An entry appended at the end of the log (the oldest beyond the limit are dropped).
    void markLogAppended(const LogEntry& entry);
    void markLogsCleared();
    void markServices();
    void markSettings();
    void markInternetRuntime();

    // Writes what was marked since the last commit (runtimes alone stay coalesced).
    void commit();
    // Writes everything pending now, runtimes included, and retries failed writes.
    void flush();
    // The stored state was reloaded into memory: runtime marks made before no longer apply.
    void discardPendingRuntimes();
    // While a background round owns the records (the engine defers to it), only the services
    // and the settings are written: the engine's copies of runtimes, incidents, log entries and
    // the Internet runtime may be older than the round's rows, so their marks are dropped. The
    // engine applies the user's changes again to the round's state when it takes over.
    void setDeferring(bool deferring);

    // The most recent failed write while something is still unsaved; absent once everything
    // that failed has been written again.
    std::optional<StoreFailure> lastStoreError() const { return lastStoreError_; }
    bool hasPendingRuntimes() const { return runtimesPending_; }

    static constexpr qint64 kRuntimeFlushDelayMs = 1000;

signals:
    // lastStoreError() appeared or went away; emitted at the end of the commit or retry that
    // changed it.
    void storeErrorChanged();

private:
    // Writes what is marked in one transaction; runtimes only when withRuntimes. Marks are
    // cleared once the store took them.
    void writeMarked(bool withRuntimes);
    bool anythingButRuntimesMarked() const;
    void dropRecordMarks();
    void armRetryTimer();
    void emitPendingStoreError();

    std::shared_ptr<KeyValueStore> store_;
    std::unique_ptr<Storage> storage_;
    std::shared_ptr<Clock> clock_;
    const MonitoringState& state_;
    std::unique_ptr<ClockTimer> timer_;

    // Marked since the last commit.
    QList<QString> pendingRuntimes_; // written coalesced
    quint64 runtimesBatch_ = 1;
    bool allRuntimesMarked_ = false; // every runtime, removed ones included
    bool runtimesPending_ = false;
    QSet<QString> markedIncidents_;
    bool allIncidentsMarked_ = false;
    QList<LogEntry> appendedLog_;
    bool logsCleared_ = false;
    bool servicesMarked_ = false;
    bool settingsMarked_ = false;
    bool internetRuntimeMarked_ = false;
    bool deferring_ = false;

    std::optional<StoreFailure> lastStoreError_;
    bool failing_ = false; // the last transaction failed: its marks wait for the retry
    bool storeErrorPending_ = false;
};
