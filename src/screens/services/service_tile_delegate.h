#pragma once

#include "service_item_delegate.h"

// Paints a service as a grid tile: a card with the status mark, the display name (two lines at
// most), host:port for a named service, the status label and a latency line; the acknowledge
// button at the top left while an alarm waits, and the drag handle at the top right while the
// tile is hovered in manual order. Also the placeholder in the place of the dragged tile and the
// outline of the tile it would be dropped on.
class ServiceTileDelegate : public ServiceItemDelegate {
    Q_OBJECT
public:
    using ServiceItemDelegate::ServiceItemDelegate;

    void setTileMetrics(QSize cell, int markSize);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QRect acknowledgeRect(const QRect& item, const QModelIndex& index) const override;
    QRect handleRect(const QRect& item, const QModelIndex& index) const override;
    void paintDragged(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    // The tile inside its cell, which carries half a gap on every side.
    QRect tileIn(const QRect& item) const { return QRect(item.topLeft() + QPoint(6, 6), cell_); }
    void paintTile(QPainter& painter, const QRect& tile, const QModelIndex& index, bool highlighted,
                   bool focused) const;

    QSize cell_{250, 198};
    int markSize_ = 54;
};
