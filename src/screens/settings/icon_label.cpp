/*
 * Draws a glyph into a pixmap and shows it in a label of fixed size. The pixmap holds its colour,
 * so repaintGlyph makes it again for a new glyph and after a palette or style change.
 */
#include "settings/icon_label.h"

#include "active_theme.h"
#include "material_icons.h"
#include <QEvent>

IconLabel::IconLabel(char32_t glyph, int pixelSize, Tint tint, QWidget* parent)
    : QLabel(parent), glyph_(glyph), pixelSize_(pixelSize), tint_(tint) {
    MaterialIcons::ensureLoaded();
    setFixedSize(pixelSize, pixelSize);
    // Decoration: the text beside it says what it stands for.
    setAccessibleName(QString());
    repaintGlyph();
}

void IconLabel::setGlyph(char32_t glyph) {
    glyph_ = glyph;
    repaintGlyph();
}

void IconLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        repaintGlyph();
    }
}

void IconLabel::repaintGlyph() {
    const ColorScheme& scheme = activeColorScheme();
    const QColor color = tint_ == Tint::primary            ? scheme.primary
                         : tint_ == Tint::onSurfaceVariant ? scheme.onSurfaceVariant
                                                           : scheme.onSurface;
    // The device pixel ratio is passed so that the pixmap can match the screen's scale.
    setPixmap(MaterialIcons::pixmap(glyph_, color, pixelSize_, devicePixelRatioF()));
}
