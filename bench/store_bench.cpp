/*
 * Measures bytes written and CPU time per service when many services go down together. For each
 * size, one pass runs on a store with only the configured services and one on a store that also
 * holds old incidents and log entries. Each pass opens local listeners, starts a program on
 * virtual time, lets the first checks and their writes finish, closes the listeners and measures
 * until the services are down. The byte count and the CPU measurement start only after that setup,
 * so they leave out its cost.
 */
#include "bench_program.h"
#include "bench_sections.h"
#include "clock/clock.h"
#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "loopback_farm.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include <QTemporaryDir>

// What one transition (a service going down: its runtime, the incident it opens, its log entry)
// costs the store, with an empty history and with a full one (300 incidents, 500 log entries,
// the most that are kept). The engine runs alone over a real SQLite file; bytes are what the
// process passed to write calls (the database and its journal).

namespace {

// Needs services above zero, since it is a divisor. With 100 services, i = 299 gives an "up" entry
// for "Old service 99" on port 10099 lasting 60 s, plus incident old-299, which ends 60 s after it
// starts.
void fillHistory(KeyValueStore& store, int services) {
    QList<Incident> incidents;
    QList<LogEntry> logs;
    const qint64 t0 = 1'700'000'000'000;
    for (int i = 0; i < 500; ++i) {
        LogEntry entry;
        entry.timestampMs = t0 + i * 1000;
        entry.type = i % 2 ? LogType::serviceUp : LogType::serviceDown;
        entry.serviceName = QStringLiteral("Old service %1").arg(i % services);
        entry.target = QStringLiteral("127.0.0.1:%1").arg(10'000 + i % services);
        entry.durationSeconds = i % 2 ? 60 : 0;
        logs.append(entry);
        if (i < 300) {
            Incident incident;
            incident.id = QStringLiteral("old-%1").arg(i);
            incident.serviceId = QStringLiteral("old-%1").arg(i % services);
            incident.serviceName = entry.serviceName;
            incident.target = entry.target;
            incident.startMs = entry.timestampMs;
            incident.endMs = entry.timestampMs + 60'000;
            incidents.append(incident);
        }
    }
    // The empty deleter leaves ownership with the caller; the shared pointer must not free a store
    // it only borrows.
    Storage storage(std::shared_ptr<KeyValueStore>(&store, [](KeyValueStore*) {}));
    storage.saveIncidents(incidents);
    storage.saveLogs(logs);
}

} // namespace

void storeBench(const BenchConfig& config) {
    BenchTable table({"services", "history", "transitions", "written B/transition",
                      "CPU us/transition", "down"});
    for (int services : config.sizesOr({100, 1000})) {
        for (const bool full : {false, true}) {
            LoopbackFarm reference(1);
            auto farm = std::make_unique<LoopbackFarm>(services, 4096);
            if (!reference.ok() || !farm->ok()) {
                std::printf("could not open %d listeners (open-files limit?)\n", services);
                continue;
            }
            QTemporaryDir dir;
            auto store = benchStore(dir.filePath(QStringLiteral("store.db")), farm->ports(),
                                    reference.ports()[0]);
            // Filled before the program is built, so the engine starts over this history.
            if (full)
                fillHistory(*store, services);
            auto clock = std::make_shared<VirtualClock>();
            auto tcp = std::make_shared<TcpPortChecker>(systemClock());
            BenchProgram program(store, clock, tcp, false);
            clock->runDue();
            waitFor([&] { return tcp->checksDone() >= quint64(services); }, clock.get());
            // Virtual time moves on so the start's delayed writes land before the byte baseline is
            // taken.
            clock->advance(5'000);
            farm.reset();

            int down = 0;
            const qint64 writtenBefore = writtenBytes();
            const Measurement run = measure([&] {
                clock->advance(30'000);
                waitFor(
                    [&] {
                        // If the wait runs out, down keeps the last count, and the row shows how
                        // many services got there.
                        down = servicesIn(program.engine(), ServiceStatus::down);
                        return down == services;
                    },
                    clock.get(), 120'000);
                // Inside the measured block, so these writes count in both the CPU time and the
                // bytes.
                clock->advance(5'000); // coalesced writes
                return qint64{services};
            });
            // Divided by services: 2'048'000 bytes over 1000 services reads as 2048.
            const double written = double(writtenBytes() - writtenBefore);
            table.row({QString::number(services), full ? "full" : "empty",
                       QString::number(services), fixed(written / services, 0),
                       fixed(run.cpuNs / 1e3 / services, 0), QString::number(down)});
        }
    }
    std::printf("store: N services go down at once, each a transition; CPU per transition "
                "includes its two probes and its share of the verdicts.\n");
}
