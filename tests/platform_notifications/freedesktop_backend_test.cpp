#include "freedesktop_notification_backend.h"
#include "notify/notification_service.h"
#include "session_tools.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace session_tools;

namespace {

// A real dunst on the test's private session bus, fresh for every test.
class FreedesktopBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<DunstServer>();
        ASSERT_TRUE(server->running()) << "dunst did not take org.freedesktop.Notifications";
        NotificationService::resetForTesting();
        backend = makeBackend();
        NotificationService::setBackend(backend);
    }
    void TearDown() override {
        NotificationService::resetForTesting();
        backend.reset();
        server.reset();
    }

    // Each backend stands for one process of the program; they share the id file.
    std::shared_ptr<FreedesktopNotificationBackend> makeBackend() {
        return std::make_shared<FreedesktopNotificationBackend>(
            QDBusConnection::sessionBus(), FreedesktopNotificationBackend::kDefaultCallTimeoutMs,
            runtimeDir.filePath(QStringLiteral("vigilo/notification-ids.json")));
    }
    void useBackend(std::shared_ptr<FreedesktopNotificationBackend> next) {
        NotificationService::resetForTesting();
        backend = std::move(next);
        NotificationService::setBackend(backend);
    }

    static void show(const QString& key, const QString& title, const QString& body,
                     bool sound = true) {
        QCoro::waitFor(NotificationService::show(key, title, body, sound));
    }
    static int standing() {
        return dunstCount(QStringLiteral("displayed")) + dunstCount(QStringLiteral("waiting"));
    }
    static bool standingBecomes(int n) {
        return spinUntil([n] { return standing() == n; }, 3000);
    }

    QTemporaryDir runtimeDir;
    std::unique_ptr<DunstServer> server;
    std::shared_ptr<FreedesktopNotificationBackend> backend;
};

QStringList summaries(const QList<ShownNotification>& list) {
    QStringList out;
    for (const auto& n : list)
        out << n.summary;
    out.sort();
    return out;
}

} // namespace

TEST_F(FreedesktopBackendTest, ShowsTitleAndBodyUnderTheProgramsName) {
    show(QStringLiteral("svc-1"), QStringLiteral("🔴 Mail is down"),
         QStringLiteral("No connection to mail.example.org:25."));
    ASSERT_TRUE(standingBecomes(1));
    EXPECT_NE(backend->serverIdFor(QStringLiteral("svc-1")), 0u);
    const auto history = dunstCloseAllAndReadHistory();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].appName, QStringLiteral("Vigilo"));
    EXPECT_EQ(history[0].summary, QStringLiteral("🔴 Mail is down"));
    EXPECT_EQ(history[0].body, QStringLiteral("No connection to mail.example.org:25."));
}

TEST_F(FreedesktopBackendTest, ANewerNotificationOfAKeyReplacesTheOlderOne) {
    show(QStringLiteral("svc-1"), QStringLiteral("down"), QStringLiteral("first"));
    show(QStringLiteral("__internet__"), QStringLiteral("internet"), QStringLiteral("lost"));
    show(QStringLiteral("svc-1"), QStringLiteral("back"), QStringLiteral("second"));
    ASSERT_TRUE(standingBecomes(2));
    const auto history = dunstCloseAllAndReadHistory();
    EXPECT_EQ(summaries(history),
              (QStringList{QStringLiteral("back"), QStringLiteral("internet")}));
}

TEST_F(FreedesktopBackendTest, CancelClosesOnlyThatKeysNotification) {
    show(QStringLiteral("svc-1"), QStringLiteral("one"), QStringLiteral("b"));
    show(QStringLiteral("svc-2"), QStringLiteral("two"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(2));
    QCoro::waitFor(NotificationService::cancel(QStringLiteral("svc-1")));
    EXPECT_TRUE(standingBecomes(1));
    EXPECT_EQ(backend->serverIdFor(QStringLiteral("svc-1")), 0u);
    // Cancelling again, or a key that never showed anything, changes nothing.
    QCoro::waitFor(NotificationService::cancel(QStringLiteral("svc-1")));
    QCoro::waitFor(NotificationService::cancel(QStringLiteral("never-shown")));
    EXPECT_EQ(standing(), 1);
    const auto history = dunstCloseAllAndReadHistory();
    EXPECT_EQ(summaries(history), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(FreedesktopBackendTest, AKeyDismissedByTheUserShowsAnewNextTime) {
    show(QStringLiteral("svc-1"), QStringLiteral("one"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(1));
    run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")});
    ASSERT_TRUE(
        spinUntil([&] { return backend->serverIdFor(QStringLiteral("svc-1")) == 0; }, 3000));
    show(QStringLiteral("svc-1"), QStringLiteral("again"), QStringLiteral("b"));
    EXPECT_TRUE(standingBecomes(1));
}

TEST_F(FreedesktopBackendTest, TheSoundFlagBecomesSoundHints) {
    // Watch the Notify calls on the bus as the server receives them.
    QProcess monitor;
    monitor.start(
        QStringLiteral("dbus-monitor"),
        {QStringLiteral("--session"),
         QStringLiteral(
             "type='method_call',interface='org.freedesktop.Notifications',member='Notify'")});
    ASSERT_TRUE(monitor.waitForStarted(5000));
    QByteArray out;
    ASSERT_TRUE(spinUntil(
        [&] {
            monitor.waitForReadyRead(20);
            out += monitor.readAllStandardOutput();
            return out.contains("NameLost");
        },
        5000));
    show(QStringLiteral("with-sound"), QStringLiteral("loud"), QStringLiteral("b"), true);
    show(QStringLiteral("without-sound"), QStringLiteral("quiet"), QStringLiteral("b"), false);
    spinUntil(
        [&] {
            monitor.waitForReadyRead(20);
            out += monitor.readAllStandardOutput();
            return out.count("member=Notify") >= 2 && out.trimmed().endsWith("int32 -1");
        },
        5000);
    monitor.terminate();
    monitor.waitForFinished(3000);

    const QString text = QString::fromUtf8(out);
    const QStringList calls = text.split(QStringLiteral("method call"), Qt::SkipEmptyParts);
    QString loud, quiet;
    for (const QString& call : calls) {
        if (call.contains(QStringLiteral("string \"loud\"")))
            loud = call;
        if (call.contains(QStringLiteral("string \"quiet\"")))
            quiet = call;
    }
    ASSERT_FALSE(loud.isEmpty()) << text.toStdString();
    ASSERT_FALSE(quiet.isEmpty()) << text.toStdString();
    const QRegularExpression soundName(
        QStringLiteral(R"(string "sound-name"\s+variant\s+string "message-new-instant")"));
    const QRegularExpression suppress(
        QStringLiteral(R"(string "suppress-sound"\s+variant\s+boolean true)"));
    EXPECT_TRUE(soundName.match(loud).hasMatch()) << loud.toStdString();
    EXPECT_FALSE(loud.contains(QStringLiteral("suppress-sound")));
    EXPECT_TRUE(suppress.match(quiet).hasMatch()) << quiet.toStdString();
    EXPECT_FALSE(quiet.contains(QStringLiteral("sound-name")));
    EXPECT_TRUE(loud.contains(QStringLiteral("string \"Vigilo\"")));
}

TEST_F(FreedesktopBackendTest, ALaterProcessReplacesAndRemovesWhatAnEarlierOneShowed) {
    show(QStringLiteral("svc-1"), QStringLiteral("round one"), QStringLiteral("b"));
    show(QStringLiteral("svc-2"), QStringLiteral("other service"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(2));

    useBackend(makeBackend()); // the next background round
    show(QStringLiteral("svc-1"), QStringLiteral("round two"), QStringLiteral("b"));
    EXPECT_TRUE(standingBecomes(2));

    useBackend(makeBackend()); // the program after a restart: deleting svc-2 removes its note
    QCoro::waitFor(NotificationService::cancel(QStringLiteral("svc-2")));
    EXPECT_TRUE(standingBecomes(1));
    const auto history = dunstCloseAllAndReadHistory();
    EXPECT_EQ(summaries(history),
              (QStringList{QStringLiteral("other service"), QStringLiteral("round two")}));
}

TEST_F(FreedesktopBackendTest, IdsOfAnEarlierServerAreNeverReused) {
    show(QStringLiteral("svc-1"), QStringLiteral("before"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(1));
    const uint oldId = backend->serverIdFor(QStringLiteral("svc-1"));

    // The notification server restarts; another program's notification may now get the id ours
    // had before.
    server.reset();
    server = std::make_unique<DunstServer>();
    ASSERT_TRUE(server->running());
    for (int i = 0; i < 3; ++i)
        run(QStringLiteral("notify-send"),
            {QStringLiteral("someone else %1").arg(i), QStringLiteral("b")});
    ASSERT_TRUE(standingBecomes(3));

    useBackend(makeBackend());
    show(QStringLiteral("svc-1"), QStringLiteral("after"), QStringLiteral("b"));
    EXPECT_TRUE(standingBecomes(4)) << "old id " << oldId;
    const auto history = dunstCloseAllAndReadHistory();
    EXPECT_TRUE(summaries(history).contains(QStringLiteral("after")));
    EXPECT_EQ(summaries(history).filter(QStringLiteral("someone else")).size(), 3);
}
