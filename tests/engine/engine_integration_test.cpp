// The engine with real parts: a SQLite store in a temporary folder, real TCP probes on loopback
// listeners that the test opens and closes, and reference servers that are loopback listeners
// too, so "the Internet" can be switched off by closing them. Real time, bounded by deadlines.

#include "clock/clock.h"
#include "engine/monitor_engine.h"
#include "notify/engine_notifications.h"
#include "notify/notification_service.h"
#include "probe/tcp_port_checker.h"
#include "recording_notification_backend.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A loopback listener that accepts and drops every connection.
class Listener {
public:
    explicit Listener(quint16 port = 0) { open(port); }
    bool open(quint16 port) {
        server_ = std::make_unique<QTcpServer>();
        QObject::connect(server_.get(), &QTcpServer::newConnection, [s = server_.get()] {
            while (QTcpSocket* socket = s->nextPendingConnection()) {
                socket->abort();
                socket->deleteLater();
            }
        });
        return server_->listen(QHostAddress::LocalHost, port);
    }
    void close() { server_.reset(); }
    quint16 port() const { return port_ ? port_ : (port_ = server_->serverPort()); }

private:
    std::unique_ptr<QTcpServer> server_;
    mutable quint16 port_ = 0;
};

// The real checker. Only the interface listing is relaxed: on a machine whose only interface is
// loopback the verdict would be "offline" without probing, and the test needs the probes.
class LoopbackChecker : public PortChecker {
public:
    explicit LoopbackChecker(std::shared_ptr<Clock> clock) : real_(std::move(clock)) {}
    QCoro::Task<CheckResult> check(QString host, int port, qint64 timeoutMs) override {
        return real_.check(std::move(host), port, timeoutMs);
    }
    QCoro::Task<std::optional<bool>> hasNetworkInterface() override {
        co_return std::optional<bool>(); // unknown: the reference servers decide
    }

private:
    TcpPortChecker real_;
};

// Runs the event loop until done() or the deadline, blocking between events rather than
// spinning (processEvents with a time limit never blocks).
bool waitUntil(const std::function<bool()>& done, qint64 deadlineMs) {
    QTimer wake; // lets the deadline be seen when nothing else happens
    wake.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > deadlineMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int count(const QList<LogEntry>& log, LogType type) {
    int n = 0;
    for (const LogEntry& e : log)
        n += e.type == type;
    return n;
}

} // namespace

TEST(EngineIntegration, RealServiceGoesDownAndComesBackAndALostInternetBlamesNobody) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto store = std::make_shared<SqliteKeyValueStore>(dir.filePath("vigilo.db"));
    Storage storage(store);
    auto notes = std::make_shared<RecordingNotificationBackend>();
    NotificationService notifier(notes);

    Listener service, refA, refB;
    const quint16 servicePort = service.port();
    AppSettings settings;
    settings.reliableServers = {ReliableServer{"127.0.0.1", refA.port()},
                                ReliableServer{"127.0.0.1", refB.port()}};
    settings.downRetryIntervalSeconds = 1;
    settings.connectTimeoutSeconds = 1;
    storage.saveSettings(settings);
    ServiceConfig config;
    config.id = "svc";
    config.name = "Loopback";
    config.host = "127.0.0.1";
    config.port = servicePort;
    config.intervalSeconds = 1;
    storage.saveServices({config});

    auto clock = systemClock();
    auto engine =
        std::make_unique<MonitorEngine>(store, clock, std::make_shared<LoopbackChecker>(clock));
    showEngineNotifications(*engine, notifier);
    auto statusIs = [&](ServiceStatus s) {
        return [&engine, s] {
            const ServiceRuntime* r = engine->findRuntime("svc");
            return r && r->status == s && !engine->checkInFlight("svc");
        };
    };
    engine->init();
    ASSERT_TRUE(waitUntil(statusIs(ServiceStatus::up), 10'000));
    EXPECT_TRUE(engine->findRuntime("svc")->latencyMs.has_value());

    // Up -> down after the retry: one incident, one serviceDown entry, one notification.
    service.close();
    ASSERT_TRUE(waitUntil(statusIs(ServiceStatus::down), 10'000));
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(count(engine->logs(), LogType::serviceDown), 1);
    ASSERT_EQ(notes->shownFor("svc").size(), 1);
    EXPECT_EQ(notes->shownFor("svc")[0].title, "⚠️ Loopback is down");
    EXPECT_EQ(Storage(store).loadIncidents().size(), 1);

    // Back up.
    ASSERT_TRUE(service.open(servicePort));
    ASSERT_TRUE(waitUntil(statusIs(ServiceStatus::up), 10'000));
    EXPECT_FALSE(engine->incidents()[0].isOpen());
    EXPECT_EQ(count(engine->logs(), LogType::serviceUp), 1);
    EXPECT_EQ(notes->shownFor("svc").size(), 2);

    // The reference servers go away, then the service: networkDown, no incident.
    refA.close();
    refB.close();
    service.close();
    ASSERT_TRUE(waitUntil(statusIs(ServiceStatus::networkDown), 10'000));
    EXPECT_EQ(engine->incidents().size(), 1);
    EXPECT_EQ(count(engine->logs(), LogType::networkDown), 1);
    EXPECT_EQ(engine->internetRuntime().status, InternetStatus::offline);
    EXPECT_EQ(notes->shownFor("svc").size(), 2);

    engine->flush();
    EXPECT_EQ(Storage(store).loadStatuses()["svc"].status, ServiceStatus::networkDown);
    EXPECT_FALSE(engine->lastStoreError().has_value());
    engine.reset();
}
