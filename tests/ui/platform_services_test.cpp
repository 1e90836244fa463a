/*
 * Tests platform services put together as the program uses them. The first test runs the factory's
 * autostart service against real files in a temporary folder. The second joins the notification
 * and tray services by hand, with a recording backend in place of the desktop's, and follows a
 * click from the notification to the window.
 */
#include "platform_services.h"
#include "recording_notification_backend.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's own services, as the factory builds them, against a private config folder.
TEST(PlatformFactory, LaunchAtLoginWritesAndRemovesTheAutostartEntry) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Set before the factory runs, so that the autostart entry lands in the temporary folder and
    // not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
    const QString entry = root.path() + "/config/autostart/vigilo.desktop";
    {
        // The inner block ends the life of the services before the variable is put back.
        PlatformServices services = createPlatformServices(QStringLiteral("/opt/vigilo/vigilo"));
        ASSERT_TRUE(services.notifier && services.tray && services.appearance &&
                    services.launchAtLogin);
        LaunchAtLogin& launch = *services.launchAtLogin;
        EXPECT_FALSE(launch.isEnabled().enabled);

        const LaunchAtLoginResult on = launch.setEnabled(true);
        ASSERT_TRUE(on.ok()) << on.message.toStdString();
        EXPECT_TRUE(on.enabled);
        EXPECT_TRUE(launch.isEnabled().enabled);
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The program's path must stand in quotes, which keep a path with spaces together as one
        // argument.
        EXPECT_TRUE(file.readAll().contains("Exec=\"/opt/vigilo/vigilo\""));
        file.close();

        const LaunchAtLoginResult off = launch.setEnabled(false);
        ASSERT_TRUE(off.ok());
        EXPECT_FALSE(off.enabled);
        EXPECT_FALSE(QFile::exists(entry));

        // A file where the folder should be: the change fails with the system's description.
        QFile blocker(root.path() + "/config/autostart");
        // The folder has to go before a plain file can take its path. A file in the way stops even
        // a root user, whom missing write permission would not stop.
        QDir(root.path() + "/config/autostart").removeRecursively();
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const LaunchAtLoginResult failed = launch.setEnabled(true);
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(*failed.error, LaunchAtLoginError::autostartFailed);
        EXPECT_FALSE(failed.message.isEmpty());
    }
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(PlatformServicesJoined, ClickingANotificationShowsAndRaisesTheWindow) {
    auto backend = std::make_shared<RecordingNotificationBackend>();
    // The test keeps a share of the backend so that it can play the user's response. Appearance
    // and launch at login play no part here and stay null.
    PlatformServices services(std::make_unique<NotificationService>(backend),
                              std::make_unique<SystemTrayService>(), nullptr, nullptr);
    QPointer<QMainWindow> window = new QMainWindow();
    services.tray->init(window);
    window->show();
    // close() returns false when the close is refused: the tray hides the window instead.
    EXPECT_FALSE(window->close()); // hidden to the tray
    ASSERT_FALSE(window->isVisible());

    // Answers with the open action, for which the window must be shown again and made active.
    backend->userResponds(QStringLiteral("svc-1"), QString::fromLatin1(kOpenActionKey));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowActive);
    delete window.data();
}
