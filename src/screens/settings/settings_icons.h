#pragma once

// Glyphs of the Material Icons font used by the settings page, its dialogs and the information
// pages (drawn with MaterialIcons::pixmap).
namespace SettingsIcons {
inline constexpr char32_t tune = 0xe429;
inline constexpr char32_t monitorHeart = 0xeaa2;
inline constexpr char32_t dns = 0xe875;
inline constexpr char32_t wifi = 0xe63e;
inline constexpr char32_t helpOutline = 0xe8fd;
inline constexpr char32_t infoOutline = 0xe88f;
inline constexpr char32_t shield = 0xe9e0;
inline constexpr char32_t person = 0xe7fd;
inline constexpr char32_t sell = 0xf05b;
inline constexpr char32_t systemUpdate = 0xe62a;
inline constexpr char32_t mailOutline = 0xe0e1;
inline constexpr char32_t chevronRight = 0xe5cc;
inline constexpr char32_t arrowBack = 0xe5c4;
inline constexpr char32_t publicGlobe = 0xe80b;
inline constexpr char32_t deleteOutline = 0xe92e;
inline constexpr char32_t add = 0xe145;
inline constexpr char32_t restore = 0xe8b3;
inline constexpr char32_t phone = 0xe0cd;
inline constexpr char32_t locationOn = 0xe0c8;
inline constexpr char32_t verified = 0xef76;
} // namespace SettingsIcons
