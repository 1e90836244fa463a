/*
 * A plain value whose defaults match what an empty stored object reads as: status unknown, no
 * times, no open incident, not notified. Equality compares every field.
 */
#pragma once

#include "models/enums.h"
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// The persisted state of the Internet watch.
struct InternetRuntime {
    InternetStatus status = InternetStatus::unknown;
    std::optional<qint64> sinceMs;
    std::optional<qint64> lastCheckMs;
    std::optional<QString> openIncidentId;
    bool notified = false;

    static InternetRuntime fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const InternetRuntime&) const = default;
};
