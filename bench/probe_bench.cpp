#include "bare_connect_loop.h"
#include "bench_sections.h"
#include "clock/clock.h"
#include "loopback_farm.h"
#include "probe/tcp_port_checker.h"

// CPU per check of TcpPortChecker against the least a prober can do: a bare loop of
// non-blocking connects over epoll, closed the same way (reset, no TIME_WAIT), with the same
// number in flight, over the same loopback listeners.

namespace {

QCoro::Task<> checkOne(PortChecker& checker, QString host, int port, qint64& done, qint64& ok) {
    const CheckResult result = co_await checker.check(std::move(host), port, 5000);
    ++done;
    ok += result.ok ? 1 : 0;
}

// All services at once, as the engine does at start; returns the successful checks.
qint64 checkerRound(PortChecker& checker, const std::vector<int>& ports) {
    const QString host = QStringLiteral("127.0.0.1");
    qint64 done = 0;
    qint64 ok = 0;
    for (int port : ports)
        checkOne(checker, host, port, done, ok);
    const auto total = static_cast<qint64>(ports.size());
    runEventLoopUntil([&] { return done == total; });
    return ok;
}

} // namespace

void probeBench(const BenchConfig& config) {
    BenchTable table({"services", "rounds", "bare us/check", "checker us/check", "ratio",
                      "notifier us/check", "ratio", "checker ms/round", "failed"});
    for (int services : config.sizesOr({1000, 10000})) {
        LoopbackFarm farm(services, 4096);
        if (!farm.ok()) {
            std::printf("could not open %d listeners (open-files limit?)\n", services);
            continue;
        }
        const std::vector<int>& ports = farm.ports();
        const int rounds = roundsFor(config, services);
        TcpPortChecker checker(systemClock());
        TcpPortChecker notifierChecker(systemClock(), {.socketNotifiers = true});
        const int window = std::min(services, checker.maxInFlight());
        qint64 failed = 0;

        // The three kinds take turns round by round, so a change in the machine's load (other
        // programs) weighs on all of them alike.
        Measurement bare, probe, notifiers;
        auto once = [&](Measurement& total, auto round) {
            total += measure([&] {
                failed += services - round();
                return qint64{services};
            });
        };
        bareConnectRound(ports, window); // warm-up
        checkerRound(checker, ports);
        checkerRound(notifierChecker, ports);
        for (int r = 0; r < rounds; ++r) {
            once(bare, [&] { return bareConnectRound(ports, window); });
            once(probe, [&] { return checkerRound(checker, ports); });
            once(notifiers, [&] { return checkerRound(notifierChecker, ports); });
        }
        table.row({QString::number(services), QString::number(rounds), fixed(bare.cpuUsPerCheck()),
                   fixed(probe.cpuUsPerCheck()),
                   fixed(probe.cpuUsPerCheck() / bare.cpuUsPerCheck(), 2),
                   fixed(notifiers.cpuUsPerCheck()),
                   fixed(notifiers.cpuUsPerCheck() / bare.cpuUsPerCheck(), 2),
                   fixed(probe.wallNs / 1e6 / rounds), QString::number(failed)});
    }
}
