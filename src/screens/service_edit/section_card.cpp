/*
 * Lays out a header with an icon and a heading above an empty layout, which callers fill through
 * body(). The icon is a rendered pixmap, so it is drawn again whenever the palette or style
 * changes.
 */
#include "service_edit/section_card.h"

#include "active_theme.h"
#include "material_icons.h"
#include "service_edit/role_labels.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 22;
} // namespace

SectionCard::SectionCard(char32_t icon, QWidget* parent)
    : QFrame(parent), icon_(icon), iconLabel_(new QLabel(this)), heading_(new HeadingLabel(this)) {
    setObjectName(QStringLiteral("Card"));
    heading_->setObjectName(QStringLiteral("ListTitle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(12);
    auto* header = new QHBoxLayout();
    header->setSpacing(10);
    iconLabel_->setFixedSize(kIconSize, kIconSize);
    header->addWidget(iconLabel_);
    header->addWidget(heading_, 1);
    layout->addLayout(header);
    // Nested in the card's layout, which therefore owns it; widgets added here become children of
    // the card.
    body_ = new QVBoxLayout();
    body_->setSpacing(12);
    layout->addLayout(body_);
    repaintIcon();
}

void SectionCard::setTitle(const QString& title) {
    heading_->setText(title);
}

QString SectionCard::title() const {
    return heading_->text();
}

void SectionCard::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // A pixmap has its colour baked in, and without this the icon would keep the previous scheme's
    // primary colour.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        repaintIcon();
}

void SectionCard::repaintIcon() {
    iconLabel_->setPixmap(
        MaterialIcons::pixmap(icon_, activeColorScheme().primary, kIconSize, devicePixelRatioF()));
}
