#pragma once

#include "service_item_view.h"

class ServiceRowDelegate;

// The services as rows. In manual order a row is dragged by its handle only and dropped into the
// gap between two rows; the engine gets the gap's index among the rows before removal.
class ServiceListView : public ServiceItemView {
    Q_OBJECT
public:
    ServiceListView(MonitorEngine& engine, ServiceListModel* model, QWidget* parent = nullptr);

    // The gap a drop at the current pointer goes into (0 … rows), or -1 while not dragging.
    int dropGap() const { return gap_; }

protected:
    bool dragStartsAt(const QPoint& pos, const QModelIndex& index) const override;
    void updateDropTarget(const QPoint& pos) override;
    void dropAt(const QPoint& pos) override;
    void paintDropFeedback(QPainter& painter) override;

private:
    int gapAt(const QPoint& pos) const;

    ServiceRowDelegate* rows_;
    int gap_ = -1;
};
