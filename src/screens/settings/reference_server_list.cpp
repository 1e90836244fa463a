/*
 * Shows one row per server and asks the owner to delete one by its index; the list itself removes
 * nothing and waits for setServers. A change of the servers or of the delete text goes through
 * rebuild, which replaces all rows, so the indexes held by the buttons match servers_.
 * repaintIcons only gives the buttons an icon in the current colours and leaves the rows alone.
 */
#include "settings/reference_server_list.h"

#include "active_theme.h"
#include "material_icons.h"
#include "settings/icon_label.h"
#include "settings/settings_icons.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ReferenceServerList::ReferenceServerList(QWidget* parent)
    : QWidget(parent), rows_(new QVBoxLayout(this)) {
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
}

void ReferenceServerList::setServers(const QList<ReliableServer>& servers) {
    // With equal servers the rows stay, and with them the focus and any selected text.
    if (servers == servers_ && !buttons_.isEmpty()) {
        return;
    }
    servers_ = servers;
    rebuild();
}

void ReferenceServerList::setDeleteText(const QString& text) {
    deleteText_ = text;
    rebuild();
}

void ReferenceServerList::rebuild() {
    // Keep the focus on a delete button when the rows are rebuilt under it.
    int focusedRow = -1;
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->hasFocus()) {
            focusedRow = i;
        }
    }
    while (QLayoutItem* item = rows_->takeAt(0)) {
        // The row widget takes its label and button with it; the layout item does not own the
        // widget and is deleted separately.
        delete item->widget();
        delete item;
    }
    buttons_.clear();
    const ColorScheme& scheme = activeColorScheme();
    for (int i = 0; i < servers_.size(); ++i) {
        const ReliableServer& server = servers_[i];
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(4, 2, 0, 2);
        layout->setSpacing(16);
        layout->addWidget(
            new IconLabel(SettingsIcons::publicGlobe, 20, IconLabel::Tint::onSurfaceVariant, row));
        auto* text = new QLabel(server.key(), row);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text, 1);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("DeleteServer"));
        remove->setIcon(
            MaterialIcons::icon(SettingsIcons::deleteOutline, scheme.onSurfaceVariant, 20));
        remove->setIconSize({20, 20});
        remove->setToolTip(deleteText_);
        remove->setAccessibleName(deleteText_ + QLatin1Char(' ') + server.key());
        // The last server left cannot be deleted.
        remove->setEnabled(servers_.size() > 1);
        remove->setFocusPolicy(Qt::StrongFocus);
        connect(remove, &QToolButton::clicked, this, [this, i] { emit deleteRequested(i); });
        layout->addWidget(remove);
        rows_->addWidget(row);
        buttons_.append(remove);
    }
    if (focusedRow >= 0 && !buttons_.isEmpty()) {
        // With the last of three rows focused and one server gone, qMin(2, 1) picks the new last
        // row. A single remaining button is disabled and gets no focus.
        QToolButton* next = buttons_[qMin(focusedRow, int(buttons_.size()) - 1)];
        if (next->isEnabled()) {
            next->setFocus();
        }
    }
}

void ReferenceServerList::repaintIcons() {
    const QIcon icon =
        MaterialIcons::icon(SettingsIcons::deleteOutline, activeColorScheme().onSurfaceVariant, 20);
    for (QToolButton* button : buttons_) {
        button->setIcon(icon);
    }
}
