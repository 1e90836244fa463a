#include "bench_sections.h"
#include "bench_util.h"
#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "l10n/lookup_app_localizations.h"
#include "memory_store.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include "services/services_page.h"
#include "storage/storage.h"
#include <QApplication>
#include <QElapsedTimer>

// What the services page costs the GUI thread with many services: opening it, one check
// result (of a service on screen, of one off screen, and while another page is shown), one
// change of the sort order and one reorder, each applied to the model and painted by the view
// before the clock stops. A check result must cost the same at any list size.

namespace {

std::unique_ptr<MonitorEngine> engineWith(int services, std::shared_ptr<MemoryStore> store,
                                          std::shared_ptr<VirtualClock> clock) {
    AppSettings settings;
    settings.reliableServers = {{QStringLiteral("127.0.0.1"), 9}};
    QList<ServiceConfig> list;
    for (int i = 0; i < services; ++i) {
        ServiceConfig service;
        service.id = QStringLiteral("s%1").arg(i);
        service.name = QStringLiteral("Service %1").arg(services - i, 5, 10, QLatin1Char('0'));
        service.host = QStringLiteral("127.0.0.1");
        service.port = 1 + i % 60'000;
        service.enabled = false; // nothing checks on its own: the bench sends the results
        list.append(service);
    }
    Storage storage(store);
    storage.saveSettings(settings);
    storage.saveServices(list);
    auto engine =
        std::make_unique<MonitorEngine>(store, clock, std::make_shared<FakePortChecker>(clock));
    engine->init();
    return engine;
}

// CPU time of work plus the painting it causes, in microseconds per repetition (CPU rather than
// wall time: the machine may be shared).
double timed(int repetitions, const std::function<void(int)>& work) {
    const qint64 before = processCpuNs();
    for (int i = 0; i < repetitions; ++i) {
        work(i);
        QCoreApplication::processEvents();
    }
    return double(processCpuNs() - before) / 1e3 / repetitions;
}

} // namespace

void servicesPageBench(const BenchConfig& config) {
    BenchTable table({"services", "open ms", "check on screen us", "off screen us", "hidden us",
                      "sort change ms", "reorder ms"});
    for (int services : config.sizesOr({100, 1000, 10'000})) {
        auto store = std::make_shared<MemoryStore>();
        auto clock = std::make_shared<VirtualClock>();
        std::unique_ptr<MonitorEngine> engine = engineWith(services, store, clock);
        ScreenNavigator navigator;
        ScreenContext context{*engine, navigator};
        navigator.resize(1200, 800);

        QElapsedTimer opening;
        opening.start();
        auto* page = new ServicesPage(context);
        page->applyTexts(*lookupAppLocalizations(QStringLiteral("en")), QStringLiteral("en"));
        navigator.addWidget(page);
        navigator.show();
        QCoreApplication::processEvents();
        const double openMs = opening.nsecsElapsed() / 1e6;

        // A check result: the service's runtime changes, the engine says so. The first rows are
        // on screen, the last ones are not (with 100 services and more).
        const QList<ServiceConfig> ordered = engine->orderedServices();
        const auto checkOf = [&](int row) {
            const QString id = ordered[row].id;
            int position = 0;
            while (engine->services()[position].id != id) {
                ++position;
            }
            return
                [&engine, id, position](int) { emit engine->serviceRuntimeChanged(id, position); };
        };
        const double checkUs = timed(2'000, checkOf(1));
        const double offScreenUs = timed(2'000, checkOf(services - 2));
        page->hide();
        const double hiddenUs = timed(2'000, checkOf(1));
        page->show();
        QCoreApplication::processEvents();
        const double sortMs =
            timed(10,
                  [&](int i) {
                      AppSettings settings = engine->settings();
                      settings.serviceSortMode = ServiceSortMode::name;
                      settings.serviceSortDirection =
                          i % 2 ? SortDirection::ascending : SortDirection::descending;
                      engine->updateSettings(settings);
                  }) /
            1e3;
        AppSettings manual = engine->settings();
        manual.serviceSortMode = ServiceSortMode::manual;
        engine->updateSettings(manual);
        QCoreApplication::processEvents();
        const double reorderMs =
            timed(10,
                  [&](int i) {
                      engine->reorderService(i % 2 ? services - 1 : 0, i % 2 ? 0 : services - 1);
                  }) /
            1e3;
        table.row({QString::number(services), fixed(openMs), fixed(checkUs), fixed(offScreenUs),
                   fixed(hiddenUs), fixed(sortMs), fixed(reorderMs)});
    }
    std::printf("services page: CPU time of the GUI thread, painting included (\"open\": wall "
                "time); a check result is one service's runtime change, of a service on screen, "
                "off screen, and while the page is hidden.\n");
}
