/*
 * Runs the real incidents page against a real engine on virtual time and checks both what the page
 * shows and what the engine keeps. A test seeds the stored history through open(), then changes it
 * either from below, by scripting a probe result and advancing the clock, or from above, through
 * the row menu, the dialog, the keyboard and the buttons. The outcome is read back from the page's
 * two list models and from the engine, so a change made on one side must show up on the other. A
 * scripted probe result has no effect until the clock advances far enough for a check.
 */
#include "export/csv_export.h"
#include "history/confirm_delete_dialog.h"
#include "history/csv_export_button.h"
#include "history/history_list_view.h"
#include "history/history_tab_bar.h"
#include "history/icon_button.h"
#include "history/incident_list_model.h"
#include "history/incident_row_delegate.h"
#include "history/incidents_page.h"
#include "history_engine.h"
#include "l10n/lookup_app_localizations.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include "util/log_entry_text.h"
#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kHour = 3'600'000;
// Ten hours before the engine starts. The seeded incidents begin at most two hours after t0 and
// last at most about an hour, so they all lie in the past.
constexpr qint64 t0 = HistoryEngine::kStartMs - 10 * kHour;

// Every test calls open() once, before any other helper: the pointers below are null until then.
class IncidentsPageTest : public ::testing::Test {
protected:
    // The history is written to the store before the engine loads it, and the page is built on the
    // running engine, so the first rows come from loaded data and not from change signals.
    void open(const QList<Incident>& incidents, const QList<ServiceConfig>& services = {}) {
        history = std::make_unique<HistoryEngine>(incidents, QList<LogEntry>{}, services);
        context = std::make_unique<ScreenContext>(ScreenContext{*history->engine, navigator});
        page = std::make_unique<IncidentsPage>(*context);
        page->applyTexts(*lookupAppLocalizations("en"), "en");
        // Running durations are measured on the virtual clock; with the wall clock the "ongoing"
        // texts would not follow advance().
        page->setClock([this] { return history->clock->nowMs(); });
        page->resize(800, 600);
        // Child widgets report isVisible() only once their window is shown, and row rectangles
        // need a laid-out list, so the page is really shown and its pending events are handled
        // before a test looks at it.
        page->show();
        QCoreApplication::processEvents();
    }
    IncidentListModel& model(IncidentsPage::Tab tab) { return *page->model(tab); }
    // Display texts from the top row down, so that comparing the list checks the order as well.
    QStringList titles(IncidentsPage::Tab tab) {
        QStringList list;
        for (int row = 0; row < model(tab).rowCount(); ++row) {
            list << model(tab).index(row).data().toString();
        }
        return list;
    }
    // Object names instead of the visible texts, which keeps the checks independent of the
    // language. Without a menu the list is empty.
    QStringList menuEntries() {
        QStringList names;
        if (page->actionsMenu()) {
            for (QAction* action : page->actionsMenu()->actions()) {
                names << action->objectName();
            }
        }
        return names;
    }
    // The actions button is an area of the row computed by the delegate, not a widget, so the
    // click goes to the viewport, whose coordinates visualRect() uses. The tab must be the one
    // showing, so tests switch to it first.
    void clickActionsButton(IncidentsPage::Tab tab, int row) {
        HistoryListView* view = page->view(tab);
        const QRect rect = view->visualRect(model(tab).index(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          IncidentRowDelegate::actionsButtonRect(rect).center());
    }
    // Picks a menu entry by its object name. A failing ASSERT here leaves only this helper, not
    // the calling test.
    void trigger(const char* action) {
        ASSERT_TRUE(page->actionsMenu());
        QAction* chosen = page->actionsMenu()->findChild<QAction*>(action);
        ASSERT_TRUE(chosen) << action;
        chosen->trigger();
        // Triggering the action directly bypasses the popup, which would otherwise stay open, so
        // it is closed by hand.
        page->actionsMenu()->close();
        QCoreApplication::processEvents();
    }

    // Members are destroyed from the last to the first: the page goes before the context, and both
    // go before the engine and the navigator they were built from.
    ScreenNavigator navigator;
    std::unique_ptr<HistoryEngine> history;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<IncidentsPage> page;
};

} // namespace

TEST_F(IncidentsPageTest, EmptyHistoryShowsNoButtonsAndBothEmptyMessages) {
    open({});
    EXPECT_FALSE(page->exportButton()->isVisible());
    EXPECT_FALSE(page->clearButton()->isVisible());
    EXPECT_FALSE(page->showsList(IncidentsPage::current));
    EXPECT_EQ(page->emptyLabel(IncidentsPage::current)->text(), "No incidents recorded.");
    EXPECT_EQ(page->emptyLabel(IncidentsPage::archive)->text(), "No archived incidents.");
    // Tab positions match the values of IncidentsPage::Tab, which other tests pass straight to
    // setCurrentIndex().
    EXPECT_EQ(page->tabBar()->tabText(0), "Current");
    EXPECT_EQ(page->tabBar()->tabText(1), "Archive");
    EXPECT_EQ(page->tabBar()->currentIndex(), 0);
}

TEST_F(IncidentsPageTest, RowsNewestFirstWithTheirTitlesAndTimes) {
    // With an empty name the title falls back to the bare target; a named service shows as "name
    // (target)".
    Incident unnamed = HistoryEngine::ended("b", "", t0 + kHour, t0 + kHour + 61'000);
    Incident internet = Incident::internet(t0 + 2 * kHour);
    internet.endMs = t0 + 2 * kHour + 5'000;
    // Stored oldest first, shown in reverse. The archived "c" starts together with "a" but must
    // appear in the archive list only. 3'661'000 ms is 3600 + 60 + 1 seconds, hence "1h 1m 1s"
    // below.
    open({HistoryEngine::ended("a", "Web", t0, t0 + 3'661'000), unnamed, internet,
          HistoryEngine::ended("c", "Old", t0, t0 + 1000, true)});
    EXPECT_EQ(titles(IncidentsPage::current),
              (QStringList{"No Internet access", "host.lan:443", "Web (host.lan:443)"}));
    EXPECT_EQ(titles(IncidentsPage::archive), QStringList{"Old (host.lan:443)"});
    const QModelIndex web = model(IncidentsPage::current).index(2);
    EXPECT_EQ(web.data(IncidentListModel::DurationTextRole).toString(), "Duration: 1h 1m 1s");
    EXPECT_FALSE(web.data(IncidentListModel::StartTextRole).toString().isEmpty());
    EXPECT_TRUE(page->showsList(IncidentsPage::current));
    EXPECT_TRUE(page->exportButton()->isVisible());
    EXPECT_TRUE(page->clearButton()->isVisible());
    EXPECT_EQ(page->clearButton()->toolTip(), "Clear incidents");
    EXPECT_EQ(page->exportButton()->toolTip(), "Export to CSV");
}

TEST_F(IncidentsPageTest, OpenIncidentCountsUpAndRepaintsOnlyItsOwnRow) {
    open({HistoryEngine::ended("a", "Web", t0, t0 + 1000)},
         {HistoryEngine::service("s1", "NAS", 445)});
    // The spies are attached after open(), so the initial fill is not counted.
    QSignalSpy inserted(&model(IncidentsPage::current), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model(IncidentsPage::current), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model(IncidentsPage::current), &QAbstractItemModel::modelReset);

    history->clock->advance(60'000); // checks that change nothing
    EXPECT_EQ(inserted.count() + changed.count() + reset.count(), 0);

    history->fail(445);
    history->clock->advance(60'000);
    // The outage must be established first; otherwise the row checks below would fail for an
    // unrelated reason.
    ASSERT_EQ(history->engine->runtimeFor("s1").status, ServiceStatus::down);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(titles(IncidentsPage::current),
              (QStringList{"NAS (127.0.0.1:445)", "Web (host.lan:443)"}));
    // Only open incidents: the clear button counts ended ones, so here it stays.
    EXPECT_TRUE(page->ongoingTimer()->isActive());

    // A plain index, not a persistent one: it stays usable because no row is inserted or removed
    // from here on.
    const QModelIndex open = model(IncidentsPage::current).index(0);
    const QString before = open.data(IncidentListModel::DurationTextRole).toString();
    EXPECT_TRUE(before.startsWith("ongoing · ")) << before.toStdString();
    changed.clear();
    history->clock->advance(65'000);
    changed.clear(); // the retries of the down service change nothing in the history
    // Called directly so that the test need not wait for the page's timer.
    model(IncidentsPage::current).refreshOngoing();
    // One dataChanged whose first and last index are both row 0: the ended incident in row 1 has a
    // fixed duration and must not be repainted.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_NE(open.data(IncidentListModel::DurationTextRole).toString(), before);
    // The first two comma-separated parts of the accessible text are the title and the duration,
    // so a screen reader gets the same running time as the row shows.
    EXPECT_EQ(open.data(Qt::AccessibleTextRole).toString().section(", ", 0, 1),
              "NAS (127.0.0.1:445), " + open.data(IncidentListModel::DurationTextRole).toString());

    // A hidden page must not go on refreshing, even though the incident is still open.
    page->hide();
    EXPECT_FALSE(page->ongoingTimer()->isActive());
}

// Each tab lists the engine's incidents of its kind newest first after every kind of change, told
// row by row (checked by Qt's model tester), never by a reset.
TEST_F(IncidentsPageTest, BothListsFollowEveryKindOfChangeRowByRow) {
    // Six ended incidents, i0 to i5, starting a second apart. Only i2 is archived, so the current
    // list begins as i5, i4, i3, i1, i0.
    QList<Incident> stored;
    for (int i = 0; i < 6; ++i)
        stored << HistoryEngine::ended("i" + QString::number(i), "Web", t0 + i * 1000,
                                       t0 + i * 1000 + 500, i == 2);
    open(stored,
         {HistoryEngine::service("s1", "NAS", 445), HistoryEngine::service("s2", "DB", 446)});
    const auto ids = [this](IncidentsPage::Tab tab) {
        QStringList list;
        for (int row = 0; row < model(tab).rowCount(); ++row)
            list << model(tab).incidentAt(row).id;
        return list;
    };
    // The expected order, taken from the engine: its list runs oldest first, so it is walked
    // backwards and filtered by the archived flag.
    const auto engineIds = [this](bool archived) {
        QStringList list;
        const QList<Incident>& all = history->engine->incidents();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (it->archived == archived)
                list << it->id;
        }
        return list;
    };
    // Testers and spies see only signals sent after they are attached, so they are set up before
    // the first change.
    QAbstractItemModelTester currentTester(&model(IncidentsPage::current));
    QAbstractItemModelTester archiveTester(&model(IncidentsPage::archive));
    QSignalSpy resets(&model(IncidentsPage::current), &QAbstractItemModel::modelReset);
    QSignalSpy archiveResets(&model(IncidentsPage::archive), &QAbstractItemModel::modelReset);
    // Compares both lists after each step, since archiving and restoring touch the two at once.
    // The reset count covers all the steps so far.
    const auto expectMirrors = [&](const char* step) {
        EXPECT_EQ(ids(IncidentsPage::current), engineIds(false)) << step;
        EXPECT_EQ(ids(IncidentsPage::archive), engineIds(true)) << step;
        EXPECT_EQ(resets.count() + archiveResets.count(), 0) << step;
    };

    // The services fail in separate advances, so their incidents open one after the other: DB
    // lands in row 0 and NAS in row 1, the row checked below when NAS fails and recovers. Six
    // stored plus two new make eight.
    history->fail(445);
    history->clock->advance(60'000);
    history->fail(446);
    history->clock->advance(60'000);
    ASSERT_EQ(history->engine->incidents().size(), 8);
    expectMirrors("two services went down");
    EXPECT_TRUE(model(IncidentsPage::current).incidentAt(1).isOpen());
    history->answer(445);
    history->clock->advance(60'000);
    expectMirrors("one came back");
    EXPECT_FALSE(model(IncidentsPage::current).incidentAt(1).isOpen());
    // i3 leaves row 4 of the current list, below DB, NAS, i5 and i4, and enters the archive above
    // the older i2.
    history->engine->setIncidentArchived("i3", true);
    expectMirrors("archived from the middle");
    // i2 has to go back between i4 and i1, not to the top: a restored incident keeps its place in
    // time.
    history->engine->setIncidentArchived("i2", false);
    expectMirrors("restored into the middle");
    history->engine->deleteIncident("i0");
    history->engine->deleteIncident("i4");
    expectMirrors("deleted at the bottom and in the middle");
    history->engine->clearIncidents(false);
    expectMirrors("cleared");
}

// Clearing removes ended incidents only, so a list holding just an open one has nothing to clear
// but can still be exported.
TEST_F(IncidentsPageTest, OnlyOpenIncidentsOfferNoClearButExport) {
    open({}, {HistoryEngine::service("s1", "NAS", 445)});
    history->fail(445);
    history->clock->advance(60'000);
    ASSERT_EQ(model(IncidentsPage::current).rowCount(), 1);
    EXPECT_TRUE(page->exportButton()->isVisible());
    EXPECT_FALSE(page->clearButton()->isVisible());
    page->tabBar()->setCurrentIndex(IncidentsPage::archive);
    EXPECT_FALSE(page->clearButton()->isVisible());

    // An open incident's menu: acknowledge and delete, no archive entry.
    page->tabBar()->setCurrentIndex(IncidentsPage::current);
    clickActionsButton(IncidentsPage::current, 0);
    EXPECT_EQ(menuEntries(), (QStringList{"acknowledge", "delete"}));
}

TEST_F(IncidentsPageTest, AcknowledgeArchiveRestoreThroughTheMenu) {
    open({HistoryEngine::ended("a", "Web", t0, t0 + 1000)});
    clickActionsButton(IncidentsPage::current, 0);
    EXPECT_EQ(menuEntries(), (QStringList{"acknowledge", "archive", "delete"}));
    trigger("acknowledge");
    EXPECT_TRUE(history->engine->incidents().at(0).acknowledged);
    EXPECT_TRUE(
        model(IncidentsPage::current).index(0).data(IncidentListModel::AcknowledgedRole).toBool());
    EXPECT_TRUE(model(IncidentsPage::current)
                    .index(0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .contains("Acknowledged"));

    clickActionsButton(IncidentsPage::current, 0);
    // Once acknowledged, the incident no longer offers that entry.
    EXPECT_EQ(menuEntries(), (QStringList{"archive", "delete"}));
    trigger("archive");
    // Archiving moves the row from one model to the other, and the emptied tab gives up its list
    // for the empty message.
    EXPECT_EQ(model(IncidentsPage::current).rowCount(), 0);
    EXPECT_EQ(model(IncidentsPage::archive).rowCount(), 1);
    EXPECT_FALSE(page->showsList(IncidentsPage::current));

    page->tabBar()->setCurrentIndex(IncidentsPage::archive);
    clickActionsButton(IncidentsPage::archive, 0);
    EXPECT_EQ(menuEntries(), (QStringList{"restore", "delete"}));
    trigger("restore");
    EXPECT_EQ(model(IncidentsPage::current).rowCount(), 1);
    EXPECT_FALSE(history->engine->incidents().at(0).archived);
}

TEST_F(IncidentsPageTest, DeleteAsksFirstAndOnlyYesDeletes) {
    open({HistoryEngine::ended("a", "Web", t0, t0 + 1000),
          HistoryEngine::ended("b", "Mail", t0 + 2000, t0 + 3000)});
    // The first pass cancels and must leave both rows; the second confirms and deletes row 0, the
    // newer "b", so "a" remains.
    for (const bool confirm : {false, true}) {
        clickActionsButton(IncidentsPage::current, 0);
        trigger("delete");
        // trigger() has already returned while the dialog is open, so asking must not block in a
        // nested event loop, or the test could not press a button.
        ConfirmDeleteDialog* dialog = page->deleteDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Delete incident?");
        EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
        EXPECT_EQ(dialog->confirmButton()->text(), "Delete");
        QTest::mouseClick(confirm ? dialog->confirmButton() : dialog->cancelButton(),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(titles(IncidentsPage::current).size(), confirm ? 1 : 2);
    }
    EXPECT_EQ(history->engine->incidents().size(), 1);
    EXPECT_EQ(history->engine->incidents().at(0).id, "a");
}

TEST_F(IncidentsPageTest, KeyboardOpensTheMenuAndAsksToDelete) {
    open({HistoryEngine::ended("a", "Web", t0, t0 + 1000)});
    HistoryListView* view = page->view(IncidentsPage::current);
    view->setFocus();
    view->setCurrentIndex(model(IncidentsPage::current).index(0));
    // Shift+F10 and the Menu key further down are the two usual keys for a context menu; both act
    // on the current row, which is why focus and current index are set first.
    QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(page->actionsMenu());
    EXPECT_TRUE(page->actionsMenu()->isVisible());
    // No arrow key is sent before Return, so the menu has to open with its first entry already
    // selected.
    QTest::keyClick(page->actionsMenu(), Qt::Key_Return); // the first entry: acknowledge
    QCoreApplication::processEvents();
    EXPECT_TRUE(history->engine->incidents().at(0).acknowledged);

    QTest::keyClick(view, Qt::Key_Menu);
    ASSERT_TRUE(page->actionsMenu());
    page->actionsMenu()->close();

    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_TRUE(page->deleteDialog());
    QTest::keyClick(page->deleteDialog(), Qt::Key_Escape); // dismissed: nothing deleted
    QCoreApplication::processEvents();
    EXPECT_EQ(history->engine->incidents().size(), 1);
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_TRUE(page->deleteDialog());
    QTest::mouseClick(page->deleteDialog()->confirmButton(), Qt::LeftButton);
    // Checked without handling events first: the deletion happens within the click itself.
    EXPECT_TRUE(history->engine->incidents().isEmpty());
}

TEST_F(IncidentsPageTest, ClearFollowsTheTabAndKeepsOpenIncidents) {
    open({HistoryEngine::ended("a", "Web", t0, t0 + 1000),
          HistoryEngine::ended("b", "Old", t0 + 2000, t0 + 3000, true)},
         {HistoryEngine::service("s1", "NAS", 445)});
    history->fail(445);
    history->clock->advance(60'000);
    // The open NAS and the ended Web; the archived "Old" is in the other list.
    ASSERT_EQ(model(IncidentsPage::current).rowCount(), 2);

    page->tabBar()->setCurrentIndex(IncidentsPage::archive);
    EXPECT_TRUE(page->clearButton()->isVisible());
    // Clearing the archive must leave both current rows alone.
    QTest::mouseClick(page->clearButton(), Qt::LeftButton);
    EXPECT_EQ(model(IncidentsPage::archive).rowCount(), 0);
    EXPECT_EQ(model(IncidentsPage::current).rowCount(), 2);
    EXPECT_FALSE(page->clearButton()->isVisible());

    page->tabBar()->setCurrentIndex(IncidentsPage::current); // no engine change
    // The engine sends nothing here, so the button's visibility has to be worked out again from
    // the tab switch alone.
    EXPECT_TRUE(page->clearButton()->isVisible());
    QTest::mouseClick(page->clearButton(), Qt::LeftButton);
    // The ended Web is gone and the open NAS stays, which leaves something to export but nothing
    // to clear.
    EXPECT_EQ(titles(IncidentsPage::current), QStringList{"NAS (127.0.0.1:445)"});
    EXPECT_FALSE(page->clearButton()->isVisible());
    EXPECT_TRUE(page->exportButton()->isVisible());
}

TEST_F(IncidentsPageTest, GermanTexts) {
    open({HistoryEngine::ended("a", "Web", t0, t0 + 61'000)});
    // Texts are applied a second time to a page already filled in English, so tabs, labels and
    // existing rows all have to switch in place.
    page->applyTexts(*lookupAppLocalizations("de"), "de");
    EXPECT_EQ(page->tabBar()->tabText(0), "Aktuell");
    EXPECT_EQ(page->emptyLabel(IncidentsPage::archive)->text(), "Keine archivierten Vorfälle.");
    EXPECT_EQ(model(IncidentsPage::current).index(0).data(IncidentListModel::DurationTextRole),
              "Dauer: 1m 1s");
    EXPECT_EQ(page->clearButton()->accessibleName(), "Vorfälle löschen");
}

// Why the service failed shows on its incident row (the latest reason while it lasts, the first
// once it has ended, also after a restart from the store) and in its log sentence; the CSV files
// keep their columns.
TEST_F(IncidentsPageTest, FailureReasonOnTheRowAndInTheLog) {
    open({}, {HistoryEngine::service("s1", "NAS", 445)});
    history->fail(445, CheckResult::failed(FailureReason::timedOut));
    history->clock->advance(60'000);
    // The index stays usable throughout, as this one incident remains in row 0 while its reason
    // changes and it ends.
    const QModelIndex row = model(IncidentsPage::current).index(0);
    EXPECT_TRUE(row.data(IncidentListModel::DurationTextRole).toString().endsWith(" · timed out"));
    EXPECT_TRUE(row.data(Qt::AccessibleTextRole).toString().contains("timed out"));
    EXPECT_EQ(logEntryText(history->engine->logs().last(), *lookupAppLocalizations("en")),
              "Service \"NAS\" (127.0.0.1:445) is DOWN — Internet connection verified OK (reason: "
              "timed out)");

    // The service stays down but for another reason: the same incident goes on and its row shows
    // the newer reason.
    history->fail(445, CheckResult::failed(FailureReason::refused));
    history->clock->advance(30'000);
    model(IncidentsPage::current).refreshOngoing();
    EXPECT_TRUE(
        row.data(IncidentListModel::DurationTextRole).toString().endsWith(" · connection refused"));
    history->answer(445);
    history->clock->advance(30'000);
    ASSERT_FALSE(history->engine->incidents().at(0).isOpen());
    // With the incident over, the row goes back to the reason that began it, not the last one
    // seen.
    EXPECT_TRUE(row.data(IncidentListModel::DurationTextRole).toString().endsWith(" · timed out"));

    const QStringList incidentsCsv =
        CsvExport::incidentsCsv(history->engine->incidents(), *lookupAppLocalizations("en"))
            .split("\r\n");
    EXPECT_EQ(incidentsCsv.at(1).count(';'), 9);
    EXPECT_FALSE(incidentsCsv.at(1).contains("timed out"));

    // The store keeps it: a new engine on the same file reads it back.
    page.reset();
    // The page was built on this engine, so it has to go first. The old engine is destroyed before
    // the new one is created, so the two never share the store and the clock.
    history->engine.reset();
    history->engine =
        std::make_unique<MonitorEngine>(history->store, history->clock, history->checker);
    history->engine->init();
    EXPECT_EQ(history->engine->incidents().at(0).reason, FailureReason::timedOut);
    const QList<LogEntry>& logs = history->engine->logs();
    // Searched by type because the log also holds other entries, such as the one each start
    // writes.
    const auto down = std::find_if(logs.begin(), logs.end(), [](const LogEntry& entry) {
        return entry.type == LogType::serviceDown;
    });
    ASSERT_NE(down, logs.end());
    EXPECT_EQ(down->reason, FailureReason::timedOut);
}
