/*
 * Converts enumerators to text names and back through one table per enum type. A name's position
 * in its table stands for the enumerator's numeric value: nameOf indexes by it, and enumFromName
 * casts the found index back. Each table must therefore follow the declaration order of its enum,
 * counted from 0 without gaps. AppSettings stores some of these names, so a renamed entry no
 * longer matches data saved before.
 */
#include "models/enums.h"

#include <array>
#include <cstddef>

namespace {

// Left without a definition, so using an enum that has no table fails to compile.
template <typename E> struct Names;
template <> struct Names<ServiceStatus> {
    static constexpr std::array<const char*, 6> list{"unknown", "checking",    "up",
                                                     "down",    "networkDown", "paused"};
};
template <> struct Names<LogType> {
    static constexpr std::array<const char*, 8> list{
        "serviceDown",       "serviceUp",    "networkDown", "monitoringStarted",
        "monitoringStopped", "internetDown", "internetUp",  "servicePaused"};
};
template <> struct Names<IncidentKind> {
    static constexpr std::array<const char*, 2> list{"service", "internet"};
};
template <> struct Names<InternetStatus> {
    static constexpr std::array<const char*, 3> list{"unknown", "online", "offline"};
};
template <> struct Names<ServiceViewMode> {
    static constexpr std::array<const char*, 2> list{"list", "grid"};
};
template <> struct Names<ServiceIconSize> {
    static constexpr std::array<const char*, 3> list{"small", "medium", "large"};
};
template <> struct Names<ServiceSortMode> {
    static constexpr std::array<const char*, 3> list{"manual", "name", "lastIncident"};
};
template <> struct Names<SortDirection> {
    static constexpr std::array<const char*, 2> list{"ascending", "descending"};
};

// The cast to an unsigned type turns a negative value into a huge index, so one comparison covers
// both ends. A value outside the table gives an empty string, not null.
template <typename E> const char* nameOf(E v) {
    const auto index = static_cast<std::size_t>(v);
    return index < Names<E>::list.size() ? Names<E>::list[index] : "";
}

} // namespace

// Compares the exact text, case included: for ServiceViewMode, "grid" is found at index 1 and cast
// back, while "Grid" gives nullopt.
template <typename E> std::optional<E> enumFromName(std::string_view name) {
    const auto& list = Names<E>::list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (name == list[i])
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// The template's body is in this source file, so other sources can link only against the
// instantiations listed here. A new enum needs a line here, a Names table and an enumName
// overload.
template std::optional<ServiceStatus> enumFromName<ServiceStatus>(std::string_view);
template std::optional<LogType> enumFromName<LogType>(std::string_view);
template std::optional<IncidentKind> enumFromName<IncidentKind>(std::string_view);
template std::optional<InternetStatus> enumFromName<InternetStatus>(std::string_view);
template std::optional<ServiceViewMode> enumFromName<ServiceViewMode>(std::string_view);
template std::optional<ServiceIconSize> enumFromName<ServiceIconSize>(std::string_view);
template std::optional<ServiceSortMode> enumFromName<ServiceSortMode>(std::string_view);
template std::optional<SortDirection> enumFromName<SortDirection>(std::string_view);

// Plain overloads let callers reach the names while nameOf and the tables stay private to this
// file. The returned pointer is to a string literal, so it stays valid for the whole run and must
// not be freed.
const char* enumName(ServiceStatus v) {
    return nameOf(v);
}
const char* enumName(LogType v) {
    return nameOf(v);
}
const char* enumName(IncidentKind v) {
    return nameOf(v);
}
const char* enumName(InternetStatus v) {
    return nameOf(v);
}
const char* enumName(ServiceViewMode v) {
    return nameOf(v);
}
const char* enumName(ServiceIconSize v) {
    return nameOf(v);
}
const char* enumName(ServiceSortMode v) {
    return nameOf(v);
}
const char* enumName(SortDirection v) {
    return nameOf(v);
}
