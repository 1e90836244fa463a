#include "process_tools.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include <QDateTime>
#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

// A background round asked to end while a probe is still running (as systemd stops a unit that
// overruns, or Ctrl+C): it does not wait for the probe, keeps what it found and clears its mark,
// so the window started next need not wait for a round that is gone.
TEST(RoundSignals, TheRoundEndsCleanlyKeepingWhatItFound) {
    for (const int signal : {SIGTERM, SIGINT}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QTcpServer ref, web;
        ASSERT_TRUE(ref.listen(QHostAddress::LocalHost));
        ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
        // Its probe would take the whole 20 s connect time-out.
        StalledListener stalled;
        ASSERT_NE(stalled.port(), 0);

        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("vigilo"))));
        auto store =
            std::make_shared<SqliteKeyValueStore>(dir.filePath(QStringLiteral("vigilo/vigilo.db")));
        Storage storage(store);
        AppSettings settings;
        settings.connectTimeoutSeconds = 20;
        settings.reliableServers = {ReliableServer{"127.0.0.1", ref.serverPort()}};
        storage.saveSettings(settings);
        auto make = [](const QString& id, int port) {
            ServiceConfig c;
            c.id = id;
            c.name = id;
            c.host = "127.0.0.1";
            c.port = port;
            return c;
        };
        storage.saveServices({make("web", web.serverPort()), make("stalled", stalled.port())});

        LineProcess round(QStringLiteral(VIGILO_ROUND_RUNNER),
                          {QStringLiteral("--background-round")}, isolatedEnvironment(dir.path()));
        const QString webTarget = QStringLiteral("127.0.0.1:%1").arg(web.serverPort());
        ASSERT_TRUE(round.waitForLine(
            [&](const QString& line) {
                return line.startsWith(QStringLiteral("round probe-end ") + webTarget);
            },
            10'000));
        ASSERT_TRUE(round.waitForLineStartingWith(
            QStringLiteral("round probe-start 127.0.0.1:%1").arg(stalled.port()), 10'000));
        const qint64 signalledMs = QDateTime::currentMSecsSinceEpoch();
        ASSERT_EQ(::kill(pid_t(round.processId()), signal), 0);

        ASSERT_TRUE(round.waitForExit(10'000));
        EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - signalledMs, 10'000);
        EXPECT_EQ(round.exitCode(), 0) << signal << round.errorOutput().toStdString();
        EXPECT_TRUE(round.lines().contains(
            QStringLiteral("Background round stopped early: 2 services checked: 1 up, 1 not "
                           "finished before the stop.")))
            << round.lines().join('\n').toStdString();

        store->reload();
        EXPECT_FALSE(storage.loadBackgroundRoundStart().has_value());
        const auto statuses = storage.loadStatuses();
        EXPECT_EQ(statuses.value("web").status, ServiceStatus::up);
        EXPECT_TRUE(statuses.value("web").lastCheckMs.has_value());
        EXPECT_FALSE(statuses.contains("stalled"));
    }
}
