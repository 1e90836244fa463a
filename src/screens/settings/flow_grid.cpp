/*
 * Keeps the items in order and places them in a grid layout afresh whenever one is added or the
 * column count changes. With a threshold above 0, resizeEvent picks the column count from the
 * width.
 */
#include "settings/flow_grid.h"

#include <QGridLayout>
#include <QResizeEvent>

FlowGrid::FlowGrid(int gap, int threshold, QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)), gap_(gap), threshold_(threshold) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(gap);
    grid_->setVerticalSpacing(gap);
}

void FlowGrid::addItem(QWidget* item, bool fullWidth) {
    item->setParent(this);
    items_.append({item, fullWidth});
    relayout();
}

void FlowGrid::setTwoColumns(bool two) {
    if (two != two_) {
        two_ = two;
        relayout();
        // Sent after the relayout, so that listeners find the items in their new places.
        emit twoColumnsChanged(two);
    }
}

void FlowGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (threshold_ > 0) {
        setTwoColumns(event->size().width() >= threshold_);
    }
}

void FlowGrid::relayout() {
    for (const Item& item : items_) {
        grid_->removeWidget(item.widget);
    }
    const Qt::Alignment align = bottomAligned_ ? Qt::AlignBottom : Qt::Alignment();
    int row = 0;
    int column = 0;
    for (const Item& item : items_) {
        if (!two_ || item.fullWidth) {
            // A half-filled row is left as it is: with A followed by a full-width B, A stands in
            // row 0 and B spans row 1.
            if (column != 0) {
                ++row;
                column = 0;
            }
            grid_->addWidget(item.widget, row++, 0, 1, two_ ? 2 : 1, align);
            continue;
        }
        grid_->addWidget(item.widget, row, column, align);
        if (++column == 2) {
            column = 0;
            ++row;
        }
    }
    grid_->setColumnStretch(0, 1);
    // In one column the second must lose its stretch, or it would still claim half the width.
    grid_->setColumnStretch(1, two_ ? 1 : 0);
    grid_->invalidate();
    updateGeometry();
}
