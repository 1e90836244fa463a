#include "centered_layout.h"

#include <QAbstractScrollArea>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

bool useSideRail(double windowWidth) {
    return windowWidth >= kSideRailMinWidth;
}

QMargins centeredInsets(double availableWidth, int top, int bottom, int maxWidth) {
    const int side = static_cast<int>(std::max(16.0, (availableWidth - maxWidth) / 2));
    return QMargins(side, top, side, bottom);
}

namespace {

// QAbstractScrollArea::setViewportMargins is protected; the insets go through this cast.
class ScrollAreaAccess : public QAbstractScrollArea {
public:
    using QAbstractScrollArea::setViewportMargins;
};

} // namespace

CenteredPage::CenteredPage(QWidget* content, Builder builder, int maxWidth, int top, int bottom,
                           QWidget* parent)
    : QWidget(parent), content_(content), builder_(std::move(builder)), maxWidth_(maxWidth),
      top_(top), bottom_(bottom) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

CenteredPage::Builder CenteredPage::viewportInsets(QAbstractScrollArea* area) {
    return [area](const QMargins& insets) {
        // A scroll area with a content widget pads the widget itself, so the top and bottom
        // space scrolls with the content. Other scroll areas (item views) keep the insets clear
        // around their viewport; the scroll bars stay at the edge either way.
        if (auto* scroll = qobject_cast<QScrollArea*>(area); scroll && scroll->widget()) {
            scroll->widget()->setContentsMargins(insets);
            return;
        }
        static_cast<ScrollAreaAccess*>(area)->setViewportMargins(insets);
    };
}

void CenteredPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QMargins insets = centeredInsets(event->size().width(), top_, bottom_, maxWidth_);
    if (insets != insets_) {
        insets_ = insets;
        if (builder_) {
            builder_(insets);
        }
    }
}
