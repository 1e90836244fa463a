#include "bench_program.h"
#include "bench_sections.h"
#include "clock/clock.h"
#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "loopback_farm.h"
#include <QElapsedTimer>
#include <QTemporaryDir>

// A switch dies: N services that were up stop answering at once (their listeners go), while the
// reference server keeps answering, so each goes down after its retry. The whole program (engine,
// application root with its window, notification listeners) runs on virtual time, so all N
// checks are due at the same moment, the worst case; the probes use real sockets. Reported: the
// longest time the event loop did not turn, from the moment the checks are due until every
// service is down and the store writes that follow have happened.

void stallBench(const BenchConfig& config) {
    BenchTable table({"services", "longest stall ms", "to all down ms", "CPU ms", "CPU us/down",
                      "notifications", "down"});
    for (int services : config.sizesOr({1000, 5000})) {
        LoopbackFarm reference(1);
        auto farm = std::make_unique<LoopbackFarm>(services, 4096);
        if (!reference.ok() || !farm->ok()) {
            std::printf("could not open %d listeners (open-files limit?)\n", services);
            continue;
        }
        QTemporaryDir dir;
        auto store = benchStore(dir.filePath(QStringLiteral("stall.db")), farm->ports(),
                                reference.ports()[0]);
        auto clock = std::make_shared<VirtualClock>();
        auto tcp = std::make_shared<TcpPortChecker>(systemClock());
        BenchProgram program(store, clock, tcp, true);
        clock->runDue();
        waitFor([&] { return tcp->checksDone() >= quint64(services); }, clock.get());
        clock->advance(5'000); // the start's writes
        farm.reset();          // the listeners are gone: every connect is refused

        StallMeter meter;
        waitFor([] { return false; }, nullptr, 50); // the meter's first turns
        meter.reset();
        QElapsedTimer elapsed;
        QElapsedTimer sinceScan;
        int down = 0;
        const Measurement run = measure([&] {
            elapsed.start();
            sinceScan.start();
            // What falls due meanwhile (the checks) runs on the loop's turns, as it would on the
            // program's clock.
            clock->skip(30'000);
            // A scan of every runtime costs little, but not after every event.
            waitFor(
                [&] {
                    if (sinceScan.elapsed() < 5)
                        return false;
                    sinceScan.start();
                    down = servicesIn(program.engine(), ServiceStatus::down);
                    return down == services;
                },
                clock.get(), 120'000);
            return qint64{services};
        });
        const qint64 toAllDownMs = elapsed.elapsed();
        clock->advance(5'000); // coalesced writes after the burst
        waitFor([] { return false; }, clock.get(), 50);
        const double longest = meter.longestMs();
        const double cpuMs = run.cpuNs / 1e6;
        table.row({QString::number(services), fixed(longest, 1), QString::number(toAllDownMs),
                   fixed(cpuMs, 0), fixed(cpuMs * 1000.0 / services, 0),
                   QString::number(program.notifications()), QString::number(down)});
    }
    std::printf("stall: the longest gap between turns of the event loop (a 1 ms precise timer) "
                "while N services go down at once; CPU covers the checks, the verdicts, the "
                "outage rules, the store writes and the root's reactions.\n");
}
