#pragma once

#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include <QTemporaryDir>
#include <memory>

// The engine of the history pages' tests: a real SQLite store in a temporary folder, virtual
// time, scripted probes, and the reference server on loopback (answering), so that a failing
// service goes down the way it does for a user.
struct HistoryEngine {
    static constexpr qint64 kStartMs = 1'700'000'000'000;

    explicit HistoryEngine(const QList<Incident>& incidents = {}, const QList<LogEntry>& logs = {},
                           const QList<ServiceConfig>& services = {}) {
        store = std::make_shared<SqliteKeyValueStore>(dir.filePath(QStringLiteral("vigilo.db")));
        AppSettings settings;
        settings.localeCode = QStringLiteral("en");
        settings.reliableServers = {{QStringLiteral("127.0.0.1"), 9}};
        Storage storage(store);
        storage.saveSettings(settings);
        storage.saveServices(services);
        storage.saveIncidents(incidents);
        storage.saveLogs(logs);
        checker->setResult(QStringLiteral("127.0.0.1"), 9, FakePortChecker::ok());
        checker->setDefaultResult(FakePortChecker::ok());
        engine = std::make_unique<MonitorEngine>(store, clock, checker);
        engine->init();
        clock->advance(0);
    }

    static ServiceConfig service(const QString& id, const QString& name, int port) {
        ServiceConfig config;
        config.id = id;
        config.name = name;
        config.host = QStringLiteral("127.0.0.1");
        config.port = port;
        return config;
    }

    static Incident ended(const QString& id, const QString& name, qint64 startMs, qint64 endMs,
                          bool archived = false) {
        Incident incident;
        incident.id = id;
        incident.serviceId = id + QStringLiteral("-service");
        incident.serviceName = name;
        incident.target = QStringLiteral("host.lan:443");
        incident.startMs = startMs;
        incident.endMs = endMs;
        incident.archived = archived;
        return incident;
    }

    // The service's probes fail from now on; the engine notices at its next check.
    void fail(int port, CheckResult result = FakePortChecker::refused()) {
        checker->setResult(QStringLiteral("127.0.0.1"), port, result);
    }
    void answer(int port) {
        checker->setResult(QStringLiteral("127.0.0.1"), port, FakePortChecker::ok());
    }

    QTemporaryDir dir;
    std::shared_ptr<SqliteKeyValueStore> store;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(kStartMs);
    std::shared_ptr<FakePortChecker> checker = std::make_shared<FakePortChecker>(clock);
    std::unique_ptr<MonitorEngine> engine;
};
