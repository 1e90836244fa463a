/*
 * Times two consecutive background check rounds over the same store for each service count and
 * prints one row per count. timedRound() starts the coroutine runRound(), turns the event loop
 * until it reports completion, and returns the measurement together with the outcome. The
 * listeners, the store and the checker are created anew for each count and shared by its two
 * rounds.
 */
#include "background/background_round.h"
#include "bench_program.h"
#include "bench_sections.h"
#include "clock/clock.h"
#include "loopback_farm.h"
#include <QTemporaryDir>

// The background round as the scheduler runs it: a fresh store file with N services that all
// answer, one round to record them, then a second one over the recorded state. Its deadline is
// kBackgroundRoundDeadlineMs; what matters is that the time grows linearly with N.

namespace {

struct RoundRun {
    Measurement m;
    bool success = false;
    QString message;
};

// The shared pointers are taken by value, so the coroutine keeps them alive across its suspension.
// out and done refer to the caller's variables, which have to exist until the coroutine has
// finished.
QCoro::Task<> runRound(std::shared_ptr<KeyValueStore> store, std::shared_ptr<PortChecker> tcp,
                       RoundRun& out, bool& done) {
    const BackgroundRoundResult result = co_await runBackgroundCheckRound(
        std::move(store), systemClock(), std::move(tcp), QStringLiteral("en_US.UTF-8"));
    out.success = result.success;
    out.message = result.message;
    // Set last: it ends the caller's wait, so the result must already be in out.
    done = true;
}

RoundRun timedRound(const std::shared_ptr<KeyValueStore>& store,
                    const std::shared_ptr<PortChecker>& tcp, int services) {
    RoundRun run;
    run.m = measure([&] {
        bool done = false;
        // The returned task is dropped, which in QCoro does not cancel the coroutine; it resumes
        // from the event loop that waitFor() turns.
        runRound(store, tcp, run, done);
        waitFor([&] { return done; });
        return qint64{services};
    });
    return run;
}

} // namespace

void roundBench(const BenchConfig& config) {
    BenchTable table({"services", "first round ms", "next round ms", "us/service", "CPU ms", "ok"});
    for (int services : config.sizesOr({1000, 4000, 10000})) {
        LoopbackFarm farm(services, 4096);
        if (!farm.ok()) {
            std::printf("could not open %d listeners (open-files limit?)\n", services);
            continue;
        }
        QTemporaryDir dir;
        auto store =
            benchStore(dir.filePath(QStringLiteral("round.db")), farm.ports(), farm.ports()[0]);
        auto tcp = std::make_shared<TcpPortChecker>(systemClock());
        const RoundRun first = timedRound(store, tcp, services);
        const RoundRun next = timedRound(store, tcp, services);
        // The per-service time is from the second round: 500 ms of wall time over 1,000 services
        // prints as 500 µs.
        table.row({QString::number(services), fixed(first.m.wallNs / 1e6, 0),
                   fixed(next.m.wallNs / 1e6, 0), fixed(next.m.wallNs / 1e3 / services, 0),
                   fixed(next.m.cpuNs / 1e6, 0),
                   first.success && next.success ? QStringLiteral("yes")
                                                 : QStringLiteral("no: ") + next.message});
    }
    std::printf("round: wall time of one background round over a SQLite store file; the "
                "deadline is %lld ms.\n",
                static_cast<long long>(kBackgroundRoundDeadlineMs));
}
