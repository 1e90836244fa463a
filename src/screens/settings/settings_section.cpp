/*
 * Lays out a card: icon and heading in one line, then a content layout that callers fill through
 * content(). The heading holds the title, and title() reads it back from there.
 */
#include "settings/settings_section.h"

#include "settings/icon_label.h"
#include "settings/settings_heading.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

SettingsSection::SettingsSection(char32_t icon, QWidget* parent)
    : QFrame(parent), heading_(new SettingsHeading(this)), content_(new QVBoxLayout()) {
    setObjectName(QStringLiteral("Card"));
    auto* head = new QHBoxLayout();
    head->setSpacing(12);
    head->addWidget(new IconLabel(icon, 22, IconLabel::Tint::primary, this));
    head->addWidget(heading_, 1);
    content_->setSpacing(8);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    column->addLayout(head);
    column->addLayout(content_);
    // Takes up spare height, keeping the content at the top when the card is stretched.
    column->addStretch(1);
}

void SettingsSection::setTitle(const QString& title) {
    heading_->setText(title);
    setAccessibleName(title);
}

QString SettingsSection::title() const {
    return heading_->text();
}
