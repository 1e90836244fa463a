/*
 * Turns pointer positions into the gaps between rows for sorting by drag. While a row is carried,
 * updateDropTarget keeps the gap under the pointer and paintDropFeedback draws a bar there. dropAt
 * works the gap out afresh from the release point, clears the kept one and hands the move to the
 * engine.
 */
#include "service_list_view.h"

#include "active_theme.h"
#include "engine/monitor_engine.h"
#include "service_list_model.h"
#include "service_row_delegate.h"
#include <QPainter>

ServiceListView::ServiceListView(MonitorEngine& engine, ServiceListModel* model, QWidget* parent)
    : ServiceItemView(engine, model, parent), rows_(new ServiceRowDelegate(paintState_, this)) {
    setObjectName(QStringLiteral("ServiceList"));
    setItemDelegateOf(rows_);
}

bool ServiceListView::dragStartsAt(const QPoint& pos, const QModelIndex& index) const {
    return rows_->handleRect(visualRect(index), index).contains(pos);
}

// The middle of the viewport is probed, so only the pointer's height counts. The upper half of a
// row means the gap above it, the lower half the gap below: over row 2 the result is 2 or 3.
int ServiceListView::gapAt(const QPoint& pos) const {
    const int rows = model_->rowCount();
    if (rows == 0) {
        return 0;
    }
    const QModelIndex index = indexAt(QPoint(viewport()->width() / 2, pos.y()));
    if (index.isValid()) {
        const QRect rect = visualRect(index);
        return index.row() + (pos.y() >= rect.center().y() ? 1 : 0);
    }
    return pos.y() < visualRect(model_->index(0)).top() ? 0 : rows;
}

void ServiceListView::updateDropTarget(const QPoint& pos) {
    gap_ = gapAt(pos);
}

void ServiceListView::dropAt(const QPoint& pos) {
    const int from = dragRow();
    const int gap = gapAt(pos);
    gap_ = -1;
    // The gaps just above and below the row leave it where it is.
    if (from < 0 || gap == from || gap == from + 1) {
        return;
    }
    // The gap is still counted with the dragged row in place: carrying row 1 to just below row 3
    // passes 4.
    engine_.reorderService(model_->positionOfRow(from), gap);
}

void ServiceListView::paintDropFeedback(QPainter& painter) {
    if (gap_ < 0 || gap_ == dragRow() || gap_ == dragRow() + 1) {
        return;
    }
    const int rows = model_->rowCount();
    const int y = gap_ < rows ? visualRect(model_->index(gap_)).top()
                              : visualRect(model_->index(rows - 1)).bottom() + 1;
    painter.fillRect(QRect(8, y - 1, viewport()->width() - 16, 3), activeColorScheme().primary);
}
