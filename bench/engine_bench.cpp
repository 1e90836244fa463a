#include "bare_connect_loop.h"
#include "bench_sections.h"
#include "clock/clock.h"
#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "loopback_farm.h"
#include "probe/tcp_port_checker.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

// The whole engine (check timers, evaluation, outage rules, change notification, runtime saves
// into a real SQLite file) against a bare loop of non-blocking connects over the same loopback
// listeners. The engine's timers run on virtual time so that one "30 s" round of N checks is
// started at once; the probes themselves use real sockets and real time.

namespace {

// Counts what reaches the store.
class CountingStore : public KeyValueStore {
public:
    explicit CountingStore(std::shared_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}
    std::optional<QString> getString(const QString& key) override { return inner_->getString(key); }
    void setString(const QString& key, const QString& value) override {
        inner_->setString(key, value);
        bytes += value.size(); // JSON here is ASCII: characters = UTF-8 bytes
        ++writes;
    }
    void setUtf8(const QString& key, QByteArrayView value) override {
        inner_->setUtf8(key, value);
        bytes += value.size();
        ++writes;
    }
    void reload() override { inner_->reload(); }
    qint64 bytes = 0;
    qint64 writes = 0;

private:
    std::shared_ptr<KeyValueStore> inner_;
};

// Waits on the event loop without spinning (as the bare loop blocks in epoll_wait), so that only
// the work itself is counted as CPU time.
// A virtual clock, when given, runs its due timers as a real one would.
bool waitFor(const std::function<bool()>& done, VirtualClock* clock = nullptr,
             int guardMs = 600'000) {
    QTimer wake; // lets the guard be seen even when nothing else happens
    wake.start(250);
    const QDeadlineTimer guard(guardMs);
    while (!done() && !guard.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (clock)
            clock->runDue();
    }
    return done();
}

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

} // namespace

void engineBench(const BenchConfig& config) {
    BenchTable table({"services", "rounds", "bare us/check", "probes us/check", "engine us/check",
                      "ratio", "of it user", "real timers us/check", "ratio", "RSS KB/service",
                      "store B/check", "writes/round", "failed"});
    for (int services : config.sizes) {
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
        auto store = std::make_shared<CountingStore>(
            std::make_shared<SqliteKeyValueStore>(dir.filePath(QStringLiteral("bench.db"))));
        {
            Storage storage(store);
            AppSettings settings;
            // Every service answers, so no verdict is needed; still, never the public servers.
            settings.reliableServers = {ReliableServer{QStringLiteral("127.0.0.1"), ports[0]}};
            storage.saveSettings(settings);
            QList<ServiceConfig> list;
            list.reserve(services);
            for (int i = 0; i < services; ++i) {
                ServiceConfig c;
                c.id = QStringLiteral("bench-%1").arg(i);
                c.name = QStringLiteral("Service %1").arg(i);
                c.host = QStringLiteral("127.0.0.1");
                c.port = ports[i];
                list.append(c);
            }
            storage.saveServices(list);
        }

        auto clock = std::make_shared<VirtualClock>();
        const qint64 rssBefore = residentBytes();
        auto engine = std::make_unique<MonitorEngine>(store, clock, tcp);
        // One view listening. Every check of a service that stays up notifies twice (checking,
        // then its result), which tells when a round is over.
        qint64 notifications = 0;
        QObject::connect(engine.get(), &MonitorEngine::changed, [&] { ++notifications; });
        engine->init();
        clock->runDue();
        waitFor([&] { return notifications >= 1 + 2 * qint64(services); }, clock.get());
        clock->advance(MonitorEngine::kRuntimeFlushDelayMs);
        const qint64 rssAfter = residentBytes();

        // The three take turns round by round, so a change in the machine's load (other
        // programs, the listeners' process) weighs on all of them alike.
        bareConnectRound(ports, window); // warm-up
        checkerRound(*tcp, ports);
        const qint64 bytesBefore = store->bytes;
        const qint64 writesBefore = store->writes;
        Measurement bare, probes, engineRun;
        for (int r = 0; r < rounds; ++r) {
            bare += measure([&] {
                bareConnectRound(ports, window);
                return qint64{services};
            });
            probes += measure([&] {
                checkerRound(*tcp, ports);
                return qint64{services};
            });
            engineRun += measure([&] {
                const qint64 target = notifications + 2 * qint64(services);
                clock->advance(kIntervalMs); // the previous round's runtimes are saved on the way
                waitFor([&] { return notifications >= target; }, clock.get());
                return qint64{services};
            });
        }
        engineRun += measure([&] {
            clock->advance(MonitorEngine::kRuntimeFlushDelayMs); // the last round's save
            return qint64{0};
        });
        const double bytesPerCheck = double(store->bytes - bytesBefore) / double(engineRun.checks);
        const double writesPerRound = double(store->writes - writesBefore) / rounds;
        qint64 failed = 0;
        // A check still running shows "checking"; what counts is the status it settled on.
        for (auto it = engine->runtimes().cbegin(); it != engine->runtimes().cend(); ++it)
            failed += engine->settledStatus(it.key()) == ServiceStatus::up ? 0 : 1;
        engine.reset();

        // The same services on real timers, every second, as the program runs them.
        QList<ServiceConfig> everySecond = Storage(store).loadServices();
        for (ServiceConfig& c : everySecond)
            c.intervalSeconds = 1;
        Storage(store).saveServices(everySecond);
        auto realEngine = std::make_unique<MonitorEngine>(store, systemClock(), tcp);
        qint64 realNotifications = 0;
        QObject::connect(realEngine.get(), &MonitorEngine::changed, [&] { ++realNotifications; });
        realEngine->init();
        waitFor([&] { return realNotifications >= 1 + 2 * qint64(services); });
        const int realRounds = std::min(rounds, 5);
        const Measurement realRun = measure([&] {
            const qint64 from = realNotifications;
            waitFor([&] { return realNotifications >= from + 2 * qint64(services) * realRounds; });
            return (realNotifications - from) / 2;
        });
        for (auto it = realEngine->runtimes().cbegin(); it != realEngine->runtimes().cend(); ++it)
            failed += realEngine->settledStatus(it.key()) == ServiceStatus::up ? 0 : 1;
        realEngine.reset();

        table.row({QString::number(services), QString::number(rounds), fixed(bare.cpuUsPerCheck()),
                   fixed(probes.cpuUsPerCheck()), fixed(engineRun.cpuUsPerCheck()),
                   fixed(engineRun.cpuUsPerCheck() / bare.cpuUsPerCheck(), 2),
                   fixed(engineRun.userUsPerCheck()), fixed(realRun.cpuUsPerCheck()),
                   fixed(realRun.cpuUsPerCheck() / bare.cpuUsPerCheck(), 2),
                   fixed(double(rssAfter - rssBefore) / 1024.0 / services, 2),
                   fixed(bytesPerCheck, 0), fixed(writesPerRound, 1), QString::number(failed)});
    }
    std::printf("engine: a round is N checks started at once on virtual time, as every 30 s; "
                "bare loop, probes alone and engine take turns round by round; \"of it user\": "
                "the engine's CPU time outside the kernel; \"real timers\": the same services "
                "every second on the system clock, at most "
                "5 rounds. Runtimes are saved coalesced, at most once per %lld ms; when checks "
                "are spread evenly over the interval, the store receives about runtime size x "
                "interval / %lld ms per check, independent of N.\n",
                static_cast<long long>(MonitorEngine::kRuntimeFlushDelayMs),
                static_cast<long long>(MonitorEngine::kRuntimeFlushDelayMs));
}
