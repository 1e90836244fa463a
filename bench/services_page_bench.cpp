#include "bench_sections.h"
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
// result, one change of the sort order and one reorder, each applied to the model and painted
// by the view before the clock stops. A check result must cost the same at any list size.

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

// Wall time of work plus the painting it causes, in microseconds per repetition.
double timed(int repetitions, const std::function<void(int)>& work) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repetitions; ++i) {
        work(i);
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e3 / repetitions;
}

} // namespace

void servicesPageBench(const BenchConfig& config) {
    BenchTable table({"services", "open ms", "check result us", "sort change ms", "reorder ms"});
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

        // A check result of a service in view: its runtime changes, the engine says so.
        const QList<ServiceConfig> ordered = engine->orderedServices();
        const double checkUs = timed(2'000, [&](int i) {
            const QString id = ordered[i % 10].id;
            emit engine->serviceRuntimeChanged(id, i % 10);
        });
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
        table.row({QString::number(services), fixed(openMs), fixed(checkUs), fixed(sortMs),
                   fixed(reorderMs)});
    }
    std::printf("services page: wall time on the GUI thread, painting included; a check result "
                "is one service's runtime change.\n");
}
