/*
 * Runs the real logs page against a real engine on virtual time and checks that its list mirrors
 * the engine's log, newest entry first. Tests seed the stored log through open(), let the engine
 * write further entries by failing a service and advancing the clock, or clear the log from the
 * engine or the page's button. Starting the engine writes an entry of its own, so seeded entries
 * begin at row 1, not row 0.
 */
#include "history/csv_export_button.h"
#include "history/history_list_view.h"
#include "history/icon_button.h"
#include "history/log_list_model.h"
#include "history/logs_page.h"
#include "history_engine.h"
#include "l10n/lookup_app_localizations.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr qint64 t0 = HistoryEngine::kStartMs - 3'600'000;

class LogsPageTest : public ::testing::Test {
protected:
    // The log is stored before the engine starts and the page is built afterwards, so its first
    // rows are loaded data. Call it before any other helper, as the pointers are null until then.
    void open(const QList<LogEntry>& logs, const QList<ServiceConfig>& services = {}) {
        history = std::make_unique<HistoryEngine>(QList<Incident>{}, logs, services);
        context = std::make_unique<ScreenContext>(ScreenContext{*history->engine, navigator});
        page = std::make_unique<LogsPage>(*context);
        page->applyTexts(*lookupAppLocalizations("en"), "en");
        page->resize(800, 600);
        page->show();
        QCoreApplication::processEvents();
    }
    LogListModel& model() { return *page->model(); }
    QString text(int row) { return model().index(row).data().toString(); }

    // Destroyed from the last to the first, so the page goes before the engine it was built on.
    ScreenNavigator navigator;
    std::unique_ptr<HistoryEngine> history;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<LogsPage> page;
};

} // namespace

TEST_F(LogsPageTest, EmptyJournalShowsNoButtonsAndItsMessage) {
    open({});
    history->engine->clearLogs(); // the start itself is logged
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_FALSE(page->exportButton()->isVisible());
    EXPECT_FALSE(page->clearButton()->isVisible());
    EXPECT_FALSE(page->showsList());
    EXPECT_EQ(page->emptyLabel()->text(), "No log entries.");
}

TEST_F(LogsPageTest, EntriesNewestFirstAsSentencesWithTheirTimes) {
    // Given oldest first, as the engine keeps them. The last value is a duration in seconds: 3661
    // is 3600 + 60 + 1, shown as "1h 1m 1s".
    open({{t0, LogType::serviceUp, "NAS", "nas.lan:445", 3661},
          {t0 + 1000, LogType::internetDown, {}, {}, 0}});
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(text(0), "Monitoring started"); // written by this start
    EXPECT_EQ(text(1), "No Internet access");
    EXPECT_EQ(text(2), "Service \"NAS\" (nas.lan:445) is back UP after 1h 1m 1s");
    EXPECT_EQ(model().index(2).data(LogListModel::TypeRole).toInt(), int(LogType::serviceUp));
    EXPECT_FALSE(model().index(2).data(LogListModel::TimestampTextRole).toString().isEmpty());
    EXPECT_EQ(model().index(2).data(Qt::AccessibleTextRole).toString(),
              text(2) + ", " + model().index(2).data(LogListModel::TimestampTextRole).toString());
    EXPECT_TRUE(page->showsList());
    EXPECT_TRUE(page->exportButton()->isVisible());
    EXPECT_EQ(page->clearButton()->toolTip(), "Clear logs");
}

TEST_F(LogsPageTest, NewEntryInsertsOneRowAtTheTopAndDropsTheOldestAtTheBound) {
    QList<LogEntry> full;
    for (int i = 0; i < 500; ++i) {
        full.append({t0 + i, LogType::internetUp, {}, {}, i});
    }
    open(full, {HistoryEngine::service("s1", "Web", 8080)});
    // The start entry comes on top of the 500 seeded ones, yet the count is still 500: the log is
    // already at its bound and the next entry must push one out.
    ASSERT_EQ(model().rowCount(), 500);
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);

    history->clock->advance(60'000); // checks that log nothing
    EXPECT_EQ(inserted.count() + removed.count() + reset.count() + changed.count(), 0);

    history->fail(8080);
    history->clock->advance(60'000);
    // The arguments of rowsInserted and rowsRemoved are parent, first row and last row. The new
    // entry takes row 0. The removal names row 499, the last of 500, so the oldest row goes before
    // the new one comes in; the other way round it would be row 500.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 499);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model().rowCount(), 500);
    EXPECT_EQ(text(0), "Service \"Web\" (127.0.0.1:8080) is DOWN — Internet connection verified OK "
                       "(reason: connection refused)");
    // Beyond the signals, the content must equal the engine's log read backwards.
    EXPECT_EQ(model().newestFirst(),
              QList<LogEntry>(history->engine->logs().crbegin(), history->engine->logs().crend()));
}

TEST_F(LogsPageTest, ClearEmptiesTheListAtOnceAndHidesTheButtons) {
    open({{t0, LogType::internetDown, {}, {}, 0}});
    ASSERT_TRUE(page->clearButton()->isVisible());
    // No confirmation is asked, and the checks below run without handling events first, so engine,
    // list and buttons must all be up to date when the click returns.
    QTest::mouseClick(page->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(history->engine->logs().isEmpty());
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_FALSE(page->showsList());
    EXPECT_FALSE(page->clearButton()->isVisible());
    EXPECT_FALSE(page->exportButton()->isVisible());
}

TEST_F(LogsPageTest, GermanTexts) {
    open({{t0, LogType::serviceUp, "NAS", "nas.lan:445", 300}});
    page->applyTexts(*lookupAppLocalizations("de"), "de");
    // Row 0 is the start entry. 300 seconds give "5m 0s": the zero seconds are written out.
    EXPECT_EQ(text(1), "Dienst „NAS“ (nas.lan:445) ist nach 5m 0s wieder ERREICHBAR");
    EXPECT_EQ(page->clearButton()->accessibleName(), "Protokolle löschen");
    EXPECT_EQ(page->exportButton()->accessibleName(), "Als CSV exportieren");
    EXPECT_EQ(page->emptyLabel()->text(), "Keine Protokolleinträge.");
}
