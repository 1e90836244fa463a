/*
 * Turns a whole list row into the hit area of one switch. A left-button release on the row is
 * passed to the toggle as a click, and focus given to the row goes to the toggle through the focus
 * proxy. The on/off state lives in the toggle alone; the row holds just the texts.
 */
#include "settings/settings_switch_row.h"

#include "settings/toggle_switch.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

SettingsSwitchRow::SettingsSwitchRow(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), subtitle_(new QLabel(this)),
      toggle_(new ToggleSwitch(this)) {
    title_->setObjectName(QStringLiteral("ListTitle"));
    title_->setWordWrap(true);
    subtitle_->setObjectName(QStringLiteral("Subdued"));
    subtitle_->setWordWrap(true);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(16);
    row->addLayout(texts, 1);
    row->addWidget(toggle_, 0, Qt::AlignVCenter);
    setFocusProxy(toggle_);
}

void SettingsSwitchRow::setTexts(const QString& title, const QString& subtitle) {
    title_->setText(title);
    subtitle_->setText(subtitle);
    // An empty explanation hides its label, so the layout reserves neither height nor spacing for
    // it.
    subtitle_->setVisible(!subtitle.isEmpty());
    toggle_->setAccessibleName(title);
    toggle_->setAccessibleDescription(subtitle);
}

QString SettingsSwitchRow::title() const {
    return title_->text();
}

QString SettingsSwitchRow::subtitle() const {
    return subtitle_->text();
}

void SettingsSwitchRow::mouseReleaseEvent(QMouseEvent* event) {
    // The rect() test drops a press that was dragged off the row before release.
    if (event->button() == Qt::LeftButton && toggle_->isEnabled() &&
        rect().contains(event->pos())) {
        toggle_->setFocus(Qt::MouseFocusReason);
        toggle_->click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
