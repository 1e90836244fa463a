#include "vigilo_host.h"

#include "autostart_channel_handler.h"
#include "clock/clock.h"
#include "engine/monitor_engine.h"
#include "freedesktop_notification_backend.h"
#include "main_window.h"
#include "notify/notification_service.h"
#include "probe/tcp_port_checker.h"
#include "quit_signal_handler.h"
#include "single_instance_guard.h"
#include "storage/sqlite_key_value_store.h"
#include "system_appearance.h"
#include "system_tray_service.h"
#include "vigilo_app.h"
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <qcoro/qcorotask.h>

#ifdef Q_OS_MACOS
#include "sm_app_service_backend.h"
#else
#include "xdg_autostart_backend.h"
#endif

namespace {

std::shared_ptr<LoginItemBackend> loginItemBackend() {
#ifdef Q_OS_MACOS
    return std::make_shared<SmAppServiceBackend>();
#else
    return std::make_shared<XdgAutostartBackend>(QCoreApplication::applicationFilePath());
#endif
}

} // namespace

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

    // Start order: tray, notifications, engine, root.
    auto* window = new MainWindow();
    SystemTrayService& tray = SystemTrayService::instance();
    tray.init(window);
    installAutoStartChannel(loginItemBackend());

    NotificationService::setBackend(std::make_shared<FreedesktopNotificationBackend>());
    QCoro::waitFor(NotificationService::init([&tray] { tray.showWindow(); }));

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
    QObject::connect(engine.get(), &MonitorEngine::notificationRequested,
                     [](const DesktopNotification& n) {
                         auto shown = NotificationService::show(n.key, n.title, n.body, n.sound);
                     });
    QObject::connect(engine.get(), &MonitorEngine::notificationWithdrawn,
                     [](const QString& key) { auto cancelled = NotificationService::cancel(key); });
    engine->init();

    auto* appearance = new SystemAppearance(&app);
    appearance->start();
    new VigiloApp(*engine, *window, appearance);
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
