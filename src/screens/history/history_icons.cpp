#include "history_icons.h"

#include "color_scheme.h"

namespace HistoryIcons {

// Tones that keep the contrast of the scheme's error colour on either surface.
QColor green(const ColorScheme& scheme) {
    return scheme.dark ? QColor(0x81, 0xC7, 0x84) : QColor(0x2E, 0x7D, 0x32);
}

QColor orange(const ColorScheme& scheme) {
    return scheme.dark ? QColor(0xFF, 0xB7, 0x4D) : QColor(0xE6, 0x51, 0x00);
}

} // namespace HistoryIcons
