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

namespace {

// A store with one service that is down ("Mail" on a closed loopback port) in a temporary
// data folder, and the environment "vigilo --background-round" runs in there.
struct RoundDesktop {
    explicit RoundDesktop(const QString& localeCode) {
        dataHome = dir.filePath(QStringLiteral("data"));
        const QString runtimeDir = dir.filePath(QStringLiteral("run"));
        QDir().mkpath(dataHome + QStringLiteral("/vigilo"));
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        ref.listen(QHostAddress::LocalHost);
        Storage storage(
            std::make_shared<SqliteKeyValueStore>(dataHome + QStringLiteral("/vigilo/vigilo.db")));
        AppSettings settings;
        settings.localeCode = localeCode;
        settings.reliableServers = {ReliableServer{"127.0.0.1", ref.serverPort()}};
        storage.saveSettings(settings);
        ServiceConfig mail;
        mail.id = QStringLiteral("mail");
        mail.name = QStringLiteral("Mail");
        mail.host = QStringLiteral("127.0.0.1");
        mail.port = closed.port();
        storage.saveServices({mail});
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    }

    bool ready() const { return dir.isValid() && ref.isListening() && closed.port() != 0; }

    int runRound() {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VIGILO_ROUND_RUNNER), {QStringLiteral("--background-round")});
        if (!process.waitForFinished(30'000))
            return -1;
        return process.exitCode();
    }

    QTemporaryDir dir;
    QString dataHome;
    QTcpServer ref;
    ReservedClosedPort closed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

} // namespace

// "vigilo --background-round" as the timer starts it, on a desktop with a notification server:
// a service that stays down is announced once per round, and each round's notification takes
// the place of the previous round's, in the language of the settings.
TEST(BackgroundRoundProcess, ShowsItsNotificationsOnTheDesktopInPlaceOfTheLastRounds) {
    DunstServer server;
    ASSERT_TRUE(server.running());
    RoundDesktop desktop(QStringLiteral("de"));
    ASSERT_TRUE(desktop.ready());
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(desktop.runRound(), 0);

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
              de->notifServiceDownBody(QStringLiteral("127.0.0.1:%1").arg(desktop.closed.port())));
}

// Without a language in the settings the round speaks the window's language: the first of the
// system's preferred languages, which desktops set in LANGUAGE apart from the locale.
TEST(BackgroundRoundProcess, SpeaksTheLanguageOfTheInterface) {
    const struct {
        const char* language; // LANGUAGE; empty: not set
        const char* lcAll;
        const char* expected;
    } cases[] = {
        {"es:de", "pl_PL.UTF-8", "es"},
        {"", "pl_PL.UTF-8", "pl"},
        {"fr", "de_DE.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        DunstServer server;
        ASSERT_TRUE(server.running());
        RoundDesktop desktop{QString()};
        ASSERT_TRUE(desktop.ready());
        desktop.env.remove(QStringLiteral("LANGUAGE"));
        desktop.env.remove(QStringLiteral("LC_MESSAGES"));
        if (*c.language)
            desktop.env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        desktop.env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lcAll));
        EXPECT_EQ(desktop.runRound(), 0);
        EXPECT_TRUE(spinUntil(
            [] {
                return dunstCount(QStringLiteral("displayed")) +
                           dunstCount(QStringLiteral("waiting")) ==
                       1;
            },
            3000));
        const auto history = dunstCloseAllAndReadHistory();
        ASSERT_EQ(history.size(), 1) << c.language;
        EXPECT_EQ(history[0].summary, lookupAppLocalizations(QString::fromLatin1(c.expected))
                                          ->notifServiceDownTitle(QStringLiteral("Mail")))
            << c.language << " " << c.lcAll;
    }
}

#endif
