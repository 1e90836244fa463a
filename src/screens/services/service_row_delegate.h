#pragma once

#include "service_item_delegate.h"

// Paints a service as a list row: status mark, display name and up to three subtitle lines
// (host:port, last check, latency), then the acknowledge button, the status label and, in
// manual order, the drag handle. Every row has the height of the three-line layout, so the list
// never measures its rows one by one.
class ServiceRowDelegate : public ServiceItemDelegate {
    Q_OBJECT
public:
    using ServiceItemDelegate::ServiceItemDelegate;

    static constexpr int kIndicatorSize = 28;
    static int rowHeight(const QFont& base);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QRect acknowledgeRect(const QRect& item, const QModelIndex& index) const override;
    QRect handleRect(const QRect& item, const QModelIndex& index) const override;
    void paintDragged(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    // Where the status label ends on the right.
    int labelRight(const QRect& item) const;
    QRect labelRect(const QRect& item, const QModelIndex& index) const;
    void paintContent(QPainter& painter, const QRect& rect, const QModelIndex& index,
                      const QFont& base) const;
};
