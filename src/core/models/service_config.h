#pragma once

#include <QString>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// One monitored service, as the user configured it.
struct ServiceConfig {
    QString id;
    QString name;
    QString host;
    int port = 80;
    int intervalSeconds = 30;
    bool enabled = true;
    bool notify = true;
    bool sound = true;
    bool repeatAlarm = true;
    int repeatIntervalSeconds = 60;

    // The name when it has more than white space, else "host:port".
    QString displayName() const;
    // "host:port", never bracketed.
    QString target() const;

    static ServiceConfig fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const ServiceConfig&) const = default;
};
