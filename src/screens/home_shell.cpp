/*
 * Puts the destination pages in a stack and drives it from two navigation views, a rail and a
 * bottom bar, of which one is shown at a time. Both views receive the same destinations and
 * selection, so a change of width swaps them without losing the place. A destination's index is
 * shared by kIcons, the stack, the labels in build() and selected_, so their orders must agree.
 * build() supplies the texts and can run again for another language.
 */
#include "home_shell.h"

#include "centered_layout.h"
#include "engine/monitor_engine.h"
#include "history/incidents_page.h"
#include "history/logs_page.h"
#include "l10n/app_localizations.h"
#include "material_icons.h"
#include "placeholder_page.h"
#include "screen_context.h"
#include "services/services_page.h"
#include "settings/settings_page.h"
#include "shell_page.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

struct DestinationIcons {
    char32_t icon;
    char32_t selectedIcon;
};

// The font has one style per glyph; only the warning sign comes as an outline and a filled
// form, the other destinations show the same glyph in both states.
constexpr DestinationIcons kIcons[HomeShell::kDestinationCount] = {
    {MaterialIcons::dns, MaterialIcons::dns},
    {MaterialIcons::warningAmber, MaterialIcons::warning},
    {MaterialIcons::receiptLong, MaterialIcons::receiptLong},
    {MaterialIcons::settings, MaterialIcons::settings},
};

} // namespace

HomeShell::HomeShell(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), engine_(context.engine),
      rail_(new NavigationView(NavigationForm::compactRail, this)), divider_(new QFrame(this)),
      stack_(new QStackedWidget(this)),
      bottomBar_(new NavigationView(NavigationForm::bottomBar, this)) {
    MaterialIcons::ensureLoaded();
    divider_->setObjectName(QStringLiteral("Divider"));
    divider_->setFixedWidth(1);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(stack_, 1);
    column->addWidget(bottomBar_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(rail_);
    row->addWidget(divider_);
    row->addLayout(column, 1);

    // Placeholders fill the stack first because setPage() replaces the page already at an index.
    for (const DestinationIcons& icons : kIcons) {
        destinations_.append({icons.icon, icons.selectedIcon, QString()});
        stack_->addWidget(new PlaceholderPage(icons.selectedIcon, stack_));
    }
    setPage(0, new ServicesPage(context, stack_));
    setPage(1, new IncidentsPage(context, stack_));
    setPage(2, new LogsPage(context, stack_));
    setPage(3, new SettingsPage(context, stack_));
    for (NavigationView* navigation : {rail_, bottomBar_}) {
        navigation->setDestinations(destinations_);
        connect(navigation, &NavigationView::destinationSelected, this,
                &HomeShell::selectDestination);
    }
    form_ = formForWidth(width());
    applyForm(form_);
}

// With limits of 720 and 1100, a width of 719 gives the bar, 1099 the compact rail and 1100 the
// extended one.
NavigationForm HomeShell::formForWidth(double width) {
    if (!useSideRail(width)) {
        return NavigationForm::bottomBar;
    }
    return width >= kExtendedRailMinWidth ? NavigationForm::extendedRail
                                          : NavigationForm::compactRail;
}

void HomeShell::build(const AppLocalizations& texts, const QString& locale) {
    engine_.setLocale(locale);
    const QString labels[kDestinationCount] = {texts.navServices(), texts.navIncidents(),
                                               texts.navLogs(), texts.navSettings()};
    for (int i = 0; i < kDestinationCount; ++i) {
        destinations_[i].label = labels[i];
        // A placeholder takes just a title. The real pages have ShellPage as a second base beside
        // QWidget, so it is reached by dynamic_cast.
        if (auto* placeholder = qobject_cast<PlaceholderPage*>(stack_->widget(i))) {
            placeholder->setTitle(labels[i]);
        } else if (auto* page = dynamic_cast<ShellPage*>(stack_->widget(i))) {
            page->applyTexts(texts, locale);
        }
    }
    // Both views get the new labels, the hidden one too, as a resize can bring it up later.
    rail_->setDestinations(destinations_);
    bottomBar_->setDestinations(destinations_);
    applyForm(formForWidth(width()));
}

// An index outside 0 to 3 leaves the selection as it is.
void HomeShell::selectDestination(int index) {
    if (index < 0 || index >= kDestinationCount) {
        return;
    }
    selected_ = index;
    stack_->setCurrentIndex(index);
    rail_->setSelectedIndex(index);
    bottomBar_->setSelectedIndex(index);
}

// The new page goes in first and pushes the old one to index + 1, so taking the old one out leaves
// the others at their indexes. removeWidget() does not delete, hence the explicit delete.
// Replacing a selected page 0 would leave page 1 current, which the last call puts right. The new
// page gets its texts from the next build().
void HomeShell::setPage(int index, QWidget* page) {
    QWidget* old = stack_->widget(index);
    stack_->insertWidget(index, page);
    stack_->removeWidget(old);
    delete old;
    stack_->setCurrentIndex(selected_);
}

QWidget* HomeShell::page(int index) const {
    return stack_->widget(index);
}

void HomeShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyForm(formForWidth(event->size().width()));
}

// The rail's form changes only when the rail is to be shown; under the bottom bar it keeps its
// last one.
void HomeShell::applyForm(NavigationForm form) {
    form_ = form;
    const bool rail = form != NavigationForm::bottomBar;
    if (rail) {
        rail_->setForm(form);
    }
    rail_->setVisible(rail);
    divider_->setVisible(rail);
    bottomBar_->setVisible(!rail);
}
