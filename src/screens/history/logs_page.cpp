/*
 * Builds the page from an app bar with export and clear, and a two-page stack below it that shows
 * either the empty message or the list. The engine's signals drive both the model and refresh(),
 * which picks the stack page and shows the buttons only while there are rows. Clearing goes to the
 * engine, not to the model.
 */
#include "logs_page.h"

#include "centered_layout.h"
#include "csv_export_button.h"
#include "engine/monitor_engine.h"
#include "export/csv_export.h"
#include "history_app_bar.h"
#include "history_list_view.h"
#include "history_page_style.h"
#include "icon_button.h"
#include "l10n/lookup_app_localizations.h"
#include "log_list_model.h"
#include "log_row_delegate.h"
#include "material_icons.h"
#include "screen_context.h"
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kListMaxWidth = 880;
}

LogsPage::LogsPage(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), engine_(context.engine),
      texts_(lookupAppLocalizationsOrEnglish(QStringLiteral("en"))),
      model_(new LogListModel(engine_, this)), body_(new QStackedWidget(this)),
      emptyLabel_(new QLabel(body_)), view_(new HistoryListView()) {
    setObjectName(QStringLiteral("LogsPage"));
    setStyleSheet(historyPageStyle());
    MaterialIcons::ensureLoaded();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Both callbacks read the members when called, so an export has the rows and language of that
    // moment.
    appBar_ = new HistoryAppBar(
        QStringLiteral("logs"),
        [this] { return CsvExport::logsCsv(model_->newestFirst(), *texts_); },
        context.fileSaveDialog, [this] { engine_.clearLogs(); }, this);
    exportButton_ = appBar_->exportButton();
    clearButton_ = appBar_->clearButton();
    layout->addWidget(appBar_);

    emptyLabel_->setObjectName(QStringLiteral("EmptyMessage"));
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setWordWrap(true);
    emptyLabel_->setFocusPolicy(Qt::StrongFocus);
    view_->setModel(model_);
    view_->setItemDelegate(new LogRowDelegate(view_));
    // The order fixes the indexes: 0 is the message and 1 the list, as refresh() and showsList()
    // expect.
    body_->addWidget(emptyLabel_);
    body_->addWidget(
        new CenteredPage(view_, CenteredPage::viewportInsets(view_), kListMaxWidth, 0, 16));
    layout->addWidget(body_, 1);

    // The model connected to these signals in its own constructor, and Qt calls direct slots in
    // the order of connection, so refresh() sees a row count that is already synced.
    connect(&engine_, &MonitorEngine::logChanged, this, &LogsPage::refresh);
    connect(&engine_, &MonitorEngine::servicesReset, this, &LogsPage::refresh);
    applyTexts(*texts_, QStringLiteral("en"));
}

// A plain reference cannot keep the texts alive, so the page looks up a shared pointer by language
// and passes that on to the model.
void LogsPage::applyTexts(const AppLocalizations& texts, const QString& language) {
    Q_UNUSED(texts);
    texts_ = lookupAppLocalizationsOrEnglish(language);
    emptyLabel_->setText(texts_->noLogEntries());
    emptyLabel_->setAccessibleName(texts_->noLogEntries());
    view_->setAccessibleName(texts_->navLogs());
    appBar_->applyTexts(*texts_, texts_->clearLogs());
    model_->setTexts(texts_, language);
    refresh();
}

bool LogsPage::showsList() const {
    return body_->currentIndex() == 1;
}

void LogsPage::refresh() {
    const bool any = model_->rowCount() > 0;
    exportButton_->setVisible(any);
    clearButton_->setVisible(any);
    body_->setCurrentIndex(any ? 1 : 0);
}
