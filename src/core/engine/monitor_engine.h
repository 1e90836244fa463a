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
#include <map>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class AppLocalizations;
class Clock;
class ClockTimer;
class ConnectivityMonitor;
class KeyValueStore;
class PortChecker;
class Storage;

// The single owner of the services, their runtimes, the incidents, the event log, the settings,
// the Internet runtime and every timer. Views read it and call its operations; every change ends
// with changed(), delivered synchronously to the listeners in the order they connected. A listener
// that throws ends that delivery; the engine swallows the exception and carries on.
//
// Storage writes never throw out of the engine: a failed write leaves the in-memory change in
// place, is remembered (lastStoreError) and the operation carries on, so monitoring never stops;
// keys whose write failed are written again every second until the store takes them.
// Runtimes are saved coalesced (at most once per second, at flush(), at quit, on destruction, and
// at once while deferring or before the stored state is reloaded)
// because "runtime_statuses" holds every service and changes with every check; incidents, the
// log, the services, the settings and the Internet runtime are saved at once when they change.
// Intervals below one second reach the timers as one second. Each enabled service has one pending
// next check; all of them wait in one queue behind a single clock timer (a platform timer per
// service would cost the timer list work per check that grows with the number of services).
class MonitorEngine : public QObject {
    Q_OBJECT
public:
    MonitorEngine(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                  std::shared_ptr<PortChecker> checker, QObject* parent = nullptr);
    ~MonitorEngine() override; // flushes pending runtime writes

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
    bool internetWatchActive() const { return internetWatchActive_; }
    bool checkInFlight(const QString& id) const;
    int checksRunning() const { return checksRunning_; }
    // Services the check cycle holds state for; a deleted service's is dropped once its check ends.
    qsizetype checkSlotCount() const { return checkSlots_.size(); }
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

    // --- Listeners ---
    // Same as connecting to changed(); kept for callers that are not QObjects.
    QMetaObject::Connection addListener(std::function<void()> listener);
    void removeListener(const QMetaObject::Connection& connection);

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
    void changed();
    // lastStoreError() appeared (a write failed while all was well) or went away (every failed
    // key was written again). Delivered just before the changed() of the same operation.
    void storeErrorChanged();
    // A notification to show (its texts in the engine's language); the host's notifier shows it.
    void notificationRequested(const DesktopNotification& notification);
    // The notification under this key is no longer wanted (its service was deleted).
    void notificationWithdrawn(const QString& key);

private:
    // Start-up and resume.
    void _loadMonitoringState(bool persistRepairs = true);
    bool _backgroundRoundRunning();
    void _logMonitoringStarted();
    void _startMonitoring();
    // Check cycle.
    void _scheduleCheck(const QString& id, qint64 delayMs);
    struct CheckSlot;
    QCoro::Task<> _runCheck(CheckSlot* slot);
    const ServiceConfig* _serviceOf(CheckSlot& slot) const;
    std::shared_ptr<const AppSettings> _settingsSnapshot();
    CheckSlot& _checkSlot(const QString& id);
    void _scheduleCheck(CheckSlot& slot, const QString& id, qint64 delayMs);
    const CheckSlot* _findCheckSlot(const QString& id) const;
    void _dropCheckSlot(const QString& id);
    void _armCheckTimer();
    void _runDueChecks();
    qint64 _steadyMs() const;
    void _applyTransition(const ServiceConfig& config, ServiceRuntime& runtime,
                          ServiceStatus previous, ServiceStatus status);
    void _applyOutageEvent(const ServiceConfig& config, OutageEvent event);
    void _log(const LogEntry& entry);
    const ServiceConfig* _serviceById(const QString& id) const;
    Incident* _incidentById(const QString& id);
    ServiceStatus _settledStatus(const QString& id) const;
    // Alarms.
    void _fireDownAlarm(const ServiceConfig& config);
    void _startAlarmRepeat(const ServiceConfig& config);
    void _ensureAlarm(const ServiceConfig& config);
    void _stopAlarm(const QString& id);
    void _alarmTick(const QString& id);
    // Internet watch.
    void _applyInternetVerdict(const std::optional<InternetVerdict>& verdict);
    void _syncInternetWatch();
    QCoro::Task<> _runInternetCheck();
    void _scheduleInternetCheck();
    bool _internetWatchWanted() const;

    // Helpers.
    void _notify();
    void _rebuildServiceIndex();
    void _show(const DesktopNotification& notification);
    void _cancelCheckTimer(const QString& id);
    void _setDeferring(bool deferring);
    void _removeIncidentsIf(const std::function<bool(const Incident&)>& remove);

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
    // The settings as one shared copy, made when a check first needs it after a change.
    std::shared_ptr<const AppSettings> settingsSnapshot_;
    // Check-cycle state per service id (pending next check, check in flight, status before
    // check, edit generation); dropped for a deleted service once no check of it is pending or
    // running (a running check holds on to its slot itself).
    QHash<QString, std::shared_ptr<CheckSlot>> checkSlots_;
    // Pending next checks by due time (steady ms), served by one clock timer.
    std::multimap<qint64, CheckSlot*> checkQueue_;
    std::unique_ptr<ClockTimer> checkTimer_;
    std::optional<qint64> checkTimerDue_;
    bool runningDueChecks_ = false;
    // Checks running now, and how many may (the checker's own bound; 0: no bound). Due checks
    // beyond it stay in the queue, so thousands of due services do not all hold a suspended
    // check at once.
    int checksRunning_ = 0;
    int checkCapacity_ = 0;
    bool _atCheckCapacity() const { return checkCapacity_ > 0 && checksRunning_ >= checkCapacity_; }
    QHash<QString, std::shared_ptr<ClockTimer>> alarmTimers_;
    std::unique_ptr<ClockTimer> internetTimer_;
    bool internetWatchActive_ = false;
    quint64 resumeGeneration_ = 0;
    bool deferring_ = false;
    bool startLogged_ = false;
    bool initialised_ = false;
    std::unique_ptr<AppLocalizations> texts_;

    QStringList unreadableBackups_;
    // Declared after the state it reads: destroyed first, writing what is pending.
    std::unique_ptr<StateWriter> writer_;
};
