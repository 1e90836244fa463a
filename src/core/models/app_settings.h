/*
 * Holds the global settings as a plain value that can be compared and converted to and from JSON.
 * Args mirrors the fields with the same defaults, and the constructor carries them across, so a
 * field or default changed in one has to be changed in the other.
 */
#pragma once

#include "models/enums.h"
#include "models/reliable_server.h"
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// The global settings. Construct with designated initialisers through AppSettings::Args so
// that an omitted reliableServers gives the defaults while an empty list stays empty.
struct AppSettings {
    int downRetryIntervalSeconds = 10;
    int connectTimeoutSeconds = 5;
    // Empty means no choice was made, and the language then follows the system.
    QString localeCode;
    ServiceViewMode serviceViewMode = ServiceViewMode::list;
    ServiceIconSize serviceIconSize = ServiceIconSize::medium;
    ServiceSortMode serviceSortMode = ServiceSortMode::manual;
    SortDirection serviceSortDirection = SortDirection::ascending;
    bool notifyNoInternet = false;
    bool noInternetIncidents = false;
    QList<ReliableServer> reliableServers = ReliableServer::defaults();

    // AppSettings declares constructors, so it is no aggregate and cannot take designated
    // initialisers itself. This struct can: AppSettings(AppSettings::Args{.connectTimeoutSeconds =
    // 8}) leaves the rest at their defaults.
    struct Args {
        int downRetryIntervalSeconds = 10;
        int connectTimeoutSeconds = 5;
        QString localeCode{};
        ServiceViewMode serviceViewMode = ServiceViewMode::list;
        ServiceIconSize serviceIconSize = ServiceIconSize::medium;
        ServiceSortMode serviceSortMode = ServiceSortMode::manual;
        SortDirection serviceSortDirection = SortDirection::ascending;
        bool notifyNoInternet = false;
        bool noInternetIncidents = false;
        // Optional because a plain list could not tell an omitted field from one meant to be
        // empty.
        std::optional<QList<ReliableServer>> reliableServers{};
    };
    AppSettings() = default;
    explicit AppSettings(Args args);

    static AppSettings fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    // Compares every field, including the order of reliableServers.
    bool operator==(const AppSettings&) const = default;
};
