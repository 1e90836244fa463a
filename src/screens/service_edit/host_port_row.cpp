/*
 * Places two fields in a grid and moves them between one row and two when a resize crosses the
 * limit in fitsSideBySide(). The fields become children of the row, whatever parent they had.
 */
#include "service_edit/host_port_row.h"

#include "desktop_platform.h"
#include "service_edit/form_field.h"
#include <QGridLayout>
#include <QResizeEvent>

HostPortRow::HostPortRow(FormField* host, FormField* port, QWidget* parent)
    : QWidget(parent), host_(host), port_(port), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(kGap);
    grid_->setVerticalSpacing(12);
    host_->setParent(this);
    port_->setParent(this);
    arrange(true);
}

// A scale of 1.25 gives 17.5 and passes; 1.5 gives 21 and stacks the fields however wide the row
// is.
bool HostPortRow::fitsSideBySide(int width, double textScale) {
    // A 14-point text may grow to 19 points at most.
    return width >= kSideBySideMinWidth && 14 * textScale <= 19;
}

double HostPortRow::textScale() const {
    return logicalDpiY() / DesktopPlatform::standardDpi();
}

void HostPortRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = fitsSideBySide(event->size().width(), textScale());
    // Rearranging only on a change keeps ordinary resizes from rebuilding the grid.
    if (wide != sideBySide_)
        arrange(wide);
}

void HostPortRow::arrange(bool sideBySide) {
    sideBySide_ = sideBySide;
    grid_->removeWidget(host_);
    grid_->removeWidget(port_);
    if (sideBySide) {
        port_->setFixedWidth(kPortWidth);
        grid_->addWidget(host_, 0, 0, Qt::AlignTop);
        grid_->addWidget(port_, 0, 1, Qt::AlignTop);
        grid_->setColumnStretch(0, 1);
        grid_->setColumnStretch(1, 0);
    } else {
        // Undoes setFixedWidth(), which pins both limits, so that the stacked port can fill the
        // row.
        port_->setMinimumWidth(0);
        port_->setMaximumWidth(QWIDGETSIZE_MAX);
        grid_->addWidget(host_, 0, 0);
        grid_->addWidget(port_, 1, 0);
        grid_->setColumnStretch(1, 0);
    }
}
