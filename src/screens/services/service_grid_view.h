#pragma once

#include "models/enums.h"
#include "service_item_view.h"

class ServiceTileDelegate;

// The services as a grid of equal tiles: as many columns as the width allows for the icon
// size's nominal cell width, 12 between cells and rows, 16 around. In manual order with at least
// two services a whole tile is dragged onto another tile, which it then replaces (the services in
// between move by one place); a tile is never dropped on itself, and releasing it elsewhere
// changes nothing. Near the top or bottom edge the grid scrolls by itself while dragging.
class ServiceGridView : public ServiceItemView {
    Q_OBJECT
public:
    static constexpr int kGap = 12;
    static constexpr int kPadding = 16;
    struct CellMetrics {
        int nominalWidth;
        int height;
        int markSize;
    };
    static CellMetrics metricsFor(ServiceIconSize size);
    // Columns and cell width for the width available to the cells (the grid's width less 32).
    static int columnsFor(double available, ServiceIconSize size);
    static int cellWidthFor(double available, ServiceIconSize size);

    ServiceGridView(MonitorEngine& engine, ServiceListModel* model, QWidget* parent = nullptr);

    void setTileSize(ServiceIconSize size);
    ServiceIconSize tileSize() const { return tileSize_; }
    int columns() const { return columns_; }
    QSize cellSize() const;
    // The tile's own rectangle inside an item's cell (without the gap after it).
    QRect tileRect(const QModelIndex& index) const;
    int targetRow() const { return paintState_.targetRow; }

protected:
    bool dragStartsAt(const QPoint& pos, const QModelIndex& index) const override;
    void updateDropTarget(const QPoint& pos) override;
    void dropAt(const QPoint& pos) override;
    void paintDropFeedback(QPainter& painter) override;
    bool canReorder() const override;
    void applyMargins() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    int scrollBarExtent() const;
    int rightMargin() const;
    int rowAtTile(const QPoint& pos) const;

    ServiceTileDelegate* tiles_;
    ServiceIconSize tileSize_ = ServiceIconSize::medium;
    int columns_ = 1;
    int cellWidth_ = 0;
};
