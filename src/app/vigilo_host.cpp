#include "vigilo_host.h"

#include "clock/clock.h"
#include "engine/monitor_engine.h"
#include "main_window.h"
#include "notify/engine_notifications.h"
#include "platform_services.h"
#include "probe/tcp_port_checker.h"
#include "quit_signal_handler.h"
#include "single_instance_guard.h"
#include "storage/sqlite_key_value_store.h"
#include "vigilo_app.h"
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <qcoro/qcorotask.h>

int runDesktopProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vigilo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vigilo"));
    QApplication::setApplicationVersion(QStringLiteral(VIGILO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("vigilo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vigilo/icons/vigilo.svg")));
    // Closing (hiding) the window never ends the program; the tray's Quit does.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second launch for the same data shows the running program's window and ends.
    const QString storePath = SqliteKeyValueStore::defaultPath();
    SingleInstanceGuard guard(storePath);
    if (!guard.tryBecomePrimary()) {
        if (!guard.askPrimaryToShow()) {
            std::fprintf(stderr, "vigilo: another Vigilo uses %s but did not answer\n",
                         qPrintable(storePath));
        }
        return 0;
    }

    // Start order: the platform's services (the desktop's look known before the window is
    // first shown, so the first frame already has it), tray, notifications, engine, root.
    PlatformServices platform = createPlatformServices(QCoreApplication::applicationFilePath());
    QCoro::waitFor(platform.appearance->start());
    auto* window = new MainWindow();
    SystemTrayService& tray = *platform.tray;
    tray.init(window);
    QCoro::waitFor(platform.notifier->init());

    std::shared_ptr<KeyValueStore> store;
    try {
        store = std::make_shared<SqliteKeyValueStore>(storePath);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "vigilo: cannot open %s: %s\n", qPrintable(storePath), error.what());
        return 1;
    }
    const std::shared_ptr<Clock> clock = systemClock();
    auto engine =
        std::make_unique<MonitorEngine>(store, clock, std::make_shared<TcpPortChecker>(clock));
    showEngineNotifications(*engine, *platform.notifier);
    engine->init();

    new VigiloApp(*engine, *window, &tray, platform.appearance.get(), {},
                  platform.launchAtLogin.get());
    window->show();
    // From here on a second launch brings the window to the front.
    QObject::connect(&guard, &SingleInstanceGuard::showRequested, &tray,
                     [&tray] { tray.showWindow(); });

    QuitSignalHandler quitSignals;
    QObject::connect(&quitSignals, &QuitSignalHandler::quitRequested, &tray,
                     [&tray] { tray.quit(); });

    const QPointer<MainWindow> windowAlive(window);
    const int status = app.exec();
    // Whatever the engine still holds in memory is written before the process ends.
    engine->flush();
    delete windowAlive.data();
    return status;
}
