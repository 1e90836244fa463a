#pragma once

#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "memory_store.h"
#include "storage/storage.h"
#include <memory>

// An engine for widget tests: a store in memory, virtual time, scripted probes, and reference
// servers on loopback so that nothing could ever leave the machine.
struct UiEngine {
    explicit UiEngine(const QString& localeCode = {}, QList<ServiceConfig> services = {}) {
        AppSettings settings;
        settings.localeCode = localeCode;
        settings.reliableServers = {{QStringLiteral("127.0.0.1"), 9}};
        Storage storage(store);
        storage.saveSettings(settings);
        storage.saveServices(services);
        engine = std::make_unique<MonitorEngine>(store, clock, checker);
        engine->init();
    }

    static ServiceConfig service(const QString& id, const QString& name, bool enabled = true) {
        ServiceConfig config;
        config.id = id;
        config.name = name;
        config.host = QStringLiteral("127.0.0.1");
        config.port = 1;
        config.enabled = enabled;
        return config;
    }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<FakePortChecker> checker = std::make_shared<FakePortChecker>(clock);
    std::unique_ptr<MonitorEngine> engine;
};
