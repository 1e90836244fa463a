#pragma once

#include "models/enums.h"
#include "probe/failure_reason.h"
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// The live state of one service.
struct ServiceRuntime {
    ServiceStatus status = ServiceStatus::unknown;
    std::optional<qint64> lastCheckMs;
    std::optional<int> latencyMs;
    bool alarmAcknowledged = false;
    std::optional<QString> openIncidentId;
    // Why the last check's probe failed; absent when it succeeded. Not stored: every start checks
    // each service again at once.
    std::optional<FailureReason> lastFailure = std::nullopt;

    static ServiceRuntime fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    // The bytes of toJson() as stored (jsonUtf8), written without building the JSON value: every
    // check stores its runtime.
    QByteArray toJsonUtf8() const;
    bool operator==(const ServiceRuntime&) const = default;
};
