/*
 * Prepares a store file with generated services, runs a monitor engine over it with or without the
 * window around it, and counts services by status. A store is filled completely before an engine
 * gets it, because the engine is initialised inside the BenchProgram constructor.
 */
#include "bench_program.h"

#include "engine/monitor_engine.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include "vigilo_app.h"
#include <QMainWindow>

std::shared_ptr<KeyValueStore> benchStore(const QString& path, const std::vector<int>& ports,
                                          int referencePort, int intervalSeconds) {
    auto store = std::make_shared<SqliteKeyValueStore>(path);
    Storage storage(store);
    AppSettings settings;
    settings.reliableServers = {ReliableServer{QStringLiteral("127.0.0.1"), referencePort}};
    storage.saveSettings(settings);
    QList<ServiceConfig> list;
    list.reserve(static_cast<qsizetype>(ports.size()));
    for (size_t i = 0; i < ports.size(); ++i) {
        ServiceConfig c;
        // The id comes from the index, not the port, so services stay distinct even if a port is
        // repeated.
        c.id = QStringLiteral("bench-%1").arg(i);
        c.name = QStringLiteral("Service %1").arg(i);
        c.host = QStringLiteral("127.0.0.1");
        c.port = ports[i];
        c.intervalSeconds = intervalSeconds;
        list.append(c);
    }
    storage.saveServices(list);
    return store;
}

BenchProgram::BenchProgram(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                           std::shared_ptr<TcpPortChecker> checker, bool withRoot)
    : engine_(
          std::make_unique<MonitorEngine>(std::move(store), std::move(clock), std::move(checker))) {
    // In the order the desktop program starts them: notification listeners, the engine, the
    // root, the window shown.
    if (withRoot) {
        // Connected before init() so that a request emitted during start-up is counted as well.
        QObject::connect(engine_.get(), &MonitorEngine::notificationRequested,
                         [this] { ++notifications_; });
        QObject::connect(engine_.get(), &MonitorEngine::notificationWithdrawn,
                         [this] { ++notifications_; });
    }
    engine_->init();
    if (withRoot) {
        window_ = std::make_unique<QMainWindow>();
        new VigiloApp(*engine_, *window_); // a child of the window
        window_->show();
    }
}

BenchProgram::~BenchProgram() {
    // VigiloApp was given a reference to the engine, so the window that owns it has to go first.
    // Resetting both here also ends the connections that capture this while notifications_ still
    // exists.
    window_.reset(); // the root before the engine it watches
    engine_.reset();
}

int servicesIn(const MonitorEngine& engine, ServiceStatus status) {
    int n = 0;
    // Walks the runtimes, so a service without a runtime entry is not counted under any status.
    for (auto it = engine.runtimes().cbegin(); it != engine.runtimes().cend(); ++it)
        n += engine.settledStatus(it.key()) == status ? 1 : 0;
    return n;
}
