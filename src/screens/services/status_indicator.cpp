#include "status_indicator.h"

#include "color_scheme.h"
#include "service_status_style.h"
#include <QPainter>

void paintStatusIndicator(QPainter& painter, const QRectF& box, ServiceStatus status,
                          const ColorScheme& scheme, qint64 phaseMs) {
    const qreal s = qMin(box.width(), box.height());
    const QPointF center = box.center();
    const QColor color = statusColor(status, scheme);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (status == ServiceStatus::checking) {
        const qreal side = 0.8 * s;
        const qreal stroke = s / 12.0;
        const QRectF arc(center.x() - side / 2 + stroke / 2, center.y() - side / 2 + stroke / 2,
                         side - stroke, side - stroke);
        QPen pen(color, stroke);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // One turn per 1.4 s; the arc grows and shrinks between 30° and 270°.
        const int startAngle = int(-(phaseMs % 1400) * 360 / 1400) * 16;
        const qreal breath = qAbs(qreal(phaseMs % 1400) / 700.0 - 1.0);
        const int spanAngle = int((30 + 240 * breath) * 16);
        painter.drawArc(arc, startAngle, spanAngle);
    } else {
        QColor fill = color;
        fill.setAlphaF(0.14);
        QColor border = color;
        border.setAlphaF(0.45);
        painter.setPen(QPen(border, 1));
        painter.setBrush(fill);
        painter.drawEllipse(center, s / 2 - 0.5, s / 2 - 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(center, 0.21 * s, 0.21 * s);
    }
    painter.restore();
}
