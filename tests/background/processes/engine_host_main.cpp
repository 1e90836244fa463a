// The monitoring engine without any window, on the program's store, real clock and real
// probes, printing what it does for the two-process tests:
//   "init deferring=<0|1> <ms>", "resumed <ms> incidents=<n> logs=<n>",
//   "check-start <id> <ms>", "check-end <id> <status> <ms>", and the probe lines.
// It ends when its standard input is closed.
#include "clock/clock.h"
#include "engine/monitor_engine.h"
#include "freedesktop_notification_backend.h"
#include "logging_port_checker.h"
#include "models/enums.h"
#include "notify/engine_notifications.h"
#include "notify/notification_service.h"
#include "probe/tcp_port_checker.h"
#include "storage/sqlite_key_value_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

long long nowMs() {
    return static_cast<long long>(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Standard output into a pipe is fully buffered by default; with line buffering the reading
    // test gets each line as it is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    auto clock = systemClock();
    auto checker =
        std::make_shared<LoggingPortChecker>("engine", std::make_shared<TcpPortChecker>(clock));
    auto store = std::make_shared<SqliteKeyValueStore>(SqliteKeyValueStore::defaultPath());
    NotificationService notifier(std::make_shared<FreedesktopNotificationBackend>());

    auto engine = std::make_unique<MonitorEngine>(store, clock, checker);
    showEngineNotifications(*engine, notifier);
    QSet<QString> checking;
    bool wasDeferring = false;
    // The signal carries no details, so the handler compares the engine's present state with what
    // it remembered. A service entering "checking" prints check-start once, further changes stay
    // quiet, and leaving that status prints check-end. Connected before init(), it also sees
    // changes reported during the start.
    QObject::connect(engine.get(), &MonitorEngine::changed, [&] {
        if (wasDeferring && !engine->isDeferring()) {
            std::printf("resumed %lld incidents=%lld logs=%lld\n", nowMs(),
                        static_cast<long long>(engine->incidents().size()),
                        static_cast<long long>(engine->logs().size()));
        }
        wasDeferring = engine->isDeferring();
        for (const ServiceConfig& config : engine->services()) {
            const ServiceRuntime* runtime = engine->findRuntime(config.id);
            const bool now = runtime && runtime->status == ServiceStatus::checking;
            if (now && !checking.contains(config.id)) {
                checking.insert(config.id);
                std::printf("check-start %s %lld\n", qPrintable(config.id), nowMs());
            } else if (!now && checking.contains(config.id)) {
                checking.remove(config.id);
                std::printf("check-end %s %s %lld\n", qPrintable(config.id),
                            runtime ? enumName(runtime->status) : "none", nowMs());
            }
        }
    });
    engine->init();
    // Read directly after init(), so that a later resume is recognised even if init() reported no
    // change.
    wasDeferring = engine->isDeferring();
    std::printf("init deferring=%d %lld\n", engine->isDeferring() ? 1 : 0, nowMs());

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        // Zero means the input was closed and a negative value an error; both end the program.
        // Other input is read and dropped, as unread bytes would trigger the notifier again and
        // again.
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    const int status = app.exec();
    // The handler refers to checking and wasDeferring, which are declared later and would be
    // destroyed before the engine at the end of main. "stopped" thus also tells that the engine is
    // gone.
    engine.reset(); // flushes what is still pending
    std::printf("stopped %lld\n", nowMs());
    return status;
}
