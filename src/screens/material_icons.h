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
inline constexpr char32_t arrowDropDown = 0xe5c5;

// Loads the font once; false when it is missing (glyphs then draw nothing).
bool ensureLoaded();
QFont font(int pixelSize);
QPixmap pixmap(char32_t codePoint, const QColor& color, int pixelSize, qreal devicePixelRatio = 1);
QIcon icon(char32_t codePoint, const QColor& color, int pixelSize);
// The glyph as a PNG file (with its "@2x" twin beside it), for style sheets, which take images by
// path only. Written once per glyph, colour and size into a folder that lives as long as the
// program; empty when it cannot be written.
QString imageFile(char32_t codePoint, const QColor& color, int pixelSize);
} // namespace MaterialIcons
