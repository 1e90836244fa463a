#pragma once

#include "models/enums.h"
#include "probe/failure_reason.h"
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

inline constexpr const char* kInternetServiceId = "__internet__";

// One outage of a service or of the Internet.
struct Incident {
    QString id;
    QString serviceId;
    QString serviceName;
    QString target;
    qint64 startMs = 0;
    std::optional<qint64> endMs;
    bool acknowledged = false;
    bool archived = false;
    IncidentKind kind = IncidentKind::service;
    // Why the check that opened the outage (or reported the network problem) failed; absent
    // when not known. Stored only when present.
    std::optional<FailureReason> reason = std::nullopt;

    bool isOpen() const { return !endMs.has_value(); }
    // Milliseconds from start to end, or to nowMs while open; held within the 64-bit range.
    qint64 duration(qint64 nowMs) const;
    static Incident internet(qint64 startMs);

    static Incident fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const Incident&) const = default;
};
