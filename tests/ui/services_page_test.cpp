/*
 * Tests the services page from the user's side: which body and add button it shows, and what
 * clicks, drags, keys and screen readers get from it. Input reaches the widgets mostly as
 * simulated events. The effect is read from the engine's order and alarms, from the
 * editorRequested signal or from the navigator's stack. start() builds the engine, context and
 * page and has to run before the other helpers are used.
 */
#include "l10n/lookup_app_localizations.h"
#include "screen_navigator.h"
#include "service_edit/service_edit_screen.h"
#include "services/service_list_model.h"
#include "services/service_list_view.h"
#include "services/service_row_delegate.h"
#include "services/services_empty_state.h"
#include "services/services_page.h"
#include "services/services_toolbar.h"
#include "services_test_engine.h"
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Svc = ServicesTestEngine;

class ServicesPageTest : public ::testing::Test {
protected:
    void start(QList<ServiceConfig> services, int width = 560) {
        engine = std::make_unique<ServicesTestEngine>(std::move(services));
        // These are the ports that fourServices() uses, so its rows start out online.
        for (int port : {1001, 1002, 1003, 1004}) {
            engine->up(port);
        }
        engine->start();
        context = std::make_unique<ScreenContext>(ScreenContext{*engine->engine, navigator});
        page = std::make_unique<ServicesPage>(*context);
        page->applyTexts(*lookupAppLocalizations("en"), "en");
        page->resize(width, 600);
        page->show();
        QCoreApplication::processEvents();
    }
    // Read from the engine, so a move counts only once it has got past the view.
    QStringList order() const {
        QStringList out;
        for (const ServiceConfig& config : engine->engine->services()) {
            out << config.id;
        }
        return out;
    }
    ServiceListView* list() const { return page->listView(); }
    QRect rowRect(int row) const { return list()->visualRect(page->model()->index(row)); }
    // The handle is not a widget of its own: the delegate works out its place from the row's rect.
    // The point belongs to the row number, not to a service, so after a move it is the handle of
    // whatever stands there now.
    QPoint handleOf(int row) const {
        const QModelIndex index = page->model()->index(row);
        return list()->serviceDelegate()->handleRect(rowRect(row), index).center();
    }
    // Presses at from, moves in steps to to and releases there, with real mouse events.
    void drag(QPoint from, QPoint to) {
        QWidget* viewport = list()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Dividing a QPoint rounds to whole pixels, so four steps can miss the target. For a
        // distance of 6 the step is 2 and the pointer gets to 8; the extra move after the loop
        // puts it right.
        const QPoint step = (to - from) / 4;
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseMove(viewport, from + step * i);
        }
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }

    // The page is destroyed first and the navigator last, so the page never outlives what its
    // context refers to at the end of a test.
    ScreenNavigator navigator;
    std::unique_ptr<ServicesTestEngine> engine;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<ServicesPage> page;
};

QList<ServiceConfig> fourServices() {
    return {Svc::service("a", "A", 1001), Svc::service("b", "B", 1002),
            Svc::service("c", "C", 1003), Svc::service("d", "D", 1004)};
}

} // namespace

TEST_F(ServicesPageTest, EmptyStateWithoutToolbarOrFloatingButton) {
    // One width from each layout: with services, the narrow page would show the floating button
    // and the wide one the toolbar's.
    for (const int width : {560, 900}) {
        start({}, width);
        EXPECT_EQ(page->currentBody(), page->emptyState()) << width;
        EXPECT_FALSE(page->toolbar()->isVisible());
        EXPECT_FALSE(page->floatingAddButton()->isVisible());
        EXPECT_EQ(page->emptyState()->title()->text(), "No services yet");
        QSignalSpy requested(page.get(), &ServicesPage::editorRequested);
        page->emptyState()->addButton()->click();
        ASSERT_EQ(requested.count(), 1);
        EXPECT_EQ(requested.at(0).at(0).toString(), "");
    }
}

TEST_F(ServicesPageTest, AddButtonFloatsOutsideRailModeAndSitsInTheToolbarInIt) {
    start(fourServices(), 560);
    EXPECT_EQ(page->currentBody(), list());
    EXPECT_TRUE(page->floatingAddButton()->isVisible());
    EXPECT_FALSE(page->toolbar()->addButton()->isVisible());
    // The layout switches somewhere between 560 and 800, and a resize of the visible page has to
    // be enough to trigger it.
    page->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->floatingAddButton()->isVisible());
    EXPECT_TRUE(page->toolbar()->addButton()->isVisible());
    // Deleting the last service brings the empty state back.
    for (const char* id : {"a", "b", "c", "d"}) {
        engine->engine->deleteService(id);
    }
    // No events are processed after the deletions, so the page has to follow the engine without
    // waiting for the event loop.
    EXPECT_EQ(page->currentBody(), page->emptyState());
    EXPECT_FALSE(page->toolbar()->isVisible());
}

TEST_F(ServicesPageTest, ClickOpensTheServiceAndEnterToo) {
    start(fourServices());
    QSignalSpy requested(page.get(), &ServicesPage::editorRequested);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowRect(2).center());
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "c");
    // The click made row 2 the current one, so one step down lands on row 3, which is d.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested.at(1).at(0).toString(), "d");
}

TEST_F(ServicesPageTest, RowsAreDraggedByTheirHandleOnly) {
    start(fourServices());
    ASSERT_TRUE(list()->reorderEnabled());
    // Handle of a dragged below c: a takes c's place.
    drag(handleOf(0), QPoint(handleOf(0).x(), rowRect(2).bottom() - 4));
    // a takes index 2, and b and c each move up by one.
    EXPECT_EQ(order(), QStringList({"b", "c", "a", "d"}));
    // d dragged above b (upwards).
    drag(handleOf(3), QPoint(handleOf(3).x(), rowRect(0).top() + 4));
    // The drop hit the upper part of row 0, so d goes to the front and the other three move down.
    EXPECT_EQ(order(), QStringList({"d", "b", "c", "a"}));
    // Dropped on itself, or released outside the list: nothing moves.
    drag(handleOf(1), handleOf(1) + QPoint(0, 6));
    drag(handleOf(1), QPoint(handleOf(1).x(), list()->viewport()->height() + 40));
    EXPECT_EQ(order(), QStringList({"d", "b", "c", "a"}));
    EXPECT_FALSE(list()->dragging());
    // Pressing the row itself and moving does not drag.
    drag(rowRect(0).center() - QPoint(100, 0), rowRect(3).center() - QPoint(100, 0));
    // The press was 100 left of the row's centre, away from the handle.
    EXPECT_EQ(order(), QStringList({"d", "b", "c", "a"}));
}

TEST_F(ServicesPageTest, KeyboardMovesAServiceInManualOrder) {
    start(fourServices());
    list()->setFocus();
    list()->setCurrentIndex(page->model()->index(1));
    // The moved service stays the current one, so repeated keys keep acting on b: Ctrl+Down takes
    // it from row 1 to 2, then two Ctrl+Up take it from 2 to 0.
    QTest::keyClick(list(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(order(), QStringList({"a", "c", "b", "d"}));
    QTest::keyClick(list(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(order(), QStringList({"b", "a", "c", "d"}));
    EXPECT_EQ(list()->currentIndex().data(ServiceListModel::IdRole).toString(), "b");
}

TEST_F(ServicesPageTest, AcknowledgeButtonStopsTheAlarm) {
    start(fourServices());
    engine->down(1002);
    // The engine learns of the closed port only at the next check, so the clock has to pass the
    // interval of five minutes before the alarm can start.
    engine->clock->advance(300'000);
    ASSERT_TRUE(engine->engine->alarmActive("b"));
    const QModelIndex index = page->model()->index(1);
    // The button is an area of the row that exists only while the alarm waits. Its rect is
    // therefore taken before the click; the same call afterwards gives an empty one.
    const QRect button = list()->serviceDelegate()->acknowledgeRect(rowRect(1), index);
    ASSERT_FALSE(button.isEmpty());
    QSignalSpy requested(page.get(), &ServicesPage::editorRequested);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_FALSE(engine->engine->alarmActive("b"));
    EXPECT_TRUE(list()->serviceDelegate()->acknowledgeRect(rowRect(1), index).isEmpty());
    EXPECT_EQ(requested.count(), 0); // the button does not open the service
}

TEST_F(ServicesPageTest, ClickAndAddButtonPushTheEditScreen) {
    start(fourServices());
    navigator.push(new QWidget()); // stands for the home shell at the bottom
    // The checks below compare with this depth, so they hold whatever the stack counted before.
    const int depth = navigator.depth();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowRect(1).center());
    ASSERT_EQ(navigator.depth(), depth + 1);
    auto* editing = qobject_cast<ServiceEditScreen*>(navigator.top());
    ASSERT_NE(editing, nullptr);
    EXPECT_TRUE(editing->isEditing());
    // Nothing was edited, so going back has to leave the screen at once, with no wait in between.
    editing->goBack();
    ASSERT_EQ(navigator.depth(), depth);
    QTest::mouseClick(page->floatingAddButton(), Qt::LeftButton);
    // Adding and editing share one screen class; isEditing() tells them apart.
    auto* adding = qobject_cast<ServiceEditScreen*>(navigator.top());
    ASSERT_NE(adding, nullptr);
    EXPECT_FALSE(adding->isEditing());
}

TEST_F(ServicesPageTest, ScreenReadersReadNameStatusAndLatencyOfARow) {
    start(fourServices());
    // Qt's accessibility cache owns the interfaces, so the test must not delete them.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), "Services");
    QStringList names;
    // The view may report children other than rows, so the row's text is looked for among all
    // names instead of at a fixed index.
    for (int i = 0; i < view->childCount(); ++i) {
        names << view->child(i)->text(QAccessible::Name);
    }
    EXPECT_TRUE(names.contains("A, online, 12 ms")) << names.join(" | ").toStdString();
}
