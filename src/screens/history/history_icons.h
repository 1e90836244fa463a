#pragma once

#include <QColor>

struct ColorScheme;

// Glyphs of the Material Icons font used by the incidents and logs pages, and the two status
// colours the scheme does not have (green for "back", orange for "this machine's network").
namespace HistoryIcons {
inline constexpr char32_t warning = 0xe002;
inline constexpr char32_t archiveBox = 0xe1a1;   // inventory_2
inline constexpr char32_t archive = 0xe149;      // move to archive
inline constexpr char32_t unarchive = 0xe169;    // restore from archive
inline constexpr char32_t bin = 0xe872;          // delete
inline constexpr char32_t sweep = 0xf0ff;        // cleaning_services
inline constexpr char32_t download = 0xf090;     // export
inline constexpr char32_t moreVertical = 0xe5d4; // row actions
inline constexpr char32_t checkSeal = 0xef76;    // verified
inline constexpr char32_t error = 0xe000;
inline constexpr char32_t history = 0xe889;
inline constexpr char32_t globe = 0xe80b;    // public
inline constexpr char32_t globeOff = 0xf1ca; // public_off
inline constexpr char32_t checkCircle = 0xe86c;
inline constexpr char32_t wifiOff = 0xe648;
inline constexpr char32_t playCircle = 0xe1c4;
inline constexpr char32_t stopCircle = 0xef71;
inline constexpr char32_t pauseCircle = 0xe1a2;

QColor green(const ColorScheme& scheme);
QColor orange(const ColorScheme& scheme);
} // namespace HistoryIcons
