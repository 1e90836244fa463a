#pragma once

#include <QString>
#include <optional>
#include <string_view>

// Enumerations persisted by member name. Declaration order is the order of the names tables
// below; the stored form uses the names only.

enum class ServiceStatus { unknown, checking, up, down, networkDown, paused };
enum class LogType {
    serviceDown,
    serviceUp,
    networkDown,
    monitoringStarted,
    monitoringStopped,
    internetDown,
    internetUp,
    servicePaused
};
enum class IncidentKind { service, internet };
enum class InternetStatus { unknown, online, offline };
enum class ServiceViewMode { list, grid };
enum class ServiceIconSize { small, medium, large };
enum class ServiceSortMode { manual, name, lastIncident };
enum class SortDirection { ascending, descending };

// Member name of a value, exactly as stored.
const char* enumName(ServiceStatus v);
const char* enumName(LogType v);
const char* enumName(IncidentKind v);
const char* enumName(InternetStatus v);
const char* enumName(ServiceViewMode v);
const char* enumName(ServiceIconSize v);
const char* enumName(ServiceSortMode v);
const char* enumName(SortDirection v);

// Exact, case-sensitive match of a stored member name; absent for anything else.
template <typename E> std::optional<E> enumFromName(std::string_view name);
