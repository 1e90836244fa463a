/*
 * Holds one process-wide scheme; setting it overwrites that object, so references handed out
 * earlier show the new colours.
 */
#include "active_theme.h"

#include "theme.h"

namespace {

ColorScheme& current() {
    static ColorScheme scheme = ColorScheme::fromSeed(QColor::fromRgb(kSeedColor), false);
    return scheme;
}

} // namespace

const ColorScheme& activeColorScheme() {
    return current();
}

void setActiveColorScheme(const ColorScheme& scheme) {
    current() = scheme;
}
