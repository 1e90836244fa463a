/*
 * Keeps a list of options and the value of the current one, and derives the button's label, icon
 * and menu from them. setOptions and restyle both end in rebuildMenu, which throws the old entries
 * away and makes new ones. Choosing an entry only reports its value; the label and the check mark
 * move when the owner calls setOptions again.
 */
#include "toolbar_menu_button.h"

#include "active_theme.h"
#include "material_icons.h"
#include "services_icons.h"
#include <QMenu>
#include <QPainter>

ToolbarMenuButton::ToolbarMenuButton(char32_t icon, QWidget* parent)
    : QToolButton(parent), icon_(icon), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("ToolbarMenuButton"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(18, 18));
    setMenu(menu_);
    setFocusPolicy(Qt::StrongFocus);
    restyle();
}

// If no option has the current value, the label keeps its former text and no entry is checked.
void ToolbarMenuButton::setOptions(const QList<Option>& options, int current) {
    options_ = options;
    current_ = current;
    for (const Option& option : options_) {
        if (option.value == current_) {
            setText(option.label);
        }
    }
    rebuildMenu();
}

void ToolbarMenuButton::setToolTipText(const QString& text) {
    setToolTip(text);
    setAccessibleName(text);
    // The name is taken by the tool tip, so the label is offered as the description.
    setAccessibleDescription(this->text());
}

void ToolbarMenuButton::restyle() {
    const ColorScheme& scheme = activeColorScheme();
    setIcon(MaterialIcons::icon(icon_, scheme.onSurface, 18));
    // The menu's icons hold their colour, so they are made again as well.
    rebuildMenu();
}

void ToolbarMenuButton::rebuildMenu() {
    menu_->clear();
    const ColorScheme& scheme = activeColorScheme();
    const QIcon checked = MaterialIcons::icon(ServicesIcons::check, scheme.primary, 18);
    const QIcon unchecked = MaterialIcons::icon(ServicesIcons::check, Qt::transparent, 18);
    for (const Option& option : options_) {
        QAction* action =
            menu_->addAction(option.value == current_ ? checked : unchecked, option.label);
        action->setCheckable(false);
        action->setIconVisibleInMenu(true);
        // The handler needs its own copy, because the loop's reference is gone by the time the
        // entry is chosen.
        const int value = option.value;
        connect(action, &QAction::triggered, this, [this, value] {
            if (onSelected_) {
                onSelected_(value);
            }
        });
    }
    setAccessibleDescription(text());
}

void ToolbarMenuButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    // The drop-down arrow in the room the style sheet keeps free on the right.
    QPainter painter(this);
    painter.setFont(MaterialIcons::font(20));
    painter.setPen(activeColorScheme().onSurface);
    const char32_t arrow = ServicesIcons::arrowDropDown;
    // On a button 120 wide the arrow's box runs from 94 to 114, which leaves 6 free at the edge.
    painter.drawText(QRect(width() - 26, 0, 20, height()), Qt::AlignCenter,
                     QString::fromUcs4(&arrow, 1));
}
