/*
 * Lays out the controls that choose how services are shown and turns each use of them into a
 * signal. It does not record the choice itself: the owner answers through sync(), which stores a
 * copy of the settings and brings the controls into line with it. Menus and visibility are derived
 * from that copy, the texts and the toolbar's width by two refresh methods, which can be run again
 * at any time. Texts are held by plain pointer, so the caller must keep them alive until it
 * supplies others.
 */
#include "services_toolbar.h"

#include "active_theme.h"
#include "flow_layout.h"
#include "l10n/app_localizations.h"
#include "material_icons.h"
#include "services_icons.h"
#include "toolbar_menu_button.h"
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

QString rgba(QColor color, double alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha);
}

} // namespace

// The wrapping controls are children of controls_, while add_ belongs to the toolbar itself, so it
// stays at the right end when the others move onto further lines.
ServicesToolbar::ServicesToolbar(QWidget* parent)
    : QWidget(parent), controls_(new QWidget(this)), flow_(new FlowLayout(controls_, 8)),
      segments_(new QWidget(controls_)), listSegment_(new QToolButton(segments_)),
      gridSegment_(new QToolButton(segments_)),
      sortMenu_(new ToolbarMenuButton(ServicesIcons::swapVert, controls_)),
      direction_(new QToolButton(controls_)),
      iconSizeMenu_(new ToolbarMenuButton(ServicesIcons::photoSizeSelectLarge, controls_)),
      hint_(new QWidget(controls_)), hintIcon_(new QLabel(hint_)), hintText_(new QLabel(hint_)),
      add_(new QPushButton(this)) {
    setObjectName(QStringLiteral("ServicesToolbar"));
    // A QWidget subclass does not paint the background and border from its style sheet without
    // this attribute.
    setAttribute(Qt::WA_StyledBackground);

    auto* segmentRow = new QHBoxLayout(segments_);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    // A button group is exclusive by default, so checking one segment unchecks the other, and
    // clicking the checked one leaves it checked.
    auto* group = new QButtonGroup(this);
    for (QToolButton* segment : {listSegment_, gridSegment_}) {
        segment->setCheckable(true);
        segment->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        segment->setIconSize(QSize(18, 18));
        segment->setFocusPolicy(Qt::StrongFocus);
        group->addButton(segment);
        segmentRow->addWidget(segment);
    }
    listSegment_->setObjectName(QStringLiteral("SegmentFirst"));
    gridSegment_->setObjectName(QStringLiteral("SegmentLast"));
    // clicked comes from the user's action and not from setChecked(), so sync() can set the
    // segments without reporting a choice back.
    connect(listSegment_, &QToolButton::clicked, this,
            [this] { emit viewModeChosen(ServiceViewMode::list); });
    connect(gridSegment_, &QToolButton::clicked, this,
            [this] { emit viewModeChosen(ServiceViewMode::grid); });

    // The menus deal in plain ints; the casts here undo the int(...) conversions used for the
    // options in refreshMenus().
    sortMenu_->setOnSelected([this](int value) { emit sortModeChosen(ServiceSortMode(value)); });
    iconSizeMenu_->setOnSelected(
        [this](int value) { emit iconSizeChosen(ServiceIconSize(value)); });
    direction_->setObjectName(QStringLiteral("ToolbarIconButton"));
    direction_->setIconSize(QSize(18, 18));
    direction_->setFocusPolicy(Qt::StrongFocus);
    connect(direction_, &QToolButton::clicked, this, &ServicesToolbar::directionToggled);

    auto* hintRow = new QHBoxLayout(hint_);
    hintRow->setContentsMargins(4, 0, 0, 0);
    hintRow->setSpacing(4);
    hintRow->addWidget(hintIcon_);
    hintRow->addWidget(hintText_);
    hintText_->setObjectName(QStringLiteral("ReorderHintText"));

    flow_->addWidget(segments_);
    flow_->addWidget(sortMenu_);
    flow_->addWidget(direction_);
    flow_->addWidget(iconSizeMenu_);
    flow_->addWidget(hint_);

    add_->setObjectName(QStringLiteral("ToolbarAddButton"));
    add_->setIconSize(QSize(18, 18));
    connect(add_, &QPushButton::clicked, this, &ServicesToolbar::addRequested);

    auto* row = new QHBoxLayout(this);
    // refreshVisibility() counts on these numbers: 16 + 16 = 32 for the side margins, and the
    // spacing of 12 before the add button.
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    row->addWidget(controls_, 1);
    row->addWidget(add_, 0, Qt::AlignVCenter);
    setTabOrder(listSegment_, gridSegment_);
    setTabOrder(gridSegment_, sortMenu_);
    setTabOrder(sortMenu_, direction_);
    setTabOrder(direction_, iconSizeMenu_);
    setTabOrder(iconSizeMenu_, add_);
    // No texts have been set yet, so the refreshMenus() call inside returns at once and the menus
    // stay without options until applyTexts().
    restyle();
}

void ServicesToolbar::applyTexts(const AppLocalizations& texts) {
    texts_ = &texts;
    listSegment_->setText(texts.viewModeList());
    gridSegment_->setText(texts.viewModeIcons());
    listSegment_->setAccessibleName(texts.viewModeList());
    gridSegment_->setAccessibleName(texts.viewModeIcons());
    sortMenu_->setToolTipText(texts.sortServices());
    iconSizeMenu_->setToolTipText(texts.iconSize());
    hintText_->setText(texts.dragToReorder());
    add_->setText(texts.addService());
    add_->setToolTip(texts.addService());
    add_->setAccessibleName(texts.addService());
    refreshMenus();
    // The add button's label has changed and with it its width, which decides whether the reorder
    // hint still fits.
    refreshVisibility();
}

// Both fields are stored first because the refresh methods read them rather than the parameters.
void ServicesToolbar::sync(const AppSettings& settings, bool addButton) {
    settings_ = settings;
    addShown_ = addButton;
    // Going from list to grid, this call is ignored, since an exclusive group does not let its
    // checked button be unchecked directly; checking the grid segment on the next line then clears
    // this one.
    listSegment_->setChecked(settings.serviceViewMode == ServiceViewMode::list);
    gridSegment_->setChecked(settings.serviceViewMode == ServiceViewMode::grid);
    refreshMenus();
    refreshVisibility();
}

// Fills both menus and the direction button from the stored settings. It also draws the direction
// icon in the current scheme's colour, which is why restyle() calls it too.
void ServicesToolbar::refreshMenus() {
    if (!texts_) {
        return;
    }
    const AppLocalizations& texts = *texts_;
    sortMenu_->setOptions({{int(ServiceSortMode::manual), texts.sortManual()},
                           {int(ServiceSortMode::name), texts.sortName()},
                           {int(ServiceSortMode::lastIncident), texts.sortLastIncident()}},
                          int(settings_.serviceSortMode));
    iconSizeMenu_->setOptions({{int(ServiceIconSize::small), texts.iconSizeSmall()},
                               {int(ServiceIconSize::medium), texts.iconSizeMedium()},
                               {int(ServiceIconSize::large), texts.iconSizeLarge()}},
                              int(settings_.serviceIconSize));
    // The arrow and label show the direction in force, not the one a click would bring.
    const bool descending = settings_.serviceSortDirection == SortDirection::descending;
    const QString label = descending ? texts.sortDescending() : texts.sortAscending();
    direction_->setToolTip(label);
    direction_->setAccessibleName(label);
    direction_->setIcon(
        MaterialIcons::icon(descending ? ServicesIcons::arrowDownward : ServicesIcons::arrowUpward,
                            activeColorScheme().onSurface, 18));
}

// Decides from the stored settings and the present width which optional controls show. Manual
// order has no direction to toggle, and the icon size has a use in the grid alone.
void ServicesToolbar::refreshVisibility() {
    const bool manual = settings_.serviceSortMode == ServiceSortMode::manual;
    direction_->setVisible(!manual);
    iconSizeMenu_->setVisible(settings_.serviceViewMode == ServiceViewMode::grid);
    add_->setVisible(addShown_);
    // The add button takes its preferred width plus the row's spacing away from the controls, but
    // only when it is shown.
    const int addRoom = addShown_ ? add_->sizeHint().width() + 12 : 0;
    // At a width of 1100 without the add button, 1100 - 32 = 1068 reaches 980 and the hint shows
    // in manual order. With a button 140 wide, 1100 - 32 - 152 = 916 falls short and it is hidden.
    hint_->setVisible(manual && width() - 32 - addRoom >= kReorderHintMinWidth);
}

void ServicesToolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The hint depends on the width, so it has to be judged again on each resize.
    refreshVisibility();
}

void ServicesToolbar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !restyling_) {
        restyle();
    }
}

void ServicesToolbar::restyle() {
    const ColorScheme& s = activeColorScheme();
    // Stays set to the end of the method, so palette changes raised by the new sheet or the menus'
    // own restyling do not start another round.
    restyling_ = true;
    // The last segment has no left border, so the edge it shares with the first is drawn once.
    // Hover is limited to unchecked segments, which lets the checked one keep its fill.
    const QString sheet =
        QStringLiteral(
            "QWidget#ServicesToolbar { background: %1; border-bottom: 1px solid %2; }"
            "QToolButton#SegmentFirst, QToolButton#SegmentLast { border: 1px solid %3;"
            " padding: 5px 14px; color: %4; background: transparent; }"
            "QToolButton#SegmentFirst { border-top-left-radius: 16px;"
            " border-bottom-left-radius: 16px; }"
            "QToolButton#SegmentLast { border-left: none; border-top-right-radius: 16px;"
            " border-bottom-right-radius: 16px; }"
            "QToolButton#SegmentFirst:checked, QToolButton#SegmentLast:checked {"
            " background: %5; color: %6; }"
            "QToolButton#SegmentFirst:hover:!checked, QToolButton#SegmentLast:hover:!checked {"
            " background: %7; }"
            "QToolButton#ToolbarMenuButton { border: none; border-radius: 8px; color: %4;"
            " padding: 6px 26px 6px 10px; background: transparent; }"
            "QToolButton#ToolbarMenuButton::menu-indicator { image: none; width: 0px; }"
            "QToolButton#ToolbarMenuButton:hover, QToolButton#ToolbarIconButton:hover {"
            " background: %7; }"
            "QToolButton#ToolbarIconButton { border: none; border-radius: 18px; padding: 8px;"
            " background: transparent; }"
            "QToolButton:focus { outline: none; border: 2px solid %8; }"
            "QLabel#ReorderHintText { color: %3; font-size: 12px; }")
            .arg(s.surface.name(), s.outlineVariant.name(), s.outline.name(), s.onSurface.name(),
                 s.secondaryContainer.name(), s.onSecondaryContainer.name(),
                 rgba(s.onSurface, 0.08), s.primary.name());
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
    // Icons are drawn in a fixed colour that the sheet cannot change, so they are made again for
    // each scheme, even when the sheet is unchanged.
    listSegment_->setIcon(MaterialIcons::icon(ServicesIcons::list, s.onSurface, 18));
    gridSegment_->setIcon(MaterialIcons::icon(ServicesIcons::gridView, s.onSurface, 18));
    // A label shows the pixmap as given, so it is made for the screen's pixel ratio; its colour
    // matches the hint text.
    hintIcon_->setPixmap(
        MaterialIcons::pixmap(ServicesIcons::dragIndicator, s.outline, 16, devicePixelRatioF()));
    add_->setIcon(MaterialIcons::icon(ServicesIcons::add, s.onPrimary, 18));
    sortMenu_->restyle();
    iconSizeMenu_->restyle();
    refreshMenus();
    restyling_ = false;
}
