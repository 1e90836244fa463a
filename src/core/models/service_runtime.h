#pragma once

#include "models/enums.h"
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

    static ServiceRuntime fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const ServiceRuntime&) const = default;
};
