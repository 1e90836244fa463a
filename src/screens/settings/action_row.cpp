/*
 * Builds a list row as a button that paints its own background and lets child labels and icons
 * supply the rest. The title and subtitle live in the labels, and each change is copied to the
 * button's accessible texts, since the button's own text stays unused. The busy state and the wish
 * for a chevron are kept apart, so that either can change first.
 */
#include "settings/action_row.h"

#include "active_theme.h"
#include "settings/busy_spinner.h"
#include "settings/icon_label.h"
#include "settings/settings_icons.h"
#include "theme.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ActionRow::ActionRow(char32_t icon, QWidget* parent)
    : QAbstractButton(parent), title_(new QLabel(this)), subtitle_(new QLabel(this)),
      chevron_(
          new IconLabel(SettingsIcons::chevronRight, 22, IconLabel::Tint::onSurfaceVariant, this)),
      spinner_(new BusySpinner(18, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt send the hover events that event() turns into repaints.
    setAttribute(Qt::WA_Hover);
    title_->setObjectName(QStringLiteral("ListTitle"));
    subtitle_->setObjectName(QStringLiteral("Subdued"));
    subtitle_->setWordWrap(true);
    subtitle_->hide();
    for (QWidget* child : {static_cast<QWidget*>(title_), static_cast<QWidget*>(subtitle_)}) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(16);
    row->addWidget(new IconLabel(icon, 22, IconLabel::Tint::onSurfaceVariant, this), 0,
                   Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(chevron_, 0, Qt::AlignVCenter);
    row->addWidget(spinner_, 0, Qt::AlignVCenter);
    spinner_->hide();
}

void ActionRow::setTitle(const QString& title) {
    title_->setText(title);
    updateAccessibleTexts();
}

void ActionRow::setSubtitle(const QString& subtitle) {
    subtitle_->setText(subtitle);
    // Hidden when empty, so that it takes no room below the title.
    subtitle_->setVisible(!subtitle.isEmpty());
    updateAccessibleTexts();
}

QString ActionRow::title() const {
    return title_->text();
}

QString ActionRow::subtitle() const {
    return subtitle_->text();
}

void ActionRow::setBusy(bool busy) {
    busy_ = busy;
    spinner_->setVisible(busy);
    // A chevron switched off earlier, or during the work, stays off when the work ends.
    chevron_->setVisible(!busy && chevronVisible_);
    // The end of the work enables the row, whatever its state was before.
    setEnabled(!busy);
}

void ActionRow::setChevronVisible(bool visible) {
    chevronVisible_ = visible;
    // While busy the wish is only remembered; setBusy(false) applies it.
    chevron_->setVisible(!busy_ && visible);
    setCursor(visible ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ActionRow::updateAccessibleTexts() {
    setAccessibleName(title_->text());
    setAccessibleDescription(subtitle_->text());
}

void ActionRow::keyPressEvent(QKeyEvent* event) {
    // The base class handles Space; Return and Enter are added here and not passed on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool ActionRow::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        update();
    }
    return QAbstractButton::event(event);
}

void ActionRow::paintEvent(QPaintEvent*) {
    const ColorScheme& s = activeColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The focus line is 2 wide and centred on the outline, so the inset of 1 keeps it inside: in a
    // row 40 high the outline runs from 1 to 39 and the line covers 0 to 40.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = ThemeMetrics::cardRadius;
    QColor overlay = s.onSurface;
    // Pressed wins over hovered; in any other state the overlay is fully transparent.
    overlay.setAlphaF(isDown() ? 0.12 : underMouse() && isEnabled() ? 0.08 : 0.0);
    painter.setPen(hasFocus() ? QPen(s.primary, 2) : Qt::NoPen);
    painter.setBrush(overlay);
    painter.drawRoundedRect(area, radius, radius);
}
