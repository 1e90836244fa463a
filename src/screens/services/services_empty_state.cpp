/*
 * Builds a centred column of icon, title, hint and button, and reports a click on the button
 * through addRequested without adding anything itself. The constructor sets the structure and
 * colours but no texts, so applyTexts has to be called before any wording appears, and again for a
 * new language. Colours and icons follow the active scheme through restyle, which runs at
 * construction and on palette changes.
 */
#include "services_empty_state.h"

#include "active_theme.h"
#include "l10n/app_localizations.h"
#include "material_icons.h"
#include "services_icons.h"
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServicesEmptyState::ServicesEmptyState(QWidget* parent)
    : QWidget(parent), icon_(new QLabel(this)), title_(new QLabel(this)), text_(new QLabel(this)),
      add_(new QPushButton(this)) {
    setObjectName(QStringLiteral("ServicesEmptyState"));
    auto* column = new QWidget(this);
    column->setMaximumWidth(420);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    icon_->setAlignment(Qt::AlignCenter);
    title_->setObjectName(QStringLiteral("EmptyStateTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    text_->setObjectName(QStringLiteral("EmptyStateText"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    add_->setObjectName(QStringLiteral("EmptyStateAddButton"));
    add_->setIconSize(QSize(18, 18));
    connect(add_, &QPushButton::clicked, this, &ServicesEmptyState::addRequested);
    layout->addWidget(icon_);
    layout->addSpacing(16);
    layout->addWidget(title_);
    layout->addSpacing(8);
    layout->addWidget(text_);
    layout->addSpacing(20);
    layout->addWidget(add_, 0, Qt::AlignHCenter);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    // Comes last because it uses the icon label and the button created above.
    restyle();
}

void ServicesEmptyState::applyTexts(const AppLocalizations& texts) {
    title_->setText(texts.noServicesTitle());
    text_->setText(texts.noServicesText());
    add_->setText(texts.addService());
    add_->setAccessibleName(texts.addService());
}

void ServicesEmptyState::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Setting a style sheet can itself cause a palette change; the flag keeps that from calling
    // restyle again from within.
    if (event->type() == QEvent::PaletteChange && !restyling_) {
        restyle();
    }
}

void ServicesEmptyState::restyle() {
    restyling_ = true;
    const ColorScheme& s = activeColorScheme();
    // The pixmap is rendered for the pixel ratio at the time of this call.
    icon_->setPixmap(MaterialIcons::pixmap(MaterialIcons::dns, s.outline, 64, devicePixelRatioF()));
    add_->setIcon(MaterialIcons::icon(ServicesIcons::add, s.onPrimary, 18));
    // The selectors match the object names given in the constructor; renaming a label there would
    // lose its style.
    const QString sheet =
        QStringLiteral("QLabel#EmptyStateTitle { font-size: 16px; font-weight: 500; color: %1; }"
                       "QLabel#EmptyStateText { font-size: 14px; color: %2; }")
            .arg(s.onSurface.name(), s.onSurfaceVariant.name());
    // An unchanged sheet is not set again, which spares Qt restyling the widget and its children.
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
    restyling_ = false;
}
