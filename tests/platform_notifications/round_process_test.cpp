#include "session_tools.h"

#ifdef VIGILO_ROUND_RUNNER

#include "../background/reserved_port.h"
#include "l10n/lookup_app_localizations.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace session_tools;

// "vigilo --background-round" as the timer starts it, on a desktop with a notification server:
// a service that stays down is announced once per round, and each round's notification takes
// the place of the previous round's, in the language of the settings.
TEST(BackgroundRoundProcess, ShowsItsNotificationsOnTheDesktopInPlaceOfTheLastRounds) {
    DunstServer server;
    ASSERT_TRUE(server.running());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    const QString runtimeDir = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(dataHome + QStringLiteral("/vigilo")));
    ASSERT_TRUE(QDir().mkpath(runtimeDir));
    QFile::setPermissions(runtimeDir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QTcpServer ref;
    ASSERT_TRUE(ref.listen(QHostAddress::LocalHost));
    ReservedClosedPort closed;
    ASSERT_NE(closed.port(), 0);
    {
        Storage storage(
            std::make_shared<SqliteKeyValueStore>(dataHome + QStringLiteral("/vigilo/vigilo.db")));
        AppSettings settings;
        settings.localeCode = QStringLiteral("de");
        settings.reliableServers = {ReliableServer{"127.0.0.1", ref.serverPort()}};
        storage.saveSettings(settings);
        ServiceConfig mail;
        mail.id = QStringLiteral("mail");
        mail.name = QStringLiteral("Mail");
        mail.host = QStringLiteral("127.0.0.1");
        mail.port = closed.port();
        storage.saveServices({mail});
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    for (int round = 0; round < 2; ++round) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VIGILO_ROUND_RUNNER), {QStringLiteral("--background-round")});
        ASSERT_TRUE(process.waitForFinished(30'000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    EXPECT_TRUE(spinUntil(
        [] {
            return dunstCount(QStringLiteral("displayed")) +
                       dunstCount(QStringLiteral("waiting")) ==
                   1;
        },
        3000));
    const auto history = dunstCloseAllAndReadHistory();
    ASSERT_EQ(history.size(), 1);
    const auto de = lookupAppLocalizations(QStringLiteral("de"));
    EXPECT_EQ(history[0].appName, QStringLiteral("Vigilo"));
    EXPECT_EQ(history[0].summary, de->notifServiceDownTitle(QStringLiteral("Mail")));
    EXPECT_EQ(history[0].body,
              de->notifServiceDownBody(QStringLiteral("127.0.0.1:%1").arg(closed.port())));
}

#endif
