/*
 * Builds the frame of an information page once and replaces only its content afterwards. The
 * constructor sets up the app bar and a scrolling column; applyTexts then takes the title from
 * titleFrom, empties the column and lets the subclass's fill put new widgets into it. Both are
 * virtual and cannot be reached from this constructor, so applyTexts has to run before the page
 * has any content. The back button and the keys share goBack, which asks the navigator to pop.
 */
#include "info/info_screen.h"

#include "active_theme.h"
#include "app_bar.h"
#include "centered_layout.h"
#include "l10n/app_localizations.h"
#include "material_icons.h"
#include "screen_navigator.h"
#include "settings/settings_icons.h"
#include "settings/settings_style.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

InfoScreen::InfoScreen(ScreenNavigator& navigator, int maxContentWidth, QWidget* parent)
    : QWidget(parent), navigator_(navigator), back_(new QToolButton(this)) {
    setStyleSheet(settingsStyleSheet());
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* appBar = new AppBar(this, 8);
    appBar->row()->setSpacing(8);
    back_->setObjectName(QStringLiteral("BackButton"));
    back_->setIconSize({24, 24});
    back_->setFocusPolicy(Qt::StrongFocus);
    appBar->row()->addWidget(back_);
    title_ = appBar->addTitle(1);
    layout->addWidget(appBar);
    connect(back_, &QToolButton::clicked, this, &InfoScreen::goBack);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column_ = new QWidget(scroll);
    // Two nested layouts: the outer one takes the centring margins and the stretch that keeps
    // short content at the top, the inner one holds only what fill adds. So applyTexts can empty
    // the inner one without losing the stretch.
    auto* outer = new QVBoxLayout(column_);
    columnLayout_ = new QVBoxLayout();
    columnLayout_->setSpacing(0);
    outer->addLayout(columnLayout_);
    outer->addStretch(1);
    scroll->setWidget(column_);
    layout->addWidget(new CenteredPage(
                          scroll,
                          [outer](const QMargins& insets) { outer->setContentsMargins(insets); },
                          maxContentWidth, 16, 24, this),
                      1);
    repaintBackIcon();
}

QString InfoScreen::title() const {
    return title_->text();
}

void InfoScreen::applyTexts(const AppLocalizations& texts, const QString& language) {
    title_->setText(titleFrom(texts));
    setAccessibleName(title_->text());
    back_->setAccessibleName(texts.backAction());
    back_->setToolTip(texts.backAction());
    // takeAt hands over the item but not its widget, so both are deleted here. A spacer has no
    // widget, and deleting null does nothing. In a row layout the children go first, since
    // deleting a layout leaves its widgets alive under the column.
    while (QLayoutItem* item = columnLayout_->takeAt(0)) {
        delete item->widget();
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* child = inner->takeAt(0)) {
                delete child->widget();
                delete child;
            }
        }
        delete item;
    }
    fill(columnLayout_, texts, language);
}

// Pops only while this page is on top, so a repeated click or key press cannot remove the page
// below.
void InfoScreen::goBack() {
    if (navigator_.top() == this) {
        navigator_.pop();
    }
}

void InfoScreen::keyPressEvent(QKeyEvent* event) {
    // The modifiers are compared for equality, so Alt+Left with Ctrl or Shift also held is passed
    // on to QWidget.
    if (event->key() == Qt::Key_Escape ||
        (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier)) {
        goBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InfoScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    back_->setFocus();
}

void InfoScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    restyleOnPaletteChange(this, event, [this] { repaintBackIcon(); });
}

// The icon is drawn in a fixed colour, so it has to be made again when the palette changes.
void InfoScreen::repaintBackIcon() {
    back_->setIcon(
        MaterialIcons::icon(SettingsIcons::arrowBack, activeColorScheme().onSurface, 24));
}
