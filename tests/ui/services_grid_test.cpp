/*
 * Tests the services grid at two levels. The layout tests call its static sizing and auto-scroll
 * functions with plain numbers. The fixture tests build an engine and a ServicesPage in grid view,
 * then send simulated mouse events to the grid's viewport. A finished drag ends up in the engine,
 * so its result is read back from the engine's service list. start() has to run first in each
 * fixture test, as the engine, context and page do not exist before it.
 */
#include "l10n/lookup_app_localizations.h"
#include "screen_navigator.h"
#include "services/service_grid_view.h"
#include "services/service_list_model.h"
#include "services/services_page.h"
#include "services_test_engine.h"
#include "theme.h"
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Svc = ServicesTestEngine;
using Grid = ServiceGridView;

class ServicesGridTest : public ::testing::Test {
protected:
    // Ids run a, b, c and so on, so an expected order reads as letters: start(4) gives a, b, c, d.
    // Width and height are those of the page, not of the grid.
    void start(int count, int width = 800, int height = 600) {
        QList<ServiceConfig> services;
        for (int i = 0; i < count; ++i) {
            services.append(Svc::service(QString(QChar('a' + i)),
                                         QStringLiteral("Service %1").arg(i), 1001 + i));
        }
        // The program's theme: its scroll bar (8 wide) fits into the grid's right padding.
        applyTheme(*static_cast<QApplication*>(QCoreApplication::instance()), buildTheme(false));
        AppSettings settings;
        settings.serviceViewMode = ServiceViewMode::grid;
        engine = std::make_unique<ServicesTestEngine>(services, settings);
        // The engine is started before the page is built, and the context holds what start() hands
        // back.
        context = std::make_unique<ScreenContext>(ScreenContext{engine->start(), navigator});
        page = std::make_unique<ServicesPage>(*context);
        page->applyTexts(*lookupAppLocalizations("en"), "en");
        page->resize(width, height);
        page->show();
        QCoreApplication::processEvents();
    }
    Grid* grid() const { return page->gridView(); }
    // Reads the engine's stored order, which can differ from the order on screen once a sort mode
    // is set.
    QStringList order() const {
        QStringList out;
        for (const ServiceConfig& config : engine->engine->services()) {
            out << config.id;
        }
        return out;
    }
    QPoint centerOf(int row) const { return grid()->tileRect(page->model()->index(row)).center(); }
    void press(QPoint at) { QTest::mousePress(grid()->viewport(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(grid()->viewport(), at); }
    void release(QPoint at) { QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, at); }
    void drag(QPoint from, QPoint to) {
        press(from);
        // A small first move turns the press into a drag at the tile itself, before the pointer
        // jumps to the target.
        moveTo(from + QPoint(10, 10));
        moveTo(to);
        release(to);
    }

    // Members are destroyed from last to first, so the page goes before the context, engine and
    // navigator it works with.
    ScreenNavigator navigator;
    std::unique_ptr<ServicesTestEngine> engine;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<ServicesPage> page;
};

} // namespace

TEST(ServicesGridLayout, ColumnsFromTheAvailableWidth) {
    struct Case {
        double available;
        ServiceIconSize size;
        int columns;
        int cellWidth;
    };
    // The widths work out with 12 between cells: 528 in three columns gives (528 - 2 * 12) / 3 =
    // 168, in two (528 - 12) / 2 = 258, and 1200 in six (1200 - 5 * 12) / 6 = 190. Even a width of
    // 0 gives one column, with a cell 1 wide.
    const Case cases[] = {
        {528, ServiceIconSize::medium, 3, 168}, {528, ServiceIconSize::large, 2, 258},
        {528, ServiceIconSize::small, 3, 168},  {100, ServiceIconSize::medium, 1, 100},
        {1200, ServiceIconSize::small, 6, 190}, {0, ServiceIconSize::medium, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Grid::columnsFor(c.available, c.size), c.columns) << c.available;
        EXPECT_EQ(Grid::cellWidthFor(c.available, c.size), c.cellWidth) << c.available;
    }
    EXPECT_EQ(Grid::metricsFor(ServiceIconSize::small).height, 178);
    EXPECT_EQ(Grid::metricsFor(ServiceIconSize::large).markSize, 72);
}

TEST(ServicesGridLayout, AutoScrollSpeedInTheEdgeZones) {
    // The speed falls evenly over 72 from either edge and is negative towards the top: at 36 it is
    // 18 * (72 - 36) / 72 = 9. Beyond the edge it keeps growing, so -36 gives 18 * 108 / 72 = 27.
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(0, 500), -18);
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(36, 500), -9);
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(-36, 500), -27);
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(72, 500), 0);
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(250, 500), 0);
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(464, 500), 9);
    EXPECT_DOUBLE_EQ(Grid::autoScrollVelocityFor(500, 500), 18);
}

TEST_F(ServicesGridTest, CellsFollowTheWidthAndTheIconSize) {
    start(4, 560);
    EXPECT_EQ(page->currentBody(), grid());
    // A 560-wide page: 528 for the cells.
    EXPECT_EQ(grid()->columns(), 3);
    EXPECT_EQ(grid()->cellSize(), QSize(168, 198));
    const QRect first = grid()->tileRect(page->model()->index(0));
    const QRect second = grid()->tileRect(page->model()->index(1));
    // right() is the last pixel inside the rect, hence the - 1. In grid coordinates the first tile
    // covers 16 to 183 and the second starts at 196, which leaves 12.
    EXPECT_EQ(second.left() - first.right() - 1, Grid::kGap);
    EXPECT_EQ(second.top(), first.top());
    EXPECT_EQ(grid()->tileRect(page->model()->index(2)).top(), first.top()); // three on a line
    EXPECT_EQ(grid()->viewport()->mapTo(grid(), first.topLeft()), QPoint(16, 16));
    EXPECT_EQ(grid()->tileRect(page->model()->index(3)).top() - first.bottom() - 1, Grid::kGap);
    AppSettings settings = engine->engine->settings();
    settings.serviceIconSize = ServiceIconSize::large;
    engine->engine->updateSettings(settings);
    EXPECT_EQ(grid()->cellSize(), QSize(258, 228));
    EXPECT_EQ(grid()->columns(), 2);
    // first still holds the medium tile's rect, which ends at 213 in grid coordinates; the large
    // third tile starts at 16 + 228 + 12 = 256.
    const QRect third = grid()->tileRect(page->model()->index(2));
    EXPECT_GT(third.top(), first.bottom()); // wrapped onto the second line
}

TEST_F(ServicesGridTest, DraggingATileOntoAnotherTakesItsPlace) {
    start(4, 1200);
    // The dragged tile takes the target's index and the tiles between close up. The second drag
    // looks up its centres in the new order, where row 3 is d.
    drag(centerOf(0), centerOf(2));
    EXPECT_EQ(order(), QStringList({"b", "c", "a", "d"}));
    drag(centerOf(3), centerOf(1));
    EXPECT_EQ(order(), QStringList({"b", "d", "c", "a"}));
    EXPECT_FALSE(grid()->dragging());
}

TEST_F(ServicesGridTest, NoDropOnItselfNorOutsideAndNoHighlight) {
    start(4, 1200);
    press(centerOf(1));
    moveTo(centerOf(1) + QPoint(12, 12));
    EXPECT_TRUE(grid()->dragging());
    EXPECT_EQ(grid()->targetRow(), -1); // over itself: not highlighted
    moveTo(centerOf(2));
    EXPECT_EQ(grid()->targetRow(), 2);
    moveTo(centerOf(1));
    EXPECT_EQ(grid()->targetRow(), -1);
    release(centerOf(1));
    EXPECT_EQ(order(), QStringList({"a", "b", "c", "d"}));
    // Released on empty space in the grid, then outside it.
    drag(centerOf(0), QPoint(grid()->viewport()->width() - 4, grid()->viewport()->height() - 4));
    drag(centerOf(0), QPoint(centerOf(0).x(), grid()->viewport()->height() + 60));
    EXPECT_EQ(order(), QStringList({"a", "b", "c", "d"}));
    EXPECT_FALSE(grid()->dragging());
    // The last release was below the viewport, past the bottom edge zone, so scrolling must not
    // outlive the drag.
    EXPECT_FALSE(grid()->autoScrolling());
}

TEST_F(ServicesGridTest, OneTileOrSortedOrderCannotBeDragged) {
    start(1, 1200);
    EXPECT_FALSE(grid()->reorderEnabled());
    engine->engine->addService(Svc::service("z", "Zulu", 1100));
    EXPECT_TRUE(grid()->reorderEnabled());
    AppSettings settings = engine->engine->settings();
    settings.serviceSortMode = ServiceSortMode::name;
    engine->engine->updateSettings(settings);
    EXPECT_FALSE(grid()->reorderEnabled());
    // The spy is in place before the drag, so a count of 1 after the click also shows that the
    // refused drag opened nothing.
    QSignalSpy requested(page.get(), &ServicesPage::editorRequested);
    drag(centerOf(0), centerOf(1));
    EXPECT_FALSE(grid()->dragging());
    EXPECT_EQ(order(), QStringList({"a", "z"}));
    // A press without movement is a tap: it opens the service.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centerOf(1));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "z");
}

TEST_F(ServicesGridTest, HoldingNearTheBottomEdgeScrollsToTheEnd) {
    start(20, 800, 500);
    QScrollBar* bar = grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    press(centerOf(0));
    const QPoint nearBottom(centerOf(0).x(), grid()->viewport()->height() - 10);
    moveTo(centerOf(0) + QPoint(10, 10));
    moveTo(nearBottom);
    ASSERT_TRUE(grid()->autoScrolling());
    EXPECT_GT(grid()->autoScrollVelocity(), 0);
    // The timer's ticks, stepped by hand: the pointer rests, the grid keeps scrolling.
    int ticks = 0;
    // No events are processed in the loop, so only the calls by hand scroll. The cap of 1000 turns
    // a bar that never reaches its end into a failure instead of a hang.
    while (bar->value() < bar->maximum() && ticks < 1000) {
        grid()->autoScrollTick();
        ++ticks;
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    const int atEnd = bar->value();
    grid()->autoScrollTick(); // at the end a tick changes nothing
    EXPECT_EQ(bar->value(), atEnd);
    // The middle lies outside both edge zones, so scrolling stops although the button is still
    // down.
    moveTo(QPoint(nearBottom.x(), grid()->viewport()->height() / 2));
    EXPECT_FALSE(grid()->autoScrolling());
    release(QPoint(nearBottom.x(), grid()->viewport()->height() / 2));
    EXPECT_FALSE(grid()->dragging());
}
