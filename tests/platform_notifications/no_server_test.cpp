/*
 * Checks how the notification service and its backend cope with a missing, mute or limited
 * notification server. The cases are an unreachable bus, a bus without the service, a server that
 * never replies and one that supports no actions. The first three are judged by the time the calls
 * take and by the absence of a stored id, the last by what a small server object in this process
 * received. Tests that start their own bus keep backends and connections in an inner block, so
 * these are released before the named connections are dropped and the bus ends.
 */
#include "freedesktop_notification_backend.h"
#include "notify/notification_service.h"
#include "session_tools.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace session_tools;

namespace {

// Shows and cancels through the notifier and returns how long that took, in ms.
qint64 showAndCancel(const std::shared_ptr<FreedesktopNotificationBackend>& backend) {
    // A new service has not been initialised, so the first show includes that step and the
    // measured time covers it.
    NotificationService notifier(backend);
    QElapsedTimer elapsed;
    elapsed.start();
    DesktopNotification n{NotificationKind::serviceDown,
                          QStringLiteral("svc"),
                          QStringLiteral("t"),
                          QStringLiteral("b"),
                          true,
                          {QStringLiteral("svc")}};
    EXPECT_NO_THROW(QCoro::waitFor(notifier.show(n)));
    // The second show reuses the key but asks for silence, so both sound variants go through the
    // same failure path.
    n.sound = false;
    EXPECT_NO_THROW(QCoro::waitFor(notifier.show(n)));
    EXPECT_NO_THROW(QCoro::waitFor(notifier.cancel(QStringLiteral("svc"))));
    return elapsed.elapsed();
}

// A notification server without actions: it records what it was asked to show.
class PlainServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry per Notify call, so the size is also the number of calls received.
    QList<QStringList> actions;
public slots:
    // "actions" is absent from this list, which is how a server tells clients that it cannot offer
    // any.
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    // The parameter types have to correspond to the arguments of the D-Bus method, because Qt
    // picks the exported slot by name and signature.
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&,
                const QStringList& requested, const QVariantMap&, int) {
        actions.append(requested);
        // Taken after the append, so ids start at 1. Zero is not a valid notification id.
        return uint(actions.size());
    }
};

// Takes the notification server's name and never answers.
class SilentServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Counts calls that arrived, which shows that a client's wait came from a missing answer and
    // not from a missing delivery.
    int received = 0;
public slots:
    // The only slot here. Qt answers a call to any other method with an error straight away, so
    // time is lost on Notify alone.
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&,
                const QStringList&, const QVariantMap&, int) {
        ++received;
        // Tells QtDBus not to send a reply when the slot returns. The 0 below is therefore
        // discarded, and no reply follows later.
        setDelayedReply(true);
        return 0;
    }
};

// Connects to the bus as `connectionName` and serves `server` there as the notification server.
bool serveNotifications(const QString& address, const QString& connectionName, QObject* server) {
    // Qt keeps the connection under its name after this local copy is gone, so the server stays
    // reachable. The caller has to end it with disconnectFromBus().
    QDBusConnection connection = QDBusConnection::connectToBus(address, connectionName);
    // The object is registered before the service name, so a client that sees the name also finds
    // the object behind it. If the first step fails, the name is not requested.
    return connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), server,
                                     QDBusConnection::ExportAllSlots) &&
           connection.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

} // namespace

TEST(NoNotificationServer, WithoutASessionBusNothingIsShownAndNothingFails) {
    QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/vigilo-test-bus"), QStringLiteral("vigilo-no-bus"));
    ASSERT_FALSE(none.isConnected());
    auto backend = std::make_shared<FreedesktopNotificationBackend>(
        none, FreedesktopNotificationBackend::kDefaultCallTimeoutMs, QString());
    EXPECT_FALSE(QCoro::waitFor(backend->initialize()));
    // Two shows and a cancel together stay below a single time-out, so none of them waited for one
    // to run out.
    EXPECT_LT(showAndCancel(backend), FreedesktopNotificationBackend::kDefaultCallTimeoutMs);
    EXPECT_EQ(backend->serverIdFor(QStringLiteral("svc")), 0u);
    QDBusConnection::disconnectFromBus(QStringLiteral("vigilo-no-bus"));
}

TEST(NoNotificationServer, OnABusWithoutTheServiceCallsEndAtOnce) {
    EmptyBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    {
        // Qt closes a named connection only once its last QDBusConnection copy is gone. The block
        // ends this copy and the backend's before disconnectFromBus() below.
        QDBusConnection connection =
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("vigilo-empty"));
        ASSERT_TRUE(connection.isConnected());
        auto backend = std::make_shared<FreedesktopNotificationBackend>(
            connection, FreedesktopNotificationBackend::kDefaultCallTimeoutMs, QString());
        // The bus answers "no such service" immediately; nothing waits for the time-out.
        EXPECT_LT(showAndCancel(backend), FreedesktopNotificationBackend::kDefaultCallTimeoutMs);
        EXPECT_EQ(backend->serverIdFor(QStringLiteral("svc")), 0u);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("vigilo-empty"));
}

TEST(NoNotificationServer, AServerThatNeverAnswersCostsOnlyTheShortTimeOut) {
    EmptyBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    {
        SilentServer silent;
        // Server and client use separate connections but share this thread. The silent object
        // receives its calls because waitFor() keeps the event loop running.
        ASSERT_TRUE(serveNotifications(bus.address(), QStringLiteral("vigilo-silent"), &silent));

        QDBusConnection client =
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("vigilo-client"));
        constexpr int kTimeoutMs = 300;
        auto backend =
            std::make_shared<FreedesktopNotificationBackend>(client, kTimeoutMs, QString());
        // At 300 ms per unanswered show about 600 ms are expected. The lower bound of 550 ms
        // allows for timers that fire slightly early; the upper bound is wide so that a slow
        // machine does not fail the test.
        const qint64 took = showAndCancel(backend);
        EXPECT_EQ(silent.received, 2);
        // Two unanswered shows, each given up after the short time-out; the cancel has no id.
        EXPECT_GE(took, 2 * kTimeoutMs - 50);
        EXPECT_LT(took, FreedesktopNotificationBackend::kDefaultCallTimeoutMs * 2);
        // Without a reply there is no server id to store, which is also why the cancel had nothing
        // to send.
        EXPECT_EQ(backend->serverIdFor(QStringLiteral("svc")), 0u);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("vigilo-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("vigilo-silent"));
}

TEST(ServerWithoutActions, GetsNotificationsWithoutActions) {
    EmptyBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    {
        PlainServer plain;
        ASSERT_TRUE(serveNotifications(bus.address(), QStringLiteral("vigilo-plain"), &plain));
        QDBusConnection client =
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("vigilo-plain-client"));
        NotificationService notifier(std::make_shared<FreedesktopNotificationBackend>(
            client, FreedesktopNotificationBackend::kDefaultCallTimeoutMs, QString()));
        // With labels set, an empty action list can only be due to the server's capabilities.
        notifier.setActionLabels([] {
            return NotificationActionLabels{QStringLiteral("Show window"),
                                            QStringLiteral("Acknowledge")};
        });
        // A down service is the kind that offers both opening and acknowledging, so there is
        // something to leave out.
        const DesktopNotification down{NotificationKind::serviceDown,
                                       QStringLiteral("svc"),
                                       QStringLiteral("t"),
                                       QStringLiteral("b"),
                                       true,
                                       {QStringLiteral("svc")}};
        QCoro::waitFor(notifier.show(down));
        // Guards the index below: exactly one call must have been recorded.
        ASSERT_TRUE(spinUntil([&] { return plain.actions.size() == 1; }, 3000));
        EXPECT_TRUE(plain.actions[0].isEmpty());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("vigilo-plain-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("vigilo-plain"));
}

#include "no_server_test.moc"
