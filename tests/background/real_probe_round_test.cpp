/*
 * Runs one background round in this process against loopback ports and then reads the store to see
 * what it recorded. One service answers, one refuses the connection and three have port numbers
 * outside the valid range, so the round must turn bad configuration into ordinary down results and
 * still finish. The round and the test's Storage share one store object, while notifications go to
 * a recording backend.
 */
#include "background/background_round.h"
#include "clock/clock.h"
#include "notify/notification_service.h"
#include "probe/tcp_port_checker.h"
#include "recording_notification_backend.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include "reserved_port.h"
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

// The round with the program's real parts: TCP probes on loopback and the SQLite store.
TEST(RoundWithRealProbes, BadServicesAreRecordedAndTheRoundStillEnds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTcpServer refA, refB, web;
    ASSERT_TRUE(refA.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(refB.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    ReservedClosedPort closed;
    ASSERT_NE(closed.port(), 0);
    const int closedPort = closed.port();

    auto store = std::make_shared<SqliteKeyValueStore>(dir.filePath("vigilo.db"));
    Storage storage(store);
    AppSettings settings;
    settings.connectTimeoutSeconds = 2;
    settings.reliableServers = {ReliableServer{"127.0.0.1", refA.serverPort()},
                                ReliableServer{"127.0.0.1", refB.serverPort()}};
    storage.saveSettings(settings);
    auto make = [](const QString& id, const QString& host, int port) {
        ServiceConfig c;
        c.id = id;
        c.name = id;
        c.host = host;
        c.port = port;
        return c;
    };
    storage.saveServices({make("web", "127.0.0.1", web.serverPort()),
                          make("closed", "127.0.0.1", closedPort),
                          make("too-high", "127.0.0.1", 70000), make("zero", "127.0.0.1", 0),
                          make("negative", "127.0.0.1", -1)});

    auto notes = std::make_shared<RecordingNotificationBackend>();
    auto clock = systemClock();
    // The round is a coroutine; waitFor runs an event loop until it finishes, which the sockets
    // need to make progress.
    const auto result = QCoro::waitFor(runBackgroundCheckRound(
        store, clock, std::make_shared<TcpPortChecker>(clock), QStringLiteral("en_US.UTF-8"),
        std::make_shared<NotificationService>(notes)));

    EXPECT_TRUE(result.success) << result.message.toStdString();
    EXPECT_EQ(result.message, "Background round: 5 services checked: 1 up, 4 down.");
    store->reload();
    const auto statuses = storage.loadStatuses();
    EXPECT_EQ(statuses.value("web").status, ServiceStatus::up);
    for (const char* id : {"closed", "too-high", "zero", "negative"}) {
        EXPECT_EQ(statuses.value(id).status, ServiceStatus::down) << id;
        // Exactly one notification for each service that is down, even though all four failures
        // come from the same round.
        EXPECT_EQ(notes->shownFor(id).size(), 1) << id;
    }
    // One incident for each of the four down services and none for "web".
    EXPECT_EQ(storage.loadIncidents().size(), 4);
    EXPECT_FALSE(storage.loadBackgroundRoundStart().has_value());
}
