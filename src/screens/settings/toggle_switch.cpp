/*
 * Paints and operates a two-state switch on top of QAbstractButton, which keeps the checked state
 * and emits the signals. Painting reads the active colour scheme afresh each time, so a repaint is
 * enough to pick up a new theme.
 */
#include "settings/toggle_switch.h"

#include "active_theme.h"
#include "settings/settings_accessibility.h"
#include <QKeyEvent>
#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    installSettingsAccessibility();
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    return {52, 32};
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event) {
    // The base class already handles Space; Return and Enter are added here through the same
    // click() path.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    const ColorScheme& s = activeColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
    const bool on = isChecked();
    QColor trackColor = on ? s.primary : s.surfaceContainerHighest;
    QColor border = on ? s.primary : s.outline;
    QColor thumb = on ? s.onPrimary : s.outline;
    if (!isEnabled()) {
        // The colour is taken by value, so fading leaves the shared scheme untouched.
        const auto faded = [](QColor c, double a) {
            c.setAlphaF(a);
            return c;
        };
        trackColor = on ? faded(s.onSurface, 0.12) : faded(s.surfaceContainerHighest, 0.12);
        border = faded(s.onSurface, 0.12);
        thumb = on ? s.surface : faded(s.onSurface, 0.38);
    }
    if (hasFocus()) {
        painter.setPen(QPen(s.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0,
                                height() / 2.0);
    }
    painter.setPen(QPen(border, 2));
    painter.setBrush(trackColor);
    // At the 52x32 size hint the track is 48x28, so the radius is 14. The outline is inset by 1
    // because half of its 2-pixel pen falls outside the path. The thumb is 20 wide at x = 36 when
    // on, and 14 wide at x = 16 when off.
    const double radius = track.height() / 2;
    painter.drawRoundedRect(track.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    const double diameter = on ? track.height() - 8 : track.height() - 14;
    const double centreX =
        on ? track.right() - track.height() / 2 : track.left() + track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(thumb);
    painter.drawEllipse(QPointF(centreX, track.center().y()), diameter / 2, diameter / 2);
}
