/*
 * Renders a glyph into a coloured icon, and renders it again when the palette or style changes,
 * because the colour is baked into the pixmaps and would otherwise stay that of the old theme.
 */
#include "icon_button.h"

#include "active_theme.h"
#include "material_icons.h"
#include <QEvent>

IconButton::IconButton(char32_t glyph, QWidget* parent) : QToolButton(parent), glyph_(glyph) {
    setObjectName(QStringLiteral("IconButton"));
    setAutoRaise(true);
    // Half of this side equals the 20-pixel radius in historyPageStyle(), which makes the hover
    // background a circle.
    setFixedSize(40, 40);
    setIconSize(QSize(24, 24));
    setFocusPolicy(Qt::StrongFocus);
    repaintGlyph();
}

void IconButton::setLabel(const QString& label) {
    setToolTip(label);
    setAccessibleName(label);
}

void IconButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        repaintGlyph();
    }
}

void IconButton::repaintGlyph() {
    const ColorScheme& scheme = activeColorScheme();
    QIcon icon = MaterialIcons::icon(glyph_, scheme.onSurfaceVariant, 24);
    // Disabled: the scheme's 38 % on-surface, as for text.
    QColor disabled = scheme.onSurface;
    disabled.setAlphaF(0.38);
    // One pixmap per device pixel ratio; without its own disabled pixmaps, QIcon would have the
    // style derive a greyed one.
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(MaterialIcons::pixmap(glyph_, disabled, 24, ratio), QIcon::Disabled);
    }
    setIcon(icon);
}
