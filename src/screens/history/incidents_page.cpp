/*
 * Builds the incidents page from two parallel tabs, each with its own model, list and empty
 * message, under a shared app bar and tab bar. User actions go to the engine, never to the models;
 * the engine's change signals then update the models, and refresh() brings the buttons, the empty
 * messages and the timer into line with them. Menus and dialogs are opened without blocking, so
 * their callbacks carry an incident's id. A one-second timer repaints running durations, but only
 * while the page is visible and the shown tab has an open incident.
 */
#include "incidents_page.h"

#include "active_theme.h"
#include "centered_layout.h"
#include "confirm_delete_dialog.h"
#include "csv_export_button.h"
#include "engine/monitor_engine.h"
#include "export/csv_export.h"
#include "history_app_bar.h"
#include "history_icons.h"
#include "history_list_view.h"
#include "history_page_style.h"
#include "history_tab_bar.h"
#include "icon_button.h"
#include "incident_list_model.h"
#include "incident_row_delegate.h"
#include "l10n/lookup_app_localizations.h"
#include "material_icons.h"
#include "screen_context.h"
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kListMaxWidth = 880;
constexpr int kOngoingRepaintMs = 1000;

} // namespace

IncidentsPage::IncidentsPage(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), engine_(context.engine),
      texts_(lookupAppLocalizationsOrEnglish(QStringLiteral("en"))),
      tabBar_(new HistoryTabBar(this)), tabs_(new QStackedWidget(this)),
      ongoingTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("IncidentsPage"));
    setStyleSheet(historyPageStyle());
    MaterialIcons::ensureLoaded();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    for (const Tab tab : {current, archive}) {
        models_[tab] = new IncidentListModel(engine_, tab == archive, this);
    }
    appBar_ = new HistoryAppBar(
        QStringLiteral("incidents"),
        [this] {
            // The export covers both tabs whichever is shown, walking the engine's list backwards
            // as the models do. Texts are read at the time of the call, so the current language
            // applies.
            QList<Incident> all;
            const QList<Incident>& stored = engine_.incidents();
            for (auto it = stored.crbegin(); it != stored.crend(); ++it) {
                all.append(*it);
            }
            return CsvExport::incidentsCsv(all, *texts_);
        },
        context.fileSaveDialog, [this] { engine_.clearIncidents(shownTab() == archive); }, this);
    exportButton_ = appBar_->exportButton();
    clearButton_ = appBar_->clearButton();
    layout->addWidget(appBar_);

    // Symbols, tabs and bodies are all given in the order current, archive, because a tab's
    // position also serves as the index into tabs_. The labels stay empty until applyTexts()
    // below.
    tabBar_->setGlyphs({HistoryIcons::warning, HistoryIcons::archiveBox});
    tabBar_->addTab(QString());
    tabBar_->addTab(QString());
    layout->addWidget(tabBar_);

    for (const Tab tab : {current, archive}) {
        bodies_[tab] = new QStackedWidget(tabs_);
        emptyLabels_[tab] = new QLabel(bodies_[tab]);
        emptyLabels_[tab]->setObjectName(QStringLiteral("EmptyMessage"));
        emptyLabels_[tab]->setAlignment(Qt::AlignCenter);
        emptyLabels_[tab]->setWordWrap(true);
        emptyLabels_[tab]->setFocusPolicy(Qt::StrongFocus); // the tab's one stop when empty
        views_[tab] = new HistoryListView();
        // Lets the view measure one row instead of thousands; it holds because the delegate's size
        // hint ignores the incident.
        views_[tab]->setUniformItemSizes(true);
        views_[tab]->setModel(models_[tab]);
        auto* delegate = new IncidentRowDelegate(views_[tab]);
        views_[tab]->setItemDelegate(delegate);
        // The delegate's button and the list's own keyboard and context menu requests share this
        // handler. The tab is captured by value, since the loop variable is gone when it runs.
        const auto actions = [this, tab](const QModelIndex& index, const QPoint& at) {
            openActions(tab, index.row(), at);
        };
        connect(delegate, &IncidentRowDelegate::actionsRequested, this, actions);
        connect(views_[tab], &HistoryListView::actionsRequested, this, actions);
        connect(views_[tab], &HistoryListView::deleteRequested, this,
                [this, tab](const QModelIndex& index) {
                    askToDelete(models_[tab]->incidentAt(index.row()).id);
                });
        auto* centered = new CenteredPage(views_[tab], CenteredPage::viewportInsets(views_[tab]),
                                          kListMaxWidth, 0, 16);
        // The order matters: page 0 is the empty message and page 1 the list, as refresh() and
        // showsList() assume.
        bodies_[tab]->addWidget(emptyLabels_[tab]);
        bodies_[tab]->addWidget(centered);
        tabs_->addWidget(bodies_[tab]);
    }
    layout->addWidget(tabs_, 1);
    // Connected only now because adding the first tab already emits currentChanged, and refresh()
    // needs the bodies built after that.
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        tabs_->setCurrentIndex(index);
        refresh();
    });

    // The models connected to these same signals in their constructors, and Qt calls slots in the
    // order of connection, so refresh() sees rows that are already synced. Connecting before the
    // models exist would make it read old counts.
    connect(&engine_, &MonitorEngine::incidentsChanged, this, &IncidentsPage::refresh);
    connect(&engine_, &MonitorEngine::servicesReset, this, &IncidentsPage::refresh);
    ongoingTimer_->setInterval(kOngoingRepaintMs);
    connect(ongoingTimer_, &QTimer::timeout, this,
            [this] { models_[shownTab()]->refreshOngoing(); });
    // English serves until another language is applied; this call also does the first refresh().
    applyTexts(*texts_, QStringLiteral("en"));
}

IncidentsPage::~IncidentsPage() {
    // Both are children of the page and would go with it anyway, but only after its own members
    // are destroyed; here they go while those still exist.
    delete menu_.data();
    delete confirm_.data();
}

void IncidentsPage::applyTexts(const AppLocalizations& texts, const QString& language) {
    // The page looks up its own shared texts by language instead of keeping the reference passed
    // in, because the models hold on to them beyond this call.
    texts_ = lookupAppLocalizationsOrEnglish(language);
    Q_UNUSED(texts);
    tabBar_->setTabText(current, texts_->tabCurrent());
    tabBar_->setTabText(archive, texts_->tabArchive());
    tabBar_->setAccessibleName(texts_->navIncidents());
    emptyLabels_[current]->setText(texts_->noIncidents());
    emptyLabels_[archive]->setText(texts_->noArchivedIncidents());
    for (const Tab tab : {current, archive}) {
        emptyLabels_[tab]->setAccessibleName(emptyLabels_[tab]->text());
        views_[tab]->setAccessibleName(tab == current ? texts_->tabCurrent()
                                                      : texts_->tabArchive());
        models_[tab]->setTexts(texts_, language);
    }
    appBar_->applyTexts(*texts_, texts_->clearIncidents());
    refresh();
}

void IncidentsPage::setClock(std::function<qint64()> nowMs) {
    for (IncidentListModel* model : models_) {
        model->setClock(nowMs);
    }
}

bool IncidentsPage::showsList(Tab tab) const {
    return bodies_[tab]->currentIndex() == 1;
}

IncidentsPage::Tab IncidentsPage::shownTab() const {
    // Any index other than the archive's, even the -1 of a bar without tabs, counts as current, so
    // the result can index the arrays.
    return tabBar_->currentIndex() == archive ? archive : current;
}

void IncidentsPage::refresh() {
    // The two buttons follow different rules: export looks at both tabs, clear only at ended
    // incidents in the shown one. With two open incidents in the current tab and three ended in
    // the archive, the current tab offers export but not clear.
    exportButton_->setVisible(!engine_.incidents().isEmpty());
    clearButton_->setVisible(models_[shownTab()]->hasEnded());
    for (const Tab tab : {current, archive}) {
        bodies_[tab]->setCurrentIndex(models_[tab]->rowCount() > 0 ? 1 : 0);
    }
    updateOngoingTimer();
}

void IncidentsPage::updateOngoingTimer() {
    const bool needed = isVisible() && models_[shownTab()]->hasOpen();
    // A running timer is left alone, since start() would begin its second anew and frequent
    // incident changes could keep putting off the tick.
    if (needed && !ongoingTimer_->isActive()) {
        ongoingTimer_->start();
    } else if (!needed) {
        ongoingTimer_->stop();
    }
}

void IncidentsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // No ticks ran while the page was hidden, so running durations are repainted at once and not
    // up to a second later.
    models_[shownTab()]->refreshOngoing();
    updateOngoingTimer();
}

void IncidentsPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateOngoingTimer();
}

void IncidentsPage::openActions(Tab tab, int row, const QPoint& globalPos) {
    // Guards against an invalid index, whose row is -1, and a row that no longer exists.
    if (row < 0 || row >= models_[tab]->rowCount()) {
        return;
    }
    // At most one menu exists at a time; a request while one is open replaces it.
    delete menu_.data();
    // A copy, and below it the id, because the model may move or drop the row while the menu is
    // open.
    const Incident incident = models_[tab]->incidentAt(row);
    const QString id = incident.id;
    const ColorScheme& scheme = activeColorScheme();
    const auto icon = [&scheme](char32_t glyph) {
        return MaterialIcons::icon(glyph, scheme.onSurfaceVariant, 20);
    };
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("IncidentActions"));
    menu->setAccessibleName(texts_->incidentActions());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!incident.acknowledged) {
        QAction* acknowledge =
            menu->addAction(icon(HistoryIcons::checkSeal), texts_->acknowledgeIncident());
        acknowledge->setObjectName(QStringLiteral("acknowledge"));
        connect(acknowledge, &QAction::triggered, this,
                [this, id] { engine_.acknowledgeIncident(id); });
    }
    // Only an ended incident can change tabs. An open, acknowledged one is therefore left with
    // delete as its sole action.
    if (!incident.isOpen()) {
        QAction* move =
            incident.archived
                ? menu->addAction(icon(HistoryIcons::unarchive), texts_->restoreFromArchive())
                : menu->addAction(icon(HistoryIcons::archive), texts_->moveToArchive());
        move->setObjectName(incident.archived ? QStringLiteral("restore")
                                              : QStringLiteral("archive"));
        // The state to change to, not the present one: an archived incident passes false and
        // returns to the current tab.
        const bool archived = !incident.archived;
        connect(move, &QAction::triggered, this,
                [this, id, archived] { engine_.setIncidentArchived(id, archived); });
    }
    QAction* remove = menu->addAction(icon(HistoryIcons::bin), texts_->deleteAction());
    remove->setObjectName(QStringLiteral("delete"));
    // The dialog opens once the menu has closed, so the focus goes back to the list first.
    connect(remove, &QAction::triggered, this,
            [this, id] { QTimer::singleShot(0, this, [this, id] { askToDelete(id); }); });
    menu_ = menu;
    menu->popup(globalPos);
    // Makes the first entry active, so the keyboard can use the menu straight away; there is at
    // least the delete entry.
    menu->setActiveAction(menu->actions().value(0));
}

void IncidentsPage::askToDelete(const QString& incidentId) {
    // A second request replaces a dialog still open, so one confirmation stands for one incident.
    delete confirm_.data();
    auto* dialog = new ConfirmDeleteDialog(texts_->deleteIncidentTitle(), texts_->cannotBeUndone(),
                                           texts_->cancel(), texts_->deleteAction(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The answer arrives here because open() returns at once; any result but Accepted leaves the
    // incident alone.
    connect(dialog, &QDialog::finished, this, [this, incidentId](int result) {
        if (result == QDialog::Accepted) {
            engine_.deleteIncident(incidentId);
        }
    });
    confirm_ = dialog;
    dialog->open();
}
