#pragma once

#include <QFont>
#include <QRect>

class QPainter;
class QStyleOptionViewItem;
class QWidget;

// What the incident and log rows share: their fonts, the hover and focus look, the divider.
namespace RowPainting {
inline constexpr int kSidePadding = 16;
inline constexpr int kIconSize = 24;
inline constexpr int kTextLeft = kSidePadding + kIconSize + 16;
inline constexpr int kVerticalPadding = 12;

QFont titleFont(const QWidget* widget);
QFont subtitleFont(const QWidget* widget);
// Hover and keyboard-focus backgrounds, then the divider below the row unless it is the last.
void paintBackground(QPainter* painter, const QStyleOptionViewItem& option, bool lastRow);
void paintGlyph(QPainter* painter, char32_t glyph, const QColor& color, const QRect& box);
} // namespace RowPainting
