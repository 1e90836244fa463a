#pragma once

#include "engine/monitoring_state.h"
#include "engine/outage_rules.h"
#include "engine/state_writer.h"
#include "models/app_settings.h"
#include "models/incident.h"
#include "models/internet_runtime.h"
#include "models/log_entry.h"
#include "models/service_config.h"
#include "models/service_runtime.h"
#include "probe/check_result.h"
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class AlarmRepeater;
class AppLocalizations;
class CheckScheduler;
class Clock;
class ConnectivityMonitor;
class InternetWatch;
class NotificationBursts;
class KeyValueStore;
class PortChecker;
class Storage;
struct CheckSlot;

// The single owner of the services, their runtimes, the incidents, the event log, the settings,
// the Internet runtime and every timer, and the one facade the views call. Every change ends
// with changed(), delivered synchronously to the listeners in the order they connected, after
// finer signals that say what changed. Listeners must not throw.
//
// Its machinery lives in parts: the check scheduler (when each service is checked), the state
// writer (what reaches the store), the alarm repeater and the Internet watch. The engine itself
// runs the checks, applies their outcome and carries out the editing operations.
//
// Storage writes never throw out of the engine: a failed write leaves the in-memory change in
// place, is remembered (lastStoreError) and the operation carries on, so monitoring never stops.
// Intervals below one second reach the timers as one second.
class MonitorEngine : public QObject {
    Q_OBJECT
public:
    MonitorEngine(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                  std::shared_ptr<PortChecker> checker, QObject* parent = nullptr);
    ~MonitorEngine() override; // writes what is pending

    // --- Start-up ---
    // Loads the stored state and starts monitoring, or starts waiting for a background round
    // that is still marked as running. Runs once; later calls return at once.
    void init();
    // Waits for a background round to end, reloads everything and starts monitoring. Does
    // nothing unless deferring. Completes early when a newer resume starts.
    QCoro::Task<> resumeFromBackground();

    // --- Read access for views (do not keep references across changes) ---
    const QList<ServiceConfig>& services() const { return state_.services; }
    const AppSettings& settings() const { return state_.settings; }
    const QList<Incident>& incidents() const { return state_.incidents; }
    const QList<LogEntry>& logs() const { return state_.log; }
    const QHash<QString, ServiceRuntime>& runtimes() const { return state_.runtimes; }
    const InternetRuntime& internetRuntime() const { return state_.internetRuntime; }
    // The service's runtime; a fresh one (status unknown) is created and kept if missing.
    ServiceRuntime& runtimeFor(const QString& id);
    // The service's runtime without creating one.
    const ServiceRuntime* findRuntime(const QString& id) const;
    const ServiceConfig* serviceById(const QString& id) const;
    bool isInitialised() const { return initialised_; }
    bool isDeferring() const { return deferring_; }
    bool internetWatchActive() const;
    bool checkInFlight(const QString& id) const;
    int checksRunning() const;
    // Services the check cycle holds state for; a deleted service's is dropped once its check ends.
    qsizetype checkSlotCount() const;
    // The status without the transient "checking" of a running check.
    ServiceStatus settledStatus(const QString& id) const;
    ConnectivityMonitor& connectivityMonitor() { return *monitor_; }
    const AppLocalizations& localizations() const { return *texts_; }

    // One line per stored key that could not be read at start-up (or on a resume), naming the
    // backup key its text was kept under ("<key>.unreadable-<ms>"), or the store's error when the
    // store itself could not be read. Empty when everything was readable.
    QStringList unreadableBackups() const { return unreadableBackups_; }
    // The most recent failed store write while some key is still unsaved; absent once every key
    // that failed has been written successfully again.
    std::optional<StoreFailure> lastStoreError() const { return writer_->lastStoreError(); }

    // --- Alarms ---
    bool alarmActive(const QString& id) const;
    void acknowledgeAlarm(const QString& id);

    // --- Editing operations ---
    void addService(const ServiceConfig& config);
    void updateService(const ServiceConfig& config);
    void deleteService(const QString& id);
    void reorderService(int oldIndex, int newIndex);
    // The order in which the services page shows services; the stored order is not changed.
    QList<ServiceConfig> orderedServices() const;
    void clearIncidents(bool archived);
    void deleteIncident(const QString& id);
    void setIncidentArchived(const QString& id, bool archived);
    void acknowledgeIncident(const QString& id);
    void clearLogs();
    void updateSettings(const AppSettings& settings);
    // Language of the engine's notification texts; English when there is no catalogue for it.
    // Nothing is saved, nobody is notified.
    void setLocale(const QLocale& locale);
    void setLocale(const QString& localeName);

    // Writes pending runtime changes now (also done on QCoreApplication::aboutToQuit).
    void flush();

    // Coalescing period of runtime writes.
    static constexpr qint64 kRuntimeFlushDelayMs = StateWriter::kRuntimeFlushDelayMs;

signals:
    // Something changed; emitted once at the end of every operation, after the finer signals
    // below that tell what changed. Listeners that only need part of the state connect to those:
    // a check that changes one service then costs them work independent of the number of
    // services.
    void changed();
    // One service's runtime changed (status, latency, last check, open incident, alarm state).
    // position: where the service is in services().
    void serviceRuntimeChanged(const QString& id, int position);
    // The services list: one service was added at, removed from, or edited at a position, one
    // moved (from and to are positions before and after the move), or the whole list and every
    // runtime were replaced (start-up, the end of a background round).
    void serviceAdded(const QString& id, int position);
    void serviceRemoved(const QString& id, int position);
    void serviceEdited(const QString& id, int position);
    void serviceMoved(int from, int to);
    void servicesReset();
    void incidentsChanged();
    void logChanged();
    void settingsChanged();
    void internetRuntimeChanged();
    // lastStoreError() appeared (a write failed while all was well) or went away (every failed
    // key was written again). Delivered just before the changed() of the same operation.
    void storeErrorChanged();
    // A notification to show (its texts in the engine's language); the host's notifier shows it.
    void notificationRequested(const DesktopNotification& notification);
    // The notification under this key is no longer wanted (its service was deleted).
    void notificationWithdrawn(const QString& key);

private:
    // Start-up and resume.
    void loadMonitoringState(bool persistRepairs = true);
    bool backgroundRoundRunning();
    void logMonitoringStarted();
    void startMonitoring();
    void setDeferring(bool deferring);
    // While deferring, the user's changes to runtimes, incidents and the log are kept as edits
    // and applied again to the stored state each time it is reloaded, so that the background
    // round's rows are never replaced by the engine's older copies of them.
    void recordDeferredEdit(std::function<void()> edit);
    void replayDeferredEdits();
    // Check cycle.
    void scheduleCheck(const QString& id, qint64 delayMs);
    QCoro::Task<> runCheck(CheckSlot* slot);
    const ServiceConfig* serviceOf(CheckSlot& slot) const;
    ServiceRuntime* runtimeOf(CheckSlot& slot); // null: none
    std::shared_ptr<const AppSettings> settingsSnapshot();
    void dropCheckSlot(const QString& id);
    void applyTransition(const ServiceConfig& config, ServiceRuntime& runtime,
                         ServiceStatus previous, ServiceStatus status, CheckSlot& slot);
    void applyOutageEvent(const ServiceConfig& config, OutageEvent event);
    void appendLog(const LogEntry& entry);
    Incident* incidentById(const QString& id);
    // Alarms.
    void fireDownAlarm(const ServiceConfig& config);
    void startAlarmRepeat(const ServiceConfig& config);
    void ensureAlarm(const ServiceConfig& config);
    void alarmTick(const QString& id);
    // Change notification: what changed is collected during an operation and told at its end.
    void notifyChanged();
    // notifyChanged() when something is waiting to be told.
    void notifyPendingChanges();
    // Through the service's check slot when there is one. position: where the service is now,
    // when the caller knows (saves a look-up).
    void runtimeChanged(const QString& id);
    void runtimeChanged(CheckSlot& slot, qsizetype position = -1);
    void storeRuntime(const QString& id); // changed and to be stored
    void storeRuntime(CheckSlot& slot, qsizetype position = -1);
    void storeIncident(const QString& id); // changed or removed, to be stored
    struct PendingChanges {
        struct Runtime {
            QString id;
            qsizetype position; // valid while the services' layout is still the one below
            quint64 layout;
        };
        QList<Runtime> runtimes; // each service once
        // The ids of those told without a check slot, for the look-up once the list is long.
        QSet<QString> runtimeSet;
        bool servicesReset = false;
        bool incidents = false;
        bool log = false;
        bool settings = false;
        bool internet = false;
    };
    PendingChanges pending_;
    quint64 pendingBatch_ = 1; // raised each time pending_ starts afresh
    // Helpers.
    void rebuildServiceIndex();
    void show(const DesktopNotification& notification);
    void removeIncidentsIf(const std::function<bool(const Incident&)>& remove);

    std::shared_ptr<KeyValueStore> store_;
    std::unique_ptr<Storage> storage_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<PortChecker> checker_;
    std::shared_ptr<ConnectivityMonitor> monitor_;
    // Cleared on destruction so that suspended coroutines can tell the engine is gone.
    std::shared_ptr<bool> alive_;

    MonitoringState state_;
    QHash<QString, int> serviceIndex_; // id -> position of the first service with that id
    quint64 servicesLayout_ = 0;       // raised whenever positions in the services may change
    // Raised by every insertion into or removal from the runtimes, which may move them in memory
    // (nothing copies the map, so it never detaches). Starts above a new slot's.
    quint64 runtimesLayout_ = 1;
    // The settings as one shared copy, made when a check first needs it after a change.
    std::shared_ptr<const AppSettings> settingsSnapshot_;
    quint64 resumeGeneration_ = 0;
    bool deferring_ = false;
    QList<std::function<void()>> deferredEdits_;
    bool replayingEdits_ = false;
    bool startLogged_ = false;
    bool initialised_ = false;
    std::unique_ptr<AppLocalizations> texts_;
    QStringList unreadableBackups_;

    // Declared after the state they read: destroyed first (the writer writing what is pending).
    std::unique_ptr<StateWriter> writer_;
    std::unique_ptr<CheckScheduler> checks_;
    std::unique_ptr<AlarmRepeater> alarms_;
    std::unique_ptr<InternetWatch> internet_;
    std::unique_ptr<NotificationBursts> bursts_;
};
