#include "command_line.h"

#include "command_line_options.h"
#include "command_line_view.h"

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
#include <exception>
#include <qcoro/qcorotask.h>

namespace {

int usageError(const QString& message) {
    std::fprintf(stderr, "vigilo: %s\nTry 'vigilo --help' for more information.\n",
                 message.toLocal8Bit().constData());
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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = parseCommandLine(arguments);
    if (!request.error.isEmpty())
        return usageError(request.error);

    switch (request.action) {
    case CommandLineRequest::Action::desktop:
        return std::nullopt;
    case CommandLineRequest::Action::help:
        std::fputs(commandLineUsage().toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return kExitOk;
    case CommandLineRequest::Action::version:
        std::printf("vigilo %s\n", VIGILO_VERSION);
        std::fflush(stdout);
        return kExitOk;
    case CommandLineRequest::Action::backgroundRound:
        return backgroundCallbackDispatcher(argc, argv, customize);
    case CommandLineRequest::Action::list:
    case CommandLineRequest::Action::exportCsv: {
        // Only QtCore: no display is needed, and none is touched.
        std::unique_ptr<QCoreApplication> ownApp;
        if (!QCoreApplication::instance())
            ownApp = std::make_unique<QCoreApplication>(argc, argv);
        const QString storePath = SqliteKeyValueStore::defaultPath();
        const int status = request.action == CommandLineRequest::Action::list
                               ? printServiceList(storePath, request.json, stdout, stderr)
                               : printCsvExport(storePath, request.exportKind, stdout, stderr);
        std::fflush(stdout);
        return status;
    }
    }
    return std::nullopt;
}
