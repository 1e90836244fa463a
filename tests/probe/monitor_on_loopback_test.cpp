/*
 * Runs the monitor with real TCP probes against listeners on the loopback address, which stand in
 * for the reference servers. The same closed port is evaluated twice, first with reference servers
 * that answer and then with one that does not, so only their answers decide between down and
 * networkDown. A real clock drives everything, so the helper turns the event loop until a task is
 * done.
 */
#include "clock/clock.h"
#include "loopback_farm.h"
#include "probe/connectivity_monitor.h"
#include "probe/tcp_port_checker.h"
#include "task_result.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

// The monitor over real probes, with "the Internet" made of loopback listeners.
TEST(MonitorOnLoopback, BlamesTheServiceOnlyWhileTheReferenceServersAnswer) {
    LoopbackFarm farm(3);
    ASSERT_TRUE(farm.ok());
    const QString loopback = QStringLiteral("127.0.0.1");
    QList<ReliableServer> answering;
    for (int port : farm.ports())
        answering << ReliableServer{loopback, port};
    // Used both as the service that is down and as the reference server that stays silent.
    const int closed = closedLoopbackPort();
    const QList<ReliableServer> silent{{loopback, closed}};

    auto evaluate = [&](ConnectivityMonitor& monitor, int port, QList<ReliableServer> servers) {
        AppSettings::Args args;
        args.connectTimeoutSeconds = 2;
        args.reliableServers = std::move(servers);
        ServiceConfig config;
        config.host = loopback;
        config.port = port;
        auto result = startTask(monitor.evaluateService(config, AppSettings(args)));
        // Bounds the loop below, so a task that never finishes fails the test after about 30 s
        // instead of hanging it.
        QDeadlineTimer guard(30'000);
        while (!result->done() && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_TRUE(result->done());
        return result->value.value_or(ServiceEvaluation{});
    };

    auto checker = std::make_shared<TcpPortChecker>(systemClock());
    {
        ConnectivityMonitor monitor(systemClock(), checker);
        const ServiceEvaluation up = evaluate(monitor, farm.ports()[0], answering);
        EXPECT_EQ(up.status, ServiceStatus::up);
        EXPECT_TRUE(up.latencyMs.has_value());
        const ServiceEvaluation down = evaluate(monitor, closed, answering);
        EXPECT_EQ(down.status, ServiceStatus::down);
        EXPECT_EQ(down.verdict->state, InternetState::online);
    }
    {
        // A new monitor starts without the online verdict and the answered servers that the first
        // one gathered.
        ConnectivityMonitor monitor(systemClock(), checker);
        const ServiceEvaluation noNet = evaluate(monitor, closed, silent);
        EXPECT_EQ(noNet.status, ServiceStatus::networkDown);
        EXPECT_EQ(noNet.verdict->state, InternetState::offline);
    }
}
