#include "status_indicator.h"

#include "color_scheme.h"
#include "service_status_style.h"
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace {

// The circle with its dot, drawn in the box.
void paintMark(QPainter& painter, const QRectF& box, const QColor& color) {
    const qreal s = qMin(box.width(), box.height());
    const QPointF center = box.center();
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

// A drawn mark for one colour, size, pixel ratio and position within a device pixel.
struct MarkKey {
    QRgb color;
    int width;   // in 1/64 of a unit
    int height;  // in 1/64 of a unit
    int ratio;   // device pixel ratio in 1/64
    int offsetX; // the box's offset from the device pixel grid, in 1/16 of a device pixel
    int offsetY;
    bool operator==(const MarkKey&) const = default;
};

size_t qHash(const MarkKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.color, key.width, key.height, key.ratio, key.offsetX, key.offsetY);
}

// Antialiased circles cost the row most of its painting, and every check result repaints one:
// the marks are drawn once into pixmaps aligned with the device's pixels and copied from there.
// Falls back to drawing when the painter rotates, shears or scales.
bool paintCachedMark(QPainter& painter, const QRectF& box, const QColor& color) {
    const QTransform& world = painter.worldTransform();
    if (world.type() > QTransform::TxTranslate || !painter.device()) {
        return false;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPointF device = world.map(box.topLeft()) * ratio;
    const QPointF grid(std::floor(device.x()), std::floor(device.y()));
    const QPoint offset = ((device - grid) * 16).toPoint();
    const MarkKey key{color.rgba(),
                      int(std::lround(box.width() * 64)),
                      int(std::lround(box.height() * 64)),
                      int(std::lround(ratio * 64)),
                      offset.x(),
                      offset.y()};
    // Never destroyed: pixmaps must not outlive the application object.
    static auto& marks = *new QHash<MarkKey, QPixmap>();
    auto found = marks.constFind(key);
    if (found == marks.cend()) {
        if (marks.size() >= 256) {
            marks.clear(); // colours of earlier themes
        }
        const QPointF shift = QPointF(offset) / 16.0;
        const QSize pixels(int(std::ceil(box.width() * ratio + shift.x())) + 1,
                           int(std::ceil(box.height() * ratio + shift.y())) + 1);
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        {
            QPainter mark(&pixmap);
            mark.setRenderHint(QPainter::Antialiasing);
            mark.translate(shift);
            mark.scale(ratio, ratio);
            paintMark(mark, QRectF(QPointF(), box.size()), color);
        }
        pixmap.setDevicePixelRatio(ratio);
        found = marks.insert(key, pixmap);
    }
    // Where the grid point lies in the painter's coordinates.
    painter.drawPixmap(world.inverted().map(grid / ratio), *found);
    return true;
}

} // namespace

void paintStatusIndicator(QPainter& painter, const QRectF& box, ServiceStatus status,
                          const ColorScheme& scheme, qint64 phaseMs) {
    const qreal s = qMin(box.width(), box.height());
    const QPointF center = box.center();
    const QColor color = statusColor(status, scheme);
    if (status != ServiceStatus::checking && paintCachedMark(painter, box, color)) {
        return;
    }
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
        paintMark(painter, box, color);
    }
    painter.restore();
}
