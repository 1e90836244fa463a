#pragma once

#include "models/enums.h"
#include "probe/failure_reason.h"
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// One line of the event journal.
struct LogEntry {
    qint64 timestampMs = 0;
    LogType type = LogType::monitoringStarted;
    QString serviceName;
    QString target;
    qint64 durationSeconds = 0;
    // Why the check that opened the outage (or reported the network problem) failed; absent
    // when not known. Stored only when present.
    std::optional<FailureReason> reason = std::nullopt;

    static LogEntry fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const LogEntry&) const = default;
};
