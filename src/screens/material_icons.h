#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

// Glyphs of the Material Icons font (Apache 2.0, Debian's fonts-material-design-icons-iconfont),
// shipped in the program's resources and drawn by code point.
namespace MaterialIcons {
inline constexpr char32_t dns = 0xe875;
inline constexpr char32_t warning = 0xe002;
inline constexpr char32_t warningAmber = 0xf083;
inline constexpr char32_t receiptLong = 0xef6e;
inline constexpr char32_t settings = 0xe8b8;
inline constexpr char32_t lan = 0xeb2f;

// Loads the font once; false when it is missing (glyphs then draw nothing).
bool ensureLoaded();
QFont font(int pixelSize);
QPixmap pixmap(char32_t codePoint, const QColor& color, int pixelSize, qreal devicePixelRatio = 1);
QIcon icon(char32_t codePoint, const QColor& color, int pixelSize);
} // namespace MaterialIcons
