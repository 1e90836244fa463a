/*
 * Supplies the fonts and painting steps that row delegates call with their own painter. Colours
 * for the background come from the active scheme at each call. paintBackground() can leave its pen
 * and brush on the painter, while paintGlyph() restores the state it found.
 */
#include "row_painting.h"

#include "active_theme.h"
#include "material_icons.h"
#include "theme.h"
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace RowPainting {

QFont titleFont(const QWidget* widget) {
    QFont font = widget ? widget->font() : QFont();
    font.setPixelSize(ThemeMetrics::listTitlePixelSize);
    font.setWeight(QFont::Medium);
    return font;
}

QFont subtitleFont(const QWidget* widget) {
    QFont font = widget ? widget->font() : QFont();
    font.setPixelSize(13);
    return font;
}

void paintBackground(QPainter* painter, const QStyleOptionViewItem& option, bool lastRow) {
    const ColorScheme& scheme = activeColorScheme();
    QColor overlay = scheme.onSurface;
    // Focus wins over hover, so a row with both gets one overlay, the stronger.
    if (option.state & QStyle::State_HasFocus) {
        overlay.setAlphaF(0.10);
        painter->fillRect(option.rect, overlay);
    } else if (option.state & QStyle::State_MouseOver) {
        overlay.setAlphaF(0.05);
        painter->fillRect(option.rect, overlay);
    }
    if (option.state & QStyle::State_HasFocus) {
        QPen pen(scheme.primary, 2);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Inset by 1 px so that the 2 px stroke, centred on the rectangle's edge, stays inside the
        // row.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    if (!lastRow) {
        // The divider covers the row's own last pixel line, so it needs no extra height.
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                          scheme.outlineVariant);
    }
}

void paintGlyph(QPainter* painter, char32_t glyph, const QColor& color, const QRect& box) {
    painter->save();
    painter->setFont(MaterialIcons::font(box.height()));
    painter->setPen(color);
    painter->drawText(box, Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    painter->restore();
}

} // namespace RowPainting
