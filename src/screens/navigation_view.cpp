/*
 * Paints and lays out the shell's navigation, as a bottom bar or a rail. NavigationView owns the
 * items and the rail header and decides which item is checked. A click on an item goes to
 * setSelectedIndex and then out as destinationSelected; a call to setSelectedIndex from outside
 * moves the mark without that signal. A change of form or of the number of items runs relayout,
 * which rebuilds the layout around the same widgets. Colours are read from the active scheme at
 * each paint, so none is stored.
 */
#include "navigation_view.h"

#include "active_theme.h"
#include "material_icons.h"
#include "navigation_accessibility.h"
#include <QBoxLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIconSize = 24;

// Half the height as radius makes the ends semicircles: 16 for a pill 32 high.
void fillPill(QPainter& painter, const QRectF& rect, const QColor& color) {
    QPainterPath path;
    path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(path, color);
}

} // namespace

NavigationItem::NavigationItem(NavigationForm form, QWidget* parent)
    : QAbstractButton(parent), form_(form) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // The item is reached with Tab, while a mouse click does not move the focus to it, so clicking
    // brings up no focus ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NavigationItem::setDestination(const NavigationDestination& destination) {
    // An unchanged destination ends here, without a repaint or a geometry update.
    if (destination == destination_) {
        return;
    }
    destination_ = destination;
    // paintEvent draws text(), so the label has to be set here as well as kept in destination_.
    setText(destination.label);
    setAccessibleName(destination.label);
    updateGeometry();
    update();
}

void NavigationItem::setForm(NavigationForm form) {
    form_ = form;
    updateGeometry();
    update();
}

QSize NavigationItem::sizeHint() const {
    switch (form_) {
    case NavigationForm::bottomBar:
        return {64, NavigationView::kBarHeight};
    case NavigationForm::compactRail:
        return {NavigationView::kCompactRailWidth, 72};
    case NavigationForm::extendedRail:
        return {NavigationView::kExtendedRailWidth, 56};
    }
    return {};
}

void NavigationItem::paintEvent(QPaintEvent*) {
    const ColorScheme& scheme = activeColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    const QColor iconColor = selected ? scheme.onSecondaryContainer : scheme.onSurfaceVariant;
    const QColor labelColor = selected ? scheme.onSurface : scheme.onSurfaceVariant;
    const char32_t glyph = selected ? destination_.selectedIcon : destination_.icon;
    QFont labelFont = font();
    labelFont.setPixelSize(form_ == NavigationForm::extendedRail ? 14 : 12);
    labelFont.setWeight(selected ? QFont::DemiBold : QFont::Medium);
    // Alpha 0 makes the pill invisible when the mouse is elsewhere; a selected item uses the
    // container colour instead and shows no hover.
    const QColor hoverColor = [&] {
        QColor c = scheme.onSurface;
        c.setAlphaF(underMouse() ? 0.08 : 0);
        return c;
    }();

    if (form_ == NavigationForm::extendedRail) {
        // In an item 232 wide the pill runs from 12 to 220. The text starts at 12 + 16 + 24 + 12 =
        // 64 and has 208 - 68 = 140 to use, so it ends 16 before the pill does.
        const QRectF pill(12, (height() - 56) / 2.0, width() - 24, 56);
        fillPill(painter, pill, selected ? scheme.secondaryContainer : hoverColor);
        const QPixmap icon =
            MaterialIcons::pixmap(glyph, iconColor, kIconSize, devicePixelRatioF());
        painter.drawPixmap(QPointF(pill.left() + 16, pill.center().y() - kIconSize / 2.0), icon);
        painter.setFont(labelFont);
        painter.setPen(labelColor);
        const QRectF textRect(pill.left() + 16 + kIconSize + 12, pill.top(),
                              pill.width() - 16 - kIconSize - 12 - 16, pill.height());
        painter.drawText(
            textRect, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(labelFont).elidedText(text(), Qt::ElideRight, int(textRect.width())));
    } else {
        // Here the pill surrounds the icon alone and the label sits below it. In the bar the pill
        // covers 12 to 44 and the label 48 to 66 of a height of 80; in the compact rail they cover
        // 4 to 36 and 40 to 58 of 72.
        const double pillWidth = form_ == NavigationForm::bottomBar ? 64 : 56;
        const double top = form_ == NavigationForm::bottomBar ? 12 : 4;
        const QRectF pill((width() - pillWidth) / 2, top, pillWidth, 32);
        fillPill(painter, pill, selected ? scheme.secondaryContainer : hoverColor);
        const QPixmap icon =
            MaterialIcons::pixmap(glyph, iconColor, kIconSize, devicePixelRatioF());
        painter.drawPixmap(
            QPointF(pill.center().x() - kIconSize / 2.0, pill.center().y() - kIconSize / 2.0),
            icon);
        painter.setFont(labelFont);
        painter.setPen(labelColor);
        const QRectF textRect(2, pill.bottom() + 4, width() - 4, 18);
        painter.drawText(
            textRect, Qt::AlignHCenter | Qt::AlignTop,
            QFontMetrics(labelFont).elidedText(text(), Qt::ElideRight, int(textRect.width())));
    }
    if (hasFocus()) {
        // The 2 px pen is centred on its path, so the inset of 2 keeps the whole ring inside the
        // widget.
        painter.setPen(QPen(scheme.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
    }
}

RailHeader::RailHeader(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RailHeader::setExtended(bool extended) {
    extended_ = extended;
    updateGeometry();
    update();
}

QSize RailHeader::sizeHint() const {
    // 16 above, 8 below the 32 px icon.
    return {extended_ ? NavigationView::kExtendedRailWidth : NavigationView::kCompactRailWidth,
            16 + 32 + 8};
}

void RailHeader::paintEvent(QPaintEvent*) {
    const ColorScheme& scheme = activeColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int iconSize = 32;
    const int horizontal = extended_ ? 20 : 0;
    const QPixmap icon =
        MaterialIcons::pixmap(MaterialIcons::lan, scheme.primary, iconSize, devicePixelRatioF());
    if (!extended_) {
        painter.drawPixmap(QPointF((width() - iconSize) / 2.0, 16), icon);
        return;
    }
    painter.drawPixmap(QPointF(horizontal, 16), icon);
    QFont titleFont = font();
    titleFont.setPixelSize(16);
    titleFont.setWeight(QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(scheme.onSurface);
    // At a width of 232 the title starts at 20 + 32 + 10 = 62 and has 150 to use, which leaves the
    // same 20 at the right as at the left.
    const QRectF textRect(horizontal + iconSize + 10, 16, width() - 2 * horizontal - iconSize - 10,
                          iconSize);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(titleFont).elidedText(QStringLiteral("Vigilo"), Qt::ElideRight,
                                                        int(textRect.width())));
}

NavigationView::NavigationView(NavigationForm form, QWidget* parent)
    : QWidget(parent), form_(form), header_(new RailHeader(this)),
      layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)) {
    // Installed before this view has any items, since Qt keeps the interface it first makes for an
    // object.
    installNavigationAccessibility();
    setObjectName(QStringLiteral("NavigationSurface"));
    // Without this attribute a QWidget subclass does not paint the background a style sheet gives
    // it.
    setAttribute(Qt::WA_StyledBackground);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    relayout();
}

void NavigationView::setDestinations(const QList<NavigationDestination>& destinations) {
    // The shell hands the destinations over on every engine change; the same ones again change
    // nothing and must not cost a relayout.
    if (items_.size() == destinations.size()) {
        for (int i = 0; i < items_.size(); ++i) {
            items_[i]->setDestination(destinations[i]);
        }
        return;
    }
    // Items are removed and added at the end only, so the index captured by each click handler
    // stays right for the life of its item.
    while (items_.size() > destinations.size()) {
        delete items_.takeLast();
    }
    while (items_.size() < destinations.size()) {
        auto* item = new NavigationItem(form_, this);
        const int index = int(items_.size());
        connect(item, &QAbstractButton::clicked, this, [this, index] {
            // The click has already toggled the checkable button, so clicking the selected item
            // would leave it unchecked; setting the index again restores the mark before the
            // signal goes out.
            setSelectedIndex(index);
            emit destinationSelected(index);
        });
        items_.append(item);
    }
    for (int i = 0; i < items_.size(); ++i) {
        items_[i]->setDestination(destinations[i]);
        items_[i]->setChecked(i == selected_);
    }
    relayout();
}

void NavigationView::setSelectedIndex(int index) {
    // Kept even if no item has this index yet; setDestinations applies it to the items it makes
    // later.
    selected_ = index;
    for (int i = 0; i < items_.size(); ++i) {
        items_[i]->setChecked(i == index);
    }
}

void NavigationView::setForm(NavigationForm form) {
    if (form == form_) {
        return;
    }
    form_ = form;
    relayout();
}

void NavigationView::relayout() {
    // Deletes the layout's items and spacers, not the widgets, which stay children of this view
    // and are added again below.
    while (layout_->count() > 0) {
        delete layout_->takeAt(0);
    }
    for (NavigationItem* item : items_) {
        item->setForm(form_);
    }
    const bool rail = form_ != NavigationForm::bottomBar;
    header_->setVisible(rail);
    header_->setExtended(form_ == NavigationForm::extendedRail);
    if (rail) {
        layout_->setDirection(QBoxLayout::TopToBottom);
        layout_->addWidget(header_);
        layout_->addSpacing(8);
        for (NavigationItem* item : items_) {
            layout_->addWidget(item);
            layout_->addSpacing(form_ == NavigationForm::compactRail ? 4 : 0);
        }
        layout_->addStretch(1);
        const int width =
            form_ == NavigationForm::extendedRail ? kExtendedRailWidth : kCompactRailWidth;
        setFixedWidth(width);
        // These two calls undo the fixed height that a bottom bar may have left; without them a
        // view changed from bar to rail would stay 80 high. The other branch frees the width in
        // the same way.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        layout_->setDirection(QBoxLayout::LeftToRight);
        for (NavigationItem* item : items_) {
            // Equal stretch shares the bar's width evenly among the items.
            layout_->addWidget(item, 1);
        }
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(kBarHeight);
    }
}
