/*
 * Builds the services screen as notices, toolbar and a stack of three bodies, with an add button
 * floating above them. A choice made in the toolbar goes out as a changed copy of the engine's
 * settings, and settingsChanged brings the result back into refresh(). That method derives what is
 * visible from the model's row count, the settings and the window width, so handlers call it
 * instead of switching widgets themselves. Store problems take a separate path, from the engine
 * straight to the notices.
 */
#include "services_page.h"

#include "active_theme.h"
#include "centered_layout.h"
#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "material_icons.h"
#include "screen_navigator.h"
#include "service_edit/service_edit_screen.h"
#include "service_grid_view.h"
#include "service_list_model.h"
#include "service_list_view.h"
#include "services_empty_state.h"
#include "services_icons.h"
#include "services_toolbar.h"
#include "stored_data_notices.h"
#include <QEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kFabSize = 56;
constexpr int kFabMargin = 16;
// Room below the last service: enough for the floating button outside rail mode.
constexpr int kBottomPaddingRail = 16;
// The button reaches 56 + 16 = 72 up from the bottom edge, so 88 leaves 16 clear above it.
constexpr int kBottomPaddingFab = 88;

} // namespace

// The initialisers follow the declaration order in the header: body_ must exist before the three
// widgets that take it as parent, and model_ before the two views that read it.
ServicesPage::ServicesPage(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      texts_(lookupAppLocalizationsOrEnglish(QStringLiteral("en"))),
      model_(new ServiceListModel(context.engine, this)), notices_(new StoredDataNotices(this)),
      toolbar_(new ServicesToolbar(this)), body_(new QStackedWidget(this)),
      empty_(new ServicesEmptyState(body_)),
      list_(new ServiceListView(context.engine, model_, body_)),
      grid_(new ServiceGridView(context.engine, model_, body_)), fab_(new QToolButton(this)) {
    setObjectName(QStringLiteral("ServicesPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(notices_);
    layout->addWidget(toolbar_);
    layout->addWidget(body_, 1);
    body_->addWidget(empty_);
    body_->addWidget(list_);
    body_->addWidget(grid_);

    fab_->setObjectName(QStringLiteral("FloatingAddButton"));
    fab_->setFixedSize(kFabSize, kFabSize);
    fab_->setIconSize(QSize(24, 24));
    fab_->setFocusPolicy(Qt::StrongFocus);
    // The button is in no layout, so it must be stacked above its siblings and positioned by hand
    // in placeFloatingButton().
    fab_->raise();

    MonitorEngine& engine = context_.engine;
    connect(&engine, &MonitorEngine::settingsChanged, this, &ServicesPage::refresh);
    connect(&engine, &MonitorEngine::storeErrorChanged, this,
            &ServicesPage::showStoredDataProblems);
    // A reload (the end of a background round) may have found more that could not be read.
    connect(&engine, &MonitorEngine::servicesReset, this, &ServicesPage::showStoredDataProblems);
    // Rows matter here because the first one added or the last one removed swaps the empty state
    // with a view and shows or hides the toolbar.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ServicesPage::refresh);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ServicesPage::refresh);
    connect(model_, &QAbstractItemModel::modelReset, this, &ServicesPage::refresh);

    connect(toolbar_, &ServicesToolbar::viewModeChosen, this, [this](ServiceViewMode mode) {
        changeSettings([mode](AppSettings& s) { s.serviceViewMode = mode; });
    });
    connect(toolbar_, &ServicesToolbar::sortModeChosen, this, [this](ServiceSortMode mode) {
        changeSettings([mode](AppSettings& s) { s.serviceSortMode = mode; });
    });
    connect(toolbar_, &ServicesToolbar::directionToggled, this, [this] {
        changeSettings([](AppSettings& s) {
            s.serviceSortDirection = s.serviceSortDirection == SortDirection::descending
                                         ? SortDirection::ascending
                                         : SortDirection::descending;
        });
    });
    connect(toolbar_, &ServicesToolbar::iconSizeChosen, this, [this](ServiceIconSize size) {
        changeSettings([size](AppSettings& s) { s.serviceIconSize = size; });
    });
    const auto addService = [this] { openEditor(std::nullopt); };
    connect(toolbar_, &ServicesToolbar::addRequested, this, addService);
    connect(empty_, &ServicesEmptyState::addRequested, this, addService);
    connect(fab_, &QToolButton::clicked, this, addService);
    // The casts give the braced list one element type, so both views share a single handler.
    for (ServiceItemView* view :
         {static_cast<ServiceItemView*>(list_), static_cast<ServiceItemView*>(grid_)}) {
        // The id is ignored and the position indexes the engine's current list. With three
        // services, 0 to 2 open an editor, while -1 or 3 does nothing.
        connect(view, &ServiceItemView::openRequested, this, [this](const QString&, int position) {
            const QList<ServiceConfig>& services = context_.engine.services();
            if (position >= 0 && position < services.size()) {
                openEditor(services[position]);
            }
        });
    }
    restyle();
    applyTexts(*texts_, language_);
    // Picks up problems the engine already held before the signals above were connected.
    showStoredDataProblems();
}

ServicesPage::~ServicesPage() = default;

void ServicesPage::applyTexts(const AppLocalizations& texts, const QString& language) {
    language_ = language;
    // The copy is made before the previous texts are released, so the constructor can pass *texts_
    // itself. After this line the parameter may refer to a destroyed object; use texts_ from here
    // on.
    texts_ = std::make_shared<const AppLocalizations>(texts);
    model_->setTexts(texts_);
    toolbar_->applyTexts(*texts_);
    empty_->applyTexts(*texts_);
    notices_->applyTexts(*texts_);
    fab_->setToolTip(texts_->addService());
    fab_->setAccessibleName(texts_->addService());
    list_->setAccessibleName(texts_->navServices());
    grid_->setAccessibleName(texts_->navServices());
    refresh();
}

QWidget* ServicesPage::currentBody() const {
    return body_->currentWidget();
}

void ServicesPage::refresh() {
    const AppSettings& settings = context_.engine.settings();
    const bool any = model_->rowCount() > 0;
    // resizeEvent() must apply this same test to the window, not the page, because it compares its
    // answer with the value stored here.
    rail_ = useSideRail(window()->width());
    toolbar_->setVisible(any);
    toolbar_->sync(settings, rail_);
    // With services present, just one add button shows: this one, or the toolbar's in rail mode.
    // With none, both are hidden and the empty state offers its own.
    fab_->setVisible(any && !rail_);
    const int bottom = rail_ ? kBottomPaddingRail : kBottomPaddingFab;
    list_->setBottomPadding(bottom);
    grid_->setBottomPadding(bottom);
    grid_->setTileSize(settings.serviceIconSize);
    QWidget* view = list_;
    if (settings.serviceViewMode == ServiceViewMode::grid) {
        view = grid_;
    }
    body_->setCurrentWidget(any ? view : empty_);
    placeFloatingButton();
}

// In a page of 400 by 700 the button's top left corner lands at 400 - 56 - 16 = 328 and 700 - 56 -
// 16 = 628.
void ServicesPage::placeFloatingButton() {
    fab_->move(width() - kFabSize - kFabMargin, height() - kFabSize - kFabMargin);
    fab_->raise();
}

void ServicesPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The full refresh runs only when the width crosses the rail threshold; other resizes just
    // move the button.
    if (useSideRail(window()->width()) != rail_) {
        refresh();
    }
    placeFloatingButton();
}

void ServicesPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Setting a style sheet can itself cause a palette change, so the flag keeps restyle() from
    // calling itself again.
    if (event->type() == QEvent::PaletteChange && !restyling_) {
        restyle();
    }
}

void ServicesPage::restyle() {
    restyling_ = true;
    const ColorScheme& s = activeColorScheme();
    fab_->setIcon(MaterialIcons::icon(ServicesIcons::add, s.onPrimaryContainer, 24));
    // The radius of 28 is half of kFabSize, which makes the button round; change the two together.
    const QString sheet =
        QStringLiteral("QToolButton#FloatingAddButton { background: %1; border: none;"
                       " border-radius: 28px; }"
                       "QToolButton#FloatingAddButton:hover { background: %2; }"
                       "QToolButton#FloatingAddButton:focus { border: 2px solid %3; }")
            .arg(s.primaryContainer.name(), s.primaryContainer.darker(106).name(),
                 s.primary.name());
    // Setting a sheet makes Qt style the page and its children anew, so an identical one is
    // skipped.
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
    restyling_ = false;
}

// Edits a copy, so the engine's settings stay untouched until updateSettings(). Nothing is redrawn
// here; that is left to the settingsChanged connection.
void ServicesPage::changeSettings(const std::function<void(AppSettings&)>& change) {
    AppSettings settings = context_.engine.settings();
    change(settings);
    context_.engine.updateSettings(settings);
}

// An empty optional means a new service and is reported as an empty id. The signal goes out before
// the push, so directly connected receivers run before the navigator gets the screen.
void ServicesPage::openEditor(const std::optional<ServiceConfig>& existing) {
    emit editorRequested(existing ? existing->id : QString());
    context_.navigator.push(new ServiceEditScreen(context_, language_, existing));
}

// Both values are passed on each call, so an error that has since cleared also takes its notice
// away.
void ServicesPage::showStoredDataProblems() {
    notices_->showProblems(context_.engine.lastStoreError(), context_.engine.unreadableBackups());
}
