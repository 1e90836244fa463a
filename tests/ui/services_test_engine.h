#pragma once

#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "memory_store.h"
#include "storage/storage.h"
#include <memory>

// An engine for the services page tests whose probes are scripted before it starts: services on
// loopback ports that answer (up, 12 ms), refuse (down: the loopback reference server answers),
// and time in virtual steps.
struct ServicesTestEngine {
    static constexpr int kReferencePort = 9;

    static ServiceConfig service(const QString& id, const QString& name, int port,
                                 int intervalSeconds = 300) {
        ServiceConfig config;
        config.id = id;
        config.name = name;
        config.host = QStringLiteral("127.0.0.1");
        config.port = port;
        config.intervalSeconds = intervalSeconds;
        return config;
    }

    explicit ServicesTestEngine(QList<ServiceConfig> services = {}, AppSettings settings = {}) {
        settings.reliableServers = {{QStringLiteral("127.0.0.1"), kReferencePort}};
        settings.downRetryIntervalSeconds = 3'600;
        Storage storage(store);
        storage.saveSettings(settings);
        storage.saveServices(services);
        checker->setResult(QStringLiteral("127.0.0.1"), kReferencePort, FakePortChecker::ok(1));
    }
    void up(int port, int latencyMs = 12) {
        checker->setResult(QStringLiteral("127.0.0.1"), port, FakePortChecker::ok(latencyMs));
    }
    void down(int port) {
        checker->setResult(QStringLiteral("127.0.0.1"), port, FakePortChecker::refused());
    }
    MonitorEngine& start() {
        engine = std::make_unique<MonitorEngine>(store, clock, checker);
        engine->init();
        clock->runDue(); // the first checks
        return *engine;
    }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<FakePortChecker> checker = std::make_shared<FakePortChecker>(clock);
    std::unique_ptr<MonitorEngine> engine;
};
