/*
 * Pins the texts of the model enumerations in both directions. One helper turns values into names
 * and reads each back, and the tests compare the lists with the expected spelling and refuse near
 * misses.
 */
#include "models/enums.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Casts 0 to count - 1, so the enumerators must run from 0 without gaps. The count is given by
// hand: a value added at the end is not covered until it is raised.
template <typename E> std::vector<std::string> namesOf(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const char* name = enumName(static_cast<E>(i));
        names.emplace_back(name);
        EXPECT_EQ(enumFromName<E>(name), static_cast<E>(i)) << name;
    }
    return names;
}

using Names = std::vector<std::string>;

TEST(Enums, namesInDeclarationOrderReadBack) {
    EXPECT_EQ(namesOf<ServiceStatus>(6),
              (Names{"unknown", "checking", "up", "down", "networkDown", "paused"}));
    EXPECT_EQ(namesOf<LogType>(8),
              (Names{"serviceDown", "serviceUp", "networkDown", "monitoringStarted",
                     "monitoringStopped", "internetDown", "internetUp", "servicePaused"}));
    EXPECT_EQ(namesOf<IncidentKind>(2), (Names{"service", "internet"}));
    EXPECT_EQ(namesOf<InternetStatus>(3), (Names{"unknown", "online", "offline"}));
    EXPECT_EQ(namesOf<ServiceViewMode>(2), (Names{"list", "grid"}));
    EXPECT_EQ(namesOf<ServiceIconSize>(3), (Names{"small", "medium", "large"}));
    EXPECT_EQ(namesOf<ServiceSortMode>(3), (Names{"manual", "name", "lastIncident"}));
    EXPECT_EQ(namesOf<SortDirection>(2), (Names{"ascending", "descending"}));
}

TEST(Enums, matchIsExact) {
    EXPECT_FALSE(enumFromName<ServiceStatus>("Up"));
    EXPECT_FALSE(enumFromName<ServiceStatus>("up "));
    EXPECT_FALSE(enumFromName<ServiceStatus>(""));
    // The view holds four characters with a null in the middle; a comparison that stopped at the
    // null would take it for "up".
    EXPECT_FALSE(enumFromName<ServiceStatus>(std::string_view("up\0x", 4)));
}

} // namespace
