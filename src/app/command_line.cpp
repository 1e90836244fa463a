#include "command_line.h"

#include "background/background_round.h"
#include "background/deadline_race.h"
#include "clock/clock.h"
#include "l10n/locale_resolution.h"
#include "notification_backend_factory.h"
#include "notify/notification_service.h"
#include "probe/tcp_port_checker.h"
#include "quit_signal_handler.h"
#include "storage/sqlite_key_value_store.h"
#include <QCoreApplication>
#include <QLockFile>
#include <cstdio>
#include <cstring>
#include <exception>
#include <qcoro/qcorotask.h>
#include <string>

namespace {

constexpr const char* kUsage =
    "Usage: vigilo [--background-round | --help | --version]\n"
    "Watches the availability of TCP services and reports outages.\n"
    "\n"
    "Options:\n"
    "  --background-round  Check every enabled service once without a window, record\n"
    "                      outages in the event log, show the usual notifications and\n"
    "                      exit. Meant for a systemd user timer or cron, so services are\n"
    "                      watched while the desktop program is not running. Exits with\n"
    "                      status 0 on success and 1 on failure.\n"
    "  -h, --help          Show this help and exit.\n"
    "      --version       Show the version and exit.\n"
    "\n"
    "Without options the desktop program starts.\n";

// Options that QGuiApplication understands; the ones in the second list take a value.
bool isQtFlag(const char* arg) {
    for (const char* flag : {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"}) {
        if (std::strcmp(arg, flag) == 0)
            return true;
    }
    return false;
}

bool isQtOptionWithValue(const char* arg) {
    for (const char* option :
         {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
          "-qwindowicon", "-qwindowtitle", "-session", "-style", "-stylesheet", "-display",
          "-geometry", "-title", "-name", "-qmljsdebugger"}) {
        if (std::strcmp(arg, option) == 0)
            return true;
        // Also the "-option=value" form.
        const size_t n = std::strlen(option);
        if (std::strncmp(arg, option, n) == 0 && arg[n] == '=')
            return true;
    }
    return false;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "vigilo: %s\nTry 'vigilo --help' for more information.\n",
                 message.c_str());
    return kExitUsage;
}

// The desktop program holds "<store>.lock" while it runs (one program per store). Its engine
// looks for a running round only when it starts, so a round beside a running program would
// have both rewriting the same records, and one would overwrite what the other recorded.
bool desktopProgramRunning(const QString& storePath) {
    QLockFile lock(storePath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}

// The entry point a background-task scheduler starts (here: a systemd user timer or cron running
// "vigilo --background-round"). Runs one round and reports how it went by the exit status.
int backgroundCallbackDispatcher(int argc, char** argv,
                                 const BackgroundRoundCustomizer& customize) {
    // No window and no display: a plain core application is all the round needs.
    std::unique_ptr<QCoreApplication> ownApp;
    if (!QCoreApplication::instance())
        ownApp = std::make_unique<QCoreApplication>(argc, argv);

    BackgroundRoundParts parts;
    parts.clock = systemClock();
    if (customize)
        customize(parts);
    if (!parts.store && desktopProgramRunning(SqliteKeyValueStore::defaultPath())) {
        std::printf("Background round skipped: the desktop program is running and checks the "
                    "services itself.\n");
        std::fflush(stdout);
        return kExitOk;
    }
    try {
        if (!parts.store)
            parts.store = std::make_shared<SqliteKeyValueStore>(SqliteKeyValueStore::defaultPath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vigilo: Background round not started: %s\n", e.what());
        return kExitRoundFailed;
    }
    if (!parts.checker)
        parts.checker = std::make_shared<TcpPortChecker>(parts.clock);
    if (!parts.notifications)
        parts.notifications = createNotificationBackend();
    // SIGTERM (as systemd stops a unit that overruns), SIGINT and SIGHUP end the round early
    // but cleanly: what it found is saved and its mark cleared, so the window need not wait.
    const auto stop = std::make_shared<EarlyStop>();
    QuitSignalHandler quitSignals;
    QObject::connect(&quitSignals, &QuitSignalHandler::quitRequested, [stop] { stop->stop(); });
    const BackgroundRoundResult result = QCoro::waitFor(
        runBackgroundCheckRound(parts.store, parts.clock, parts.checker, systemPrimaryLocaleName(),
                                std::make_shared<NotificationService>(parts.notifications), stop));

    const QByteArray line = result.message.toUtf8();
    if (result.success) {
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
        return kExitOk;
    }
    std::fprintf(stderr, "vigilo: %s\n", line.constData());
    return kExitRoundFailed;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char** argv) {
    return handleCommandLine(argc, argv, {});
}

std::optional<int> handleCommandLine(int argc, char** argv,
                                     const BackgroundRoundCustomizer& customize) {
    bool help = false;
    bool version = false;
    bool round = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            version = true;
        } else if (std::strcmp(arg, "--background-round") == 0) {
            round = true;
        } else if (isQtFlag(arg)) {
            continue;
        } else if (isQtOptionWithValue(arg)) {
            if (!std::strchr(arg, '=')) {
                if (i + 1 >= argc)
                    return usageError(std::string("option '") + arg + "' needs a value");
                ++i;
            }
        } else if (arg[0] == '-' && arg[1] != '\0') {
            return usageError(std::string("unknown option '") + arg + "'");
        } else {
            return usageError(std::string("unexpected argument '") + arg + "'");
        }
    }

    if (help) {
        std::fputs(kUsage, stdout);
        std::fflush(stdout);
        return kExitOk;
    }
    if (version) {
        std::printf("vigilo %s\n", VIGILO_VERSION);
        std::fflush(stdout);
        return kExitOk;
    }
    if (round)
        return backgroundCallbackDispatcher(argc, argv, customize);
    return std::nullopt;
}
