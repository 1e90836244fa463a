#pragma once

// Glyphs of the Material Icons font that the services page draws (see material_icons.h).
namespace ServicesIcons {
inline constexpr char32_t list = 0xe896;
inline constexpr char32_t gridView = 0xe9b0;
inline constexpr char32_t swapVert = 0xe8d5;
inline constexpr char32_t arrowUpward = 0xe5d8;
inline constexpr char32_t arrowDownward = 0xe5db;
inline constexpr char32_t photoSizeSelectLarge = 0xe433;
inline constexpr char32_t arrowDropDown = 0xe5c5;
inline constexpr char32_t check = 0xe5ca;
inline constexpr char32_t dragIndicator = 0xe945;
inline constexpr char32_t notificationsOff = 0xe7f6;
inline constexpr char32_t add = 0xe145;
inline constexpr char32_t close = 0xe5cd;
inline constexpr char32_t errorOutline = 0xe001;
inline constexpr char32_t info = 0xe88e;
} // namespace ServicesIcons
