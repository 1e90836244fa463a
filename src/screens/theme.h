#pragma once

#include "color_scheme.h"
#include <QPalette>
#include <QString>

class QApplication;

// Seed of both schemes: Material teal 500.
inline constexpr QRgb kSeedColor = 0xFF009688;

// Sizes that the screens share with the style sheet (logical pixels).
namespace ThemeMetrics {
inline constexpr int appBarTitlePixelSize = 17;
inline constexpr int listTitlePixelSize = 15;
inline constexpr int cardRadius = 10;
inline constexpr int buttonRadius = 8;
inline constexpr int fieldRadius = 8;
inline constexpr int scrollBarThickness = 8;
inline constexpr int toolTipDelayMs = 500;
inline constexpr int themeSwitchMs = 200;
} // namespace ThemeMetrics

// A flat, Material-like look for one brightness: palette and style sheet from the seed's scheme.
// Widgets opt into the named roles by object name: "AppBar", "AppBarTitle", "Card", "Divider",
// "NavigationSurface", "ListTitle".
struct AppTheme {
    ColorScheme scheme;
    QPalette palette;
    QString styleSheet;
};

AppTheme buildTheme(bool dark);
// Installs style, palette and style sheet on the application.
void applyTheme(QApplication& app, const AppTheme& theme);
