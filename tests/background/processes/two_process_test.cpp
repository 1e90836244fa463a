#include "process_tools.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include "../reserved_port.h"
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's engine and a background round as two real processes on one store: the round
// marks itself, the engine that starts meanwhile checks nothing until the round has cleared its
// mark, then reloads what the round wrote and goes on from there.
namespace {

struct Probe {
    QString who;
    QString target;
    qint64 startMs = 0;
    qint64 endMs = 0;
};

// Pairs the "probe-start"/"probe-end" lines of one process into intervals.
QList<Probe> probesOf(const QStringList& lines) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\w+) probe-(start|end) (\S+) (\d+))"));
    QList<Probe> done;
    QMultiHash<QString, int> open;
    QList<Probe> all;
    for (const QString& line : lines) {
        const auto m = pattern.match(line);
        if (!m.hasMatch())
            continue;
        const QString target = m.captured(3);
        const qint64 at = m.captured(4).toLongLong();
        if (m.captured(2) == QLatin1String("start")) {
            open.insert(target, all.size());
            all.append({m.captured(1), target, at, -1});
        } else if (open.contains(target)) {
            const int index = open.values(target).last();
            open.remove(target, index);
            all[index].endMs = at;
        }
    }
    return all;
}

qint64 valueAfter(const QString& line, int field) {
    return line.split(' ').value(field).toLongLong();
}

} // namespace

TEST(TwoProcesses, TheEngineWaitsForTheRoundAndResumesWithWhatItWrote) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTcpServer refA, refB, web;
    ASSERT_TRUE(refA.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(refB.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    ReservedClosedPort closed;
    ASSERT_NE(closed.port(), 0);
    const int closedPort = closed.port();
    // Its probes take the whole connect time-out, so the round lasts a few real seconds.
    StalledListener stalled;
    ASSERT_NE(stalled.port(), 0);

    const QString storePath = dir.filePath(QStringLiteral("vigilo/vigilo.db"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("vigilo"))));
    auto store = std::make_shared<SqliteKeyValueStore>(storePath);
    Storage storage(store);
    AppSettings settings;
    settings.connectTimeoutSeconds = 2;
    settings.reliableServers = {ReliableServer{"127.0.0.1", refA.serverPort()},
                                ReliableServer{"127.0.0.1", refB.serverPort()}};
    storage.saveSettings(settings);
    auto make = [](const QString& id, int port) {
        ServiceConfig c;
        c.id = id;
        c.name = id;
        c.host = "127.0.0.1";
        c.port = port;
        c.intervalSeconds = 300; // one check each after the resume, no more
        return c;
    };
    storage.saveServices({make("web", web.serverPort()), make("closed", closedPort),
                          make("stalled", stalled.port())});

    const QProcessEnvironment env = isolatedEnvironment(dir.path());
    LineProcess round(QStringLiteral(VIGILO_ROUND_RUNNER), {QStringLiteral("--background-round")},
                      env);
    // The round has written its mark before its first probe.
    ASSERT_TRUE(round.waitForLineStartingWith(QStringLiteral("round probe-start"), 10'000));
    store->reload();
    ASSERT_TRUE(storage.backgroundRoundRunning(QDateTime::currentMSecsSinceEpoch()));

    LineProcess engine(QStringLiteral(VIGILO_ENGINE_HOST), {}, env);
    ASSERT_TRUE(engine.waitForLineStartingWith(QStringLiteral("init "), 10'000));
    const QString initLine = engine.lines().filter(QStringLiteral("init ")).first();
    EXPECT_TRUE(initLine.startsWith(QStringLiteral("init deferring=1"))) << initLine.toStdString();

    ASSERT_TRUE(round.waitForExit(30'000));
    EXPECT_EQ(round.exitCode(), 0) << round.errorOutput().toStdString();
    EXPECT_TRUE(round.lines().contains(
        QStringLiteral("Background round: 3 services checked: 1 up, 2 down.")))
        << round.lines().join('\n').toStdString();

    // The engine resumes (within its 500 ms polls) and checks every service once.
    ASSERT_TRUE(engine.waitForLineStartingWith(QStringLiteral("resumed "), 10'000));
    for (const char* id : {"web", "closed", "stalled"}) {
        ASSERT_TRUE(engine.waitForLineStartingWith(QStringLiteral("check-end %1 ").arg(id), 15'000))
            << id << "\n"
            << engine.lines().join('\n').toStdString();
    }
    engine.closeInput();
    ASSERT_TRUE(engine.waitForExit(10'000));
    EXPECT_EQ(engine.exitCode(), 0);

    // Never at the same time: every probe of the engine began after the round's last one ended.
    const QList<Probe> roundProbes = probesOf(round.lines());
    const QList<Probe> engineProbes = probesOf(engine.lines());
    ASSERT_FALSE(roundProbes.isEmpty());
    ASSERT_FALSE(engineProbes.isEmpty());
    qint64 roundEnd = 0;
    for (const Probe& p : roundProbes) {
        ASSERT_GE(p.endMs, 0) << "unfinished round probe of " << p.target.toStdString();
        roundEnd = std::max(roundEnd, p.endMs);
    }
    const QString resumedLine = engine.lines().filter(QStringLiteral("resumed ")).first();
    EXPECT_GE(valueAfter(resumedLine, 1), roundEnd);
    for (const Probe& p : engineProbes)
        EXPECT_GE(p.startMs, roundEnd) << p.target.toStdString();
    for (const QString& line : engine.lines().filter(QStringLiteral("check-start "))) {
        EXPECT_GE(valueAfter(line, 2), roundEnd) << line.toStdString();
    }
    // The engine found the round's two incidents when it resumed.
    EXPECT_TRUE(resumedLine.contains(QStringLiteral("incidents=2"))) << resumedLine.toStdString();

    // The store holds the round's incidents and entries, continued by the engine: the services
    // are still down with the incidents the round opened (no second incident, no second entry).
    // The round stamps them just after its last probe ended, before the engine resumed.
    const qint64 resumedMs = valueAfter(resumedLine, 1);
    store->reload();
    EXPECT_FALSE(storage.loadBackgroundRoundStart().has_value());
    const auto incidents = storage.loadIncidents();
    ASSERT_EQ(incidents.size(), 2);
    const auto statuses = storage.loadStatuses();
    for (const Incident& incident : incidents) {
        EXPECT_TRUE(incident.isOpen());
        EXPECT_LE(incident.startMs, resumedMs);
        EXPECT_EQ(statuses.value(incident.serviceId).openIncidentId, incident.id);
        EXPECT_EQ(statuses.value(incident.serviceId).status, ServiceStatus::down);
    }
    EXPECT_EQ(statuses.value("web").status, ServiceStatus::up);
    int down = 0, started = 0;
    for (const LogEntry& e : storage.loadLogs()) {
        if (e.type == LogType::serviceDown) {
            ++down;
            EXPECT_LE(e.timestampMs, resumedMs);
        }
        if (e.type == LogType::monitoringStarted) {
            ++started;
            EXPECT_GE(e.timestampMs, roundEnd);
        }
    }
    EXPECT_EQ(down, 2);
    EXPECT_EQ(started, 1);
}
