#pragma once

#include <QString>

// One destination of the home shell: icon when not selected, icon when selected, label.
struct NavigationDestination {
    char32_t icon = 0;
    char32_t selectedIcon = 0;
    QString label;

    friend bool operator==(const NavigationDestination&, const NavigationDestination&) = default;
};
