/*
 * Shows services as equal tiles that fill the width and turns a drop of one tile on another into a
 * reorder call on the engine. A resize or a new tile size runs relayout, which works out columns
 * and cell width, then gives the delegate the tile size and the list view the larger grid cell.
 * The drag hooks find tiles through tileRect, so the gaps between tiles neither start a drag nor
 * take a drop.
 */
#include "service_grid_view.h"

#include "engine/monitor_engine.h"
#include "service_list_model.h"
#include "service_tile_delegate.h"
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

ServiceGridView::CellMetrics ServiceGridView::metricsFor(ServiceIconSize size) {
    switch (size) {
    case ServiceIconSize::small:
        return {190, 178, 40};
    case ServiceIconSize::large:
        return {320, 228, 72};
    case ServiceIconSize::medium:
        break;
    }
    return {250, 198, 54};
}

int ServiceGridView::columnsFor(double available, ServiceIconSize size) {
    const double a = std::max(1.0, available);
    // Rounding up squeezes in another column rather than stretching the tiles: 800 at medium size
    // is 800 / 262, a little over 3, so 4 columns.
    return std::max(1, int(std::ceil(a / (metricsFor(size).nominalWidth + kGap))));
}

int ServiceGridView::cellWidthFor(double available, ServiceIconSize size) {
    const double a = std::max(1.0, available);
    const int n = columnsFor(a, size);
    // Four columns in 800 share 800 - 36, so each is 191 wide. Rounding down matters, as a row
    // even slightly too wide would wrap its last tile.
    return int(std::floor((a - (n - 1) * kGap) / n));
}

ServiceGridView::ServiceGridView(MonitorEngine& engine, ServiceListModel* model, QWidget* parent)
    : ServiceItemView(engine, model, parent), tiles_(new ServiceTileDelegate(paintState_, this)) {
    setObjectName(QStringLiteral("ServiceGrid"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // The gap is already part of the grid size set in relayout.
    setSpacing(0);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The step counts in pixels because of ScrollPerPixel.
    verticalScrollBar()->setSingleStep(24);
    setItemDelegateOf(tiles_);
    applyMargins();
    relayout();
}

void ServiceGridView::setTileSize(ServiceIconSize size) {
    if (size != tileSize_) {
        tileSize_ = size;
        relayout();
    }
}

QSize ServiceGridView::cellSize() const {
    return {cellWidth_, metricsFor(tileSize_).height};
}

int ServiceGridView::rightMargin() const {
    // A scroll bar 6 wide leaves a margin of 3; from 9 upwards the margin is 0 and the bar takes
    // its extra width from the cells.
    return std::max(0, kPadding - kGap / 2 - scrollBarExtent() - 1);
}

int ServiceGridView::scrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

void ServiceGridView::applyMargins() {
    // Each cell carries half a gap on every side. The scroll bar lies in the right padding when
    // it fits there, so the cells get the grid's width less 32 as the layout rule wants. The list
    // view wraps a line unless its cells leave one pixel free, hence that pixel.
    const int half = kGap / 2;
    setViewportMargins(kPadding - half, kPadding - half, rightMargin(),
                       std::max(0, bottomPadding() - half));
}

void ServiceGridView::resizeEvent(QResizeEvent* event) {
    // Runs first so that the base class handles the resize with the new grid size already set.
    relayout();
    ServiceItemView::resizeEvent(event);
}

void ServiceGridView::relayout() {
    applyMargins();
    const int half = kGap / 2;
    // Starts from the widget's width and always subtracts the scroll bar, so the columns do not
    // change when the bar appears or hides. A width of 832 with a bar of 6 gives 832 - 10 - 6 - 3
    // = 813, and 800 available. Four grid cells of 191 + 12 then fill 812 and leave the one free
    // pixel.
    const int viewportWidth = width() - (kPadding - half) - scrollBarExtent() - rightMargin();
    const double available = viewportWidth - 1 - kGap;
    columns_ = columnsFor(available, tileSize_);
    // A very narrow grid could otherwise yield a width of zero or less.
    cellWidth_ = std::max(1, cellWidthFor(available, tileSize_));
    tiles_->setTileMetrics(cellSize(), metricsFor(tileSize_).markSize);
    setGridSize(cellSize() + QSize(kGap, kGap));
}

QRect ServiceGridView::tileRect(const QModelIndex& index) const {
    return QRect(visualRect(index).topLeft() + QPoint(kGap / 2, kGap / 2), cellSize());
}

int ServiceGridView::rowAtTile(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    // indexAt can also answer for the gap around a tile, hence the second test.
    return index.isValid() && tileRect(index).contains(pos) ? index.row() : -1;
}

bool ServiceGridView::canReorder() const {
    return model_->rowCount() >= 2;
}

bool ServiceGridView::dragStartsAt(const QPoint& pos, const QModelIndex& index) const {
    return tileRect(index).contains(pos);
}

void ServiceGridView::updateDropTarget(const QPoint& pos) {
    const int row = rowAtTile(pos);
    // The dragged tile is no target for itself, so hovering over it clears the mark.
    setTargetRow(row == dragRow() ? -1 : row);
}

// The engine gets an insertion place, not a final row: row 1 dropped on row 3 passes 4, the place
// after it, while row 3 dropped on row 1 passes 1.
void ServiceGridView::dropAt(const QPoint& pos) {
    const int from = dragRow();
    const int to = rowAtTile(pos);
    if (from < 0 || to < 0 || from == to) {
        return;
    }
    // The dragged service takes the place of the tile it was dropped on.
    engine_.reorderService(model_->positionOfRow(from), to > from ? to + 1 : to);
}

void ServiceGridView::paintDropFeedback(QPainter&) {
    // The tile delegate draws the placeholder and the drop-target overlay in the cells.
}
