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

// Reads and writes the records under their keys. Loads throw JsonReadError on unreadable
// text; saves throw StoreError when the write fails.
class Storage {
public:
    explicit Storage(std::shared_ptr<KeyValueStore> store);

    QList<ServiceConfig> loadServices();
    void saveServices(const QList<ServiceConfig>& list);
    AppSettings loadSettings();
    void saveSettings(const AppSettings& settings);
    QList<Incident> loadIncidents();
    void saveIncidents(const QList<Incident>& list);
    QList<LogEntry> loadLogs();
    void saveLogs(const QList<LogEntry>& list);
    QHash<QString, ServiceRuntime> loadStatuses();
    void saveStatuses(const QHash<QString, ServiceRuntime>& map);
    InternetRuntime loadInternetRuntime();
    void saveInternetRuntime(const InternetRuntime& runtime);
    std::optional<qint64> loadBackgroundRoundStart();
    void saveBackgroundRoundStart(std::optional<qint64> ms);
    bool backgroundRoundRunning(qint64 nowMs);
    void reload();

    KeyValueStore& store() { return *store_; }

private:
    std::shared_ptr<KeyValueStore> store_;
};
