#include "bare_connect_loop.h"
#include "bench_program.h"
#include "bench_sections.h"
#include "clock/clock.h"
#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "loopback_farm.h"
#include <QTemporaryDir>

// The shipped path against a bare loop of non-blocking connects over the same loopback
// listeners: the engine alone (check timers, evaluation, outage rules, store writes into a real
// SQLite file) and the whole program (the same engine with the application root, its window
// shown offscreen, and the notification listeners). The timers run on virtual time so that one
// "30 s" round of N checks starts at once; the probes use real sockets and real time.

namespace {

QCoro::Task<> probeOne(PortChecker& checker, QString host, int port, qint64& done) {
    co_await checker.check(std::move(host), port, 5000);
    ++done;
}

// The probes alone, all at once as the engine starts them, without the engine around them.
void checkerRound(PortChecker& checker, const std::vector<int>& ports) {
    const QString host = QStringLiteral("127.0.0.1");
    qint64 done = 0;
    for (int port : ports)
        probeOne(checker, host, port, done);
    const auto total = static_cast<qint64>(ports.size());
    waitFor([&] { return done == total; });
}

constexpr qint64 kIntervalMs = 30'000;
// Virtual time after the last round that lets every coalesced write happen.
constexpr qint64 kSettleMs = 5'000;

// One engine (alone or with the root) on its own virtual clock and store file.
struct Contender {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::unique_ptr<BenchProgram> program;
    Measurement run;
    qint64 heapPerService = 0;
    qint64 written = 0;

    Contender(const QString& path, const std::vector<int>& ports,
              const std::shared_ptr<TcpPortChecker>& tcp, bool withRoot) {
        auto store = benchStore(path, ports, ports[0]);
        const qint64 heapBefore = heapBytes();
        const quint64 target = tcp->checksDone() + ports.size();
        program = std::make_unique<BenchProgram>(store, clock, tcp, withRoot);
        clock->runDue();
        waitFor([&] { return tcp->checksDone() >= target; }, clock.get());
        clock->advance(kSettleMs);
        heapPerService = (heapBytes() - heapBefore) / static_cast<qint64>(ports.size());
    }

    // One round of every service; the previous round's runtimes are saved on the way.
    void round(TcpPortChecker& tcp, qint64 services) {
        const qint64 writtenBefore = writtenBytes();
        run += measure([&] {
            const quint64 target = tcp.checksDone() + static_cast<quint64>(services);
            clock->advance(kIntervalMs);
            waitFor([&] { return tcp.checksDone() >= target; }, clock.get());
            return services;
        });
        written += writtenBytes() - writtenBefore;
    }
    void settle() {
        const qint64 writtenBefore = writtenBytes();
        run += measure([&] {
            clock->advance(kSettleMs);
            return qint64{0};
        });
        written += writtenBytes() - writtenBefore;
    }
    int failed() const {
        const MonitorEngine& e = program->engine();
        return static_cast<int>(e.services().size()) - servicesIn(e, ServiceStatus::up);
    }
};

} // namespace

void engineBench(const BenchConfig& config) {
    BenchTable table({"services", "rounds", "bare us/check", "probes us/check", "engine us/check",
                      "ratio", "program us/check", "ratio", "GUI us/check", "real timers", "ratio",
                      "heap KB/svc", "+root KB/svc", "written B/check", "failed"});
    for (int services : config.sizesOr({100, 1000, 10000})) {
        LoopbackFarm farm(services, 4096);
        if (!farm.ok()) {
            std::printf("could not open %d listeners (open-files limit?)\n", services);
            continue;
        }
        const std::vector<int>& ports = farm.ports();
        const int rounds = roundsFor(config, services);
        auto tcp = std::make_shared<TcpPortChecker>(systemClock());
        const int window = std::min(services, tcp->maxInFlight());
        QTemporaryDir dir;

        Contender engineAlone(dir.filePath(QStringLiteral("engine.db")), ports, tcp, false);
        Contender program(dir.filePath(QStringLiteral("program.db")), ports, tcp, true);

        // The four take turns round by round, so a change in the machine's load (other
        // programs, the listeners' process) weighs on all of them alike.
        bareConnectRound(ports, window); // warm-up
        checkerRound(*tcp, ports);
        Measurement bare, probes;
        for (int r = 0; r < rounds; ++r) {
            bare += measure([&] {
                bareConnectRound(ports, window);
                return qint64{services};
            });
            probes += measure([&] {
                checkerRound(*tcp, ports);
                return qint64{services};
            });
            engineAlone.round(*tcp, services);
            program.round(*tcp, services);
        }
        engineAlone.settle();
        program.settle();
        int failed = engineAlone.failed() + program.failed();
        const double writtenPerCheck =
            double(engineAlone.written) / double(std::max<qint64>(1, engineAlone.run.checks));
        const double rootHeap = double(program.heapPerService - engineAlone.heapPerService);
        engineAlone.program.reset();
        program.program.reset();

        // The whole program on real timers, every service every second, as the program runs.
        Measurement realRun;
        {
            auto store = benchStore(dir.filePath(QStringLiteral("real.db")), ports, ports[0], 1);
            BenchProgram real(store, systemClock(), tcp, true);
            waitFor([&] { return tcp->checksDone() >= quint64(services); });
            const int realRounds = std::min(rounds, 5);
            realRun = measure([&] {
                const quint64 from = tcp->checksDone();
                const quint64 target = from + quint64(services) * quint64(realRounds);
                waitFor([&] { return tcp->checksDone() >= target; });
                return qint64(tcp->checksDone() - from);
            });
            failed += static_cast<int>(real.engine().services().size()) -
                      servicesIn(real.engine(), ServiceStatus::up);
        }

        const double bareUs = bare.cpuUsPerCheck();
        table.row(
            {QString::number(services), QString::number(rounds), fixed(bareUs),
             fixed(probes.cpuUsPerCheck()), fixed(engineAlone.run.cpuUsPerCheck()),
             fixed(engineAlone.run.cpuUsPerCheck() / bareUs, 2), fixed(program.run.cpuUsPerCheck()),
             fixed(program.run.cpuUsPerCheck() / bareUs, 2),
             fixed(program.run.cpuUsPerCheck() - engineAlone.run.cpuUsPerCheck()),
             fixed(realRun.cpuUsPerCheck()), fixed(realRun.cpuUsPerCheck() / bareUs, 2),
             fixed(double(engineAlone.heapPerService) / 1024.0, 2), fixed(rootHeap / 1024.0, 2),
             fixed(writtenPerCheck, 0), QString::number(failed)});
    }
    std::printf(
        "engine: a round is N checks started at once on virtual time, as every 30 s. \"engine\": "
        "the engine alone; \"program\": the engine with the application root (window shown "
        "offscreen) and the notification listeners, as the desktop program runs them; \"GUI "
        "us/check\": program minus engine, the cost of the root's reaction to one check; \"real "
        "timers\": the program with every service checked every second on the system clock (at "
        "most 5 rounds), us/check and its ratio to the bare loop. Heap: bytes allocated per "
        "service by the engine, and in addition by the root. Written: bytes the engine alone "
        "passed to write calls (the SQLite file and its journal) per check. All CPU is one "
        "thread: the GUI thread.\n");
}
