/*
 * Checks how little the list and the grid repaint, with each test run once per view mode. A
 * PaintRecorder on the viewport gathers the painted region while one service with a short interval
 * is checked. The range of rows the view keeps is compared with a plain search over all rows.
 * Earlier events have to be drained with settle() before a check is recorded, or their paints
 * would count as its own.
 */
#include "l10n/lookup_app_localizations.h"
#include "screen_navigator.h"
#include "services/service_grid_view.h"
#include "services/service_list_model.h"
#include "services/service_list_view.h"
#include "services/services_page.h"
#include "services_test_engine.h"
#include "theme.h"
#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

// A check result repaints its service's row or tile when it is on screen and nothing otherwise;
// the views keep the range of rows on screen between checks, so it has to follow every scroll,
// resize and layout.

namespace {

using Svc = ServicesTestEngine;

// Enough to need scrolling in both views. They take ports 1001 to 1040, which leaves 2000 free for
// the service under test.
constexpr int kServices = 40;
constexpr int kCheckedPort = 2000; // the service under test; the others are never due again
constexpr int kCheckedSeconds = 10;

// Collects what the viewport paints.
class PaintRecorder : public QObject {
public:
    // Qt drops the filter when the recorder is destroyed, so a recorder local to one check counts
    // that check alone.
    explicit PaintRecorder(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // Returning true would swallow the event and keep the view from painting at all.
        return false;
    }
};

class ServicesRepaintTest : public ::testing::TestWithParam<ServiceViewMode> {
protected:
    void SetUp() override {
        applyTheme(*static_cast<QApplication*>(QCoreApplication::instance()), buildTheme(false));
        AppSettings settings;
        settings.serviceViewMode = GetParam();
        // Made without services: the list is written to the engine's store further down, which has
        // to happen before start().
        engine = std::make_unique<ServicesTestEngine>(QList<ServiceConfig>{}, settings);
        QList<ServiceConfig> services;
        for (int i = 0; i < kServices; ++i) {
            services.append(Svc::service(QStringLiteral("s%1").arg(i),
                                         QStringLiteral("Service %1").arg(i), 1001 + i, 3'600));
            engine->up(1001 + i);
        }
        Storage(engine->store).saveServices(services);
        engine->up(kCheckedPort);
        context = std::make_unique<ScreenContext>(ScreenContext{engine->start(), navigator});
        page = std::make_unique<ServicesPage>(*context);
        page->applyTexts(*lookupAppLocalizations("en"), "en");
        page->resize(800, 600);
        page->show();
        QCoreApplication::processEvents();
    }

    // Both branches of the conditional need one type, so the grid is cast to the base class it
    // shares with the list.
    ServiceItemView* view() const {
        return GetParam() == ServiceViewMode::grid ? static_cast<ServiceItemView*>(page->gridView())
                                                   : page->listView();
    }
    // The rows on screen, found item by item.
    std::pair<int, int> rowsOnScreenOneByOne() const {
        // With nothing on screen the result is {0, -1}, a first row behind the last, which the
        // test's ASSERT_LE turns into a failure.
        int first = 0;
        int last = -1;
        bool found = false;
        for (int row = 0; row < page->model()->rowCount(); ++row) {
            // Asks for the rect of every row and makes no use of the view's kept range, so the two
            // results are independent.
            if (view()
                    ->visualRect(page->model()->index(row))
                    .intersects(view()->viewport()->rect())) {
                first = found ? first : row;
                last = row;
                found = true;
            }
        }
        return {first, last};
    }
    // Lets the views finish laying out and painting what came before.
    static void settle() {
        // Handling one event can post another, such as a layout that then asks for an update, so a
        // single round may not be enough.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // One check of the service under test, which answers in latencyMs; what the view painted.
    QRegion paintedByACheck(int latencyMs, int* paints = nullptr) {
        // Installed before the clock moves, so no paint set off by the check is missed.
        PaintRecorder recorder(view()->viewport());
        engine->up(kCheckedPort, latencyMs);
        engine->clock->advance(kCheckedSeconds * 1'000);
        settle();
        if (paints) {
            *paints = recorder.paints;
        }
        return recorder.painted;
    }
    // Read from the model, it proves that the check arrived even where no painting is expected.
    QString latencyShownLast() const {
        const QModelIndex last = page->model()->index(page->model()->rowCount() - 1);
        return last.data(ServiceListModel::LatencyTextRole).toString();
    }

    ScreenNavigator navigator;
    std::unique_ptr<ServicesTestEngine> engine;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<ServicesPage> page;
};

} // namespace

TEST_P(ServicesRepaintTest, RowsOnScreenFollowScrollingResizingAndLayout) {
    ASSERT_EQ(page->currentBody(), view());
    QScrollBar* bar = view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the services must not all fit";
    const auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto expected = rowsOnScreenOneByOne();
        ASSERT_LE(expected.first, expected.second);
        EXPECT_EQ(view()->rowsOnScreen(), expected);
    };
    expectSame("shown");
    bar->setValue(bar->maximum() / 2);
    // No events are processed since the scroll, so the range has to be right as soon as the bar
    // has moved.
    expectSame("scrolled to the middle");
    bar->setValue(bar->maximum());
    expectSame("scrolled to the end");
    page->resize(1300, 400);
    QCoreApplication::processEvents();
    expectSame("wider and lower");
    AppSettings settings = engine->engine->settings();
    settings.serviceIconSize = ServiceIconSize::small;
    engine->engine->updateSettings(settings);
    QCoreApplication::processEvents();
    expectSame("smaller tiles");
    engine->engine->deleteService(QStringLiteral("s0"));
    QCoreApplication::processEvents();
    expectSame("one service fewer");
    page->hide();
    // The size changes while the page is hidden, so a range kept from before must not survive the
    // next show.
    page->resize(500, 900);
    page->show();
    QCoreApplication::processEvents();
    expectSame("hidden, resized and shown again");
}

TEST_P(ServicesRepaintTest, ACheckRepaintsItsItemOnScreenOnly) {
    // The service under test goes last: far below the rows on screen.
    engine->engine->addService(Svc::service("checked", "Checked", kCheckedPort, kCheckedSeconds));
    settle();
    const int last = page->model()->rowCount() - 1;
    const QRect screen = view()->viewport()->rect();
    ASSERT_FALSE(view()->visualRect(page->model()->index(last)).intersects(screen));

    // The three checks answer in 20, 30 and 40 ms, so the row's text changes each time and a
    // missing paint cannot be put down to equal data.
    EXPECT_TRUE(paintedByACheck(20).isEmpty()) << "off screen";
    EXPECT_EQ(latencyShownLast(), "20 ms");

    QScrollBar* bar = view()->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
    // Cut to the viewport, because parts of the item outside it are not painted.
    const QRect item = view()->visualRect(page->model()->index(last)).intersected(screen);
    ASSERT_FALSE(item.isEmpty());
    const QRegion painted = paintedByACheck(30);
    EXPECT_TRUE(painted.contains(item)) << "on screen after scrolling";
    EXPECT_FALSE(painted.intersects(view()->visualRect(page->model()->index(last - 1))))
        << "its neighbour stays";

    page->hide();
    // -1 is no possible count, so the 0 expected below can only come from the recorder.
    int paints = -1;
    paintedByACheck(40, &paints);
    EXPECT_EQ(paints, 0) << "hidden";
    EXPECT_EQ(latencyShownLast(), "40 ms");
}

INSTANTIATE_TEST_SUITE_P(ListAndGrid, ServicesRepaintTest,
                         ::testing::Values(ServiceViewMode::list, ServiceViewMode::grid),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names; they become the endings /List and /Grid.
                             return std::string(info.param == ServiceViewMode::grid ? "Grid"
                                                                                    : "List");
                         });
