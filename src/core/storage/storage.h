#pragma once

#include "models/app_settings.h"
#include "models/incident.h"
#include "models/internet_runtime.h"
#include "models/log_entry.h"
#include "models/service_config.h"
#include "models/service_runtime.h"
#include "storage/key_value_store.h"
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

namespace StorageKeys {
inline constexpr const char* services = "services";
inline constexpr const char* settings = "settings";
inline constexpr const char* incidents = "incidents";
inline constexpr const char* logs = "logs";
inline constexpr const char* statuses = "runtime_statuses";
inline constexpr const char* internetRuntime = "internet_runtime";
inline constexpr const char* backgroundRoundStart = "background_round_started_ms";
} // namespace StorageKeys

inline constexpr int kMaxIncidents = 300;
inline constexpr int kMaxLogs = 500;
inline constexpr qint64 kBackgroundRoundWindowMs = 40'000;

// Reads and writes the records. Services, settings, the Internet runtime and the background
// round's marker are JSON texts under their keys; runtimes, incidents and log entries are kept
// one record per row, so that a change writes only the records it touched. Loads throw
// JsonReadError on unreadable text; saves throw StoreError when the write fails. Several saves
// made within one transaction() reach the store together or not at all.
class Storage {
public:
    explicit Storage(std::shared_ptr<KeyValueStore> store);

    QList<ServiceConfig> loadServices();
    void saveServices(const QList<ServiceConfig>& list);
    AppSettings loadSettings();
    void saveSettings(const AppSettings& settings);
    InternetRuntime loadInternetRuntime();
    void saveInternetRuntime(const InternetRuntime& runtime);

    QList<Incident> loadIncidents();
    // Replaces every stored incident by the list's newest 300.
    void saveIncidents(const QList<Incident>& list);
    // Writes one incident: replaces the stored one with its id, or appends it as the newest
    // (the oldest beyond 300 are then deleted).
    void saveIncident(const Incident& incident);
    void removeIncident(const QString& id);

    QList<LogEntry> loadLogs();
    // Replaces the whole log by the list's newest 500 entries.
    void saveLogs(const QList<LogEntry>& list);
    // Appends one entry as the newest; the oldest beyond 500 are deleted.
    void appendLog(const LogEntry& entry);
    void clearLogs();

    QHash<QString, ServiceRuntime> loadStatuses();
    // Replaces every stored runtime by the map's.
    void saveStatuses(const QHash<QString, ServiceRuntime>& map);
    void saveRuntime(const QString& serviceId, const ServiceRuntime& runtime);
    // As saveRuntime for each; many in one go.
    void saveRuntimes(const QList<std::pair<QString, const ServiceRuntime*>>& runtimes);
    void removeRuntime(const QString& serviceId);

    std::optional<qint64> loadBackgroundRoundStart();
    void saveBackgroundRoundStart(std::optional<qint64> ms);
    bool backgroundRoundRunning(qint64 nowMs);
    void reload();

    StoreTransaction transaction() { return StoreTransaction(*store_); }
    KeyValueStore& store() { return *store_; }

private:
    std::shared_ptr<KeyValueStore> store_;
};
