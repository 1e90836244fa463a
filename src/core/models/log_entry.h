#pragma once

#include "models/enums.h"
#include <QString>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// One line of the event journal.
struct LogEntry {
    qint64 timestampMs = 0;
    LogType type = LogType::monitoringStarted;
    QString serviceName;
    QString target;
    qint64 durationSeconds = 0;

    static LogEntry fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const LogEntry&) const = default;
};
