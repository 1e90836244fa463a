/*
 * Paints a check box as a label on the left and a switch on the right, while QCheckBox keeps the
 * state and does the toggling. heightForWidth measures the wrapped label through textRect and
 * paintEvent wraps it again when drawing, so both must leave the same width for the track and the
 * gap.
 */
#include "service_edit/switch_row.h"

#include "active_theme.h"
#include <QPainter>
#include <QPainterPath>

SwitchRow::SwitchRow(QWidget* parent) : QCheckBox(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
}

QRect SwitchRow::textRect(int width) const {
    // The 10000 leaves the wrapped text free to grow downwards; a row narrower than 56 gets width
    // 0, not a negative one.
    return QRect(0, 0, std::max(0, width - kTrackWidth - kGap), 10000);
}

int SwitchRow::heightForWidth(int width) const {
    const QRect bounds = fontMetrics().boundingRect(textRect(width), Qt::TextWordWrap, text());
    // Text 48 high gives a row of 60, while one short line keeps the minimum of 40.
    return std::max(kRowHeight, bounds.height() + 12);
}

QSize SwitchRow::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {textWidth + kGap + kTrackWidth, kRowHeight};
}

QSize SwitchRow::minimumSizeHint() const {
    return {kTrackWidth + kGap + fontMetrics().averageCharWidth() * 8, kRowHeight};
}

bool SwitchRow::hitButton(const QPoint& pos) const {
    // The inherited hit area follows the style's own indicator and label, not what is painted
    // here.
    return rect().contains(pos);
}

void SwitchRow::paintEvent(QPaintEvent*) {
    const ColorScheme& scheme = activeColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.38);

    const QRect labelArea(0, 0, std::max(0, width() - kTrackWidth - kGap), height());
    painter.setPen(scheme.onSurface);
    painter.drawText(labelArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text());

    const QRectF track(width() - kTrackWidth - 2, (height() - kTrackHeight) / 2.0, kTrackWidth,
                       kTrackHeight);
    const bool on = isChecked();
    painter.setPen(on ? Qt::NoPen : QPen(scheme.outline, 2));
    painter.setBrush(on ? scheme.primary : scheme.surfaceContainerHighest);
    const qreal radius = kTrackHeight / 2.0;
    // The 2 pixel outline is centred on its path, so the inset of 1 keeps its outer edge on the
    // track.
    painter.drawRoundedRect(on ? track : track.adjusted(1, 1, -1, -1), radius, radius);

    // The thumb is 16 across when on and 12 when off, which leaves 3 or 5 pixels to the track's
    // edge.
    const qreal thumb = on ? kTrackHeight - 6 : kTrackHeight - 10;
    const qreal centreX = on ? track.right() - radius : track.left() + radius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? scheme.onPrimary : scheme.outline);
    painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);

    if (hasFocus()) {
        painter.setOpacity(1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(scheme.primary, 2));
        painter.drawRoundedRect(track.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    }
}
