/*
 * Shows a page that holds only its own name: a title bar and, in a scrolling column, one card with
 * an icon and the title again. The widgets are built once in the constructor; setTitle fills both
 * labels that carry the title, and the icon is redrawn when the palette or the style changes.
 */
#include "placeholder_page.h"

#include "active_theme.h"
#include "app_bar.h"
#include "centered_layout.h"
#include "material_icons.h"
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(char32_t icon, QWidget* parent) : QWidget(parent), icon_(icon) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* appBar = new AppBar(this);
    title_ = appBar->addTitle();
    layout->addWidget(appBar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* column = new QWidget(scroll);
    auto* columnLayout = new QVBoxLayout(column);
    auto* card = new QFrame(column);
    card->setObjectName(QStringLiteral("Card"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(24, 32, 24, 32);
    cardLayout->setSpacing(12);
    iconLabel_ = new QLabel(card);
    iconLabel_->setAlignment(Qt::AlignCenter);
    cardTitle_ = new QLabel(card);
    cardTitle_->setObjectName(QStringLiteral("ListTitle"));
    cardTitle_->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(iconLabel_);
    cardLayout->addWidget(cardTitle_);
    columnLayout->addWidget(card);
    // Takes the spare height, so the card keeps to the top instead of stretching down the page.
    columnLayout->addStretch(1);
    scroll->setWidget(column);
    // The callback puts the margins it is given on the column's own layout, so they fall inside
    // the scrolled content.
    body_ = new CenteredPage(
        scroll,
        [columnLayout](const QMargins& insets) { columnLayout->setContentsMargins(insets); }, 720,
        16, 24, this);
    layout->addWidget(body_, 1);
    repaintIcon();
}

void PlaceholderPage::setTitle(const QString& title) {
    title_->setText(title);
    cardTitle_->setText(title);
}

QString PlaceholderPage::title() const {
    return title_->text();
}

void PlaceholderPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The pixmap holds its colour, so a new scheme shows only after it is drawn again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        repaintIcon();
    }
}

void PlaceholderPage::repaintIcon() {
    // Drawn 48 logical pixels wide for the device pixel ratio of this moment.
    iconLabel_->setPixmap(
        MaterialIcons::pixmap(icon_, activeColorScheme().primary, 48, devicePixelRatioF()));
}
