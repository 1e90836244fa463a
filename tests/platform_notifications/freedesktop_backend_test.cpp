/*
 * Drives the notification service and its freedesktop backend against a live dunst and checks the
 * outcome mostly by asking the server itself. A notification goes from the service through the
 * backend over the session bus; user actions are imitated with dunstctl and come back as bus
 * signals. Successive backends in one test share a single id file, which is how a restart of the
 * program is imitated. A second fixture adds a monitoring engine on a virtual clock. Bus and
 * server run in real time, so tests act first and then poll with a time limit.
 */
#include "engine/monitor_engine.h"
#include "freedesktop_notification_backend.h"
#include "memory_store.h"
#include "notify/engine_notifications.h"
#include "notify/notification_service.h"
#include "scripted_network.h"
#include "session_tools.h"
#include "storage/storage.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace session_tools;

namespace {

// A real dunst on the test's private session bus, fresh for every test.
class FreedesktopBackendTest : public ::testing::Test {
protected:
    // The server has to own its bus name before a backend talks to it. A failed assertion here
    // returns early and gtest skips the test body, so the null backend and notifier are not used
    // there.
    void SetUp() override {
        server = std::make_unique<DunstServer>();
        ASSERT_TRUE(server->running()) << "dunst did not take org.freedesktop.Notifications";
        useBackend(makeBackend());
    }
    // The notifier holds its own reference to the backend, so it has to go first for the backend's
    // reset to release the last one. The server goes last, so the backend is torn down while the
    // server still runs. Resetting null pointers does nothing, so this also works after a failed
    // SetUp().
    void TearDown() override {
        notifier.reset();
        backend.reset();
        server.reset();
    }

    // Each backend stands for one process of the program; they share the id file.
    std::shared_ptr<FreedesktopNotificationBackend> makeBackend() {
        // The fixture itself does not create the "vigilo" folder inside the temporary directory,
        // yet tests that hand ids from one backend to the next need the file to be written there.
        return std::make_shared<FreedesktopNotificationBackend>(
            QDBusConnection::sessionBus(), FreedesktopNotificationBackend::kDefaultCallTimeoutMs,
            runtimeDir.filePath(QStringLiteral("vigilo/notification-ids.json")));
    }
    // The old notifier keeps the old backend alive until the new notifier has been built and
    // assigned. Signal connections made to the old notifier end with it, so a test has to connect
    // after this call.
    void useBackend(std::shared_ptr<FreedesktopNotificationBackend> next) {
        backend = std::move(next);
        notifier = std::make_unique<NotificationService>(backend);
        // Labels are what makes the service attach actions. Without them a click or "Acknowledge"
        // would have nothing to trigger.
        notifier->setActionLabels([] {
            return NotificationActionLabels{QStringLiteral("Show window"),
                                            QStringLiteral("Acknowledge")};
        });
    }

    // Runs the event loop until the show task has finished. The key doubles as the only service
    // id, so an acknowledgement would name that same key.
    void show(const QString& key, const QString& title, const QString& body, bool sound = true,
              NotificationKind kind = NotificationKind::serviceBack) {
        DesktopNotification n{kind, key, title, body, sound, {key}};
        QCoro::waitFor(notifier->show(n));
    }
    void cancel(const QString& key) { QCoro::waitFor(notifier->cancel(key)); }
    // Dunst queues notifications it has no room to display, so both groups are added up. Closed
    // ones that are only in the history do not count.
    static int standing() {
        return dunstCount(QStringLiteral("displayed")) + dunstCount(QStringLiteral("waiting"));
    }
    // The server works independently of the test, hence the polling for up to 3 s. The count has
    // to match only once in that time; a check that nothing changes needs the reverse form,
    // spinning for a deviation and expecting none.
    static bool standingBecomes(int n) {
        return spinUntil([n] { return standing() == n; }, 3000);
    }

    // Declared first and therefore destroyed last, after the backends that use the file in it.
    // Gtest builds a new fixture object for each test, so ids do not leak from one test into the
    // next.
    QTemporaryDir runtimeDir;
    std::unique_ptr<DunstServer> server;
    std::shared_ptr<FreedesktopNotificationBackend> backend;
    std::unique_ptr<NotificationService> notifier;
};

// Sorted so that comparisons do not depend on the order of the history. Duplicates stay in, so an
// extra notification still makes a comparison fail.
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
    // Zero stands for "no notification known for this key", so any other value shows that the
    // server's answer was stored.
    EXPECT_NE(backend->serverIdFor(QStringLiteral("svc-1")), 0u);
    // Closing moves the standing notifications into the history, where their texts can be read. It
    // empties the screen, so it comes after the checks on the standing count.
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
    // Three shows under two keys: a replacement leaves 2 standing, a missing one would leave 3.
    ASSERT_TRUE(standingBecomes(2));
    const auto history = dunstCloseAllAndReadHistory();
    // "down" must be absent: it was overwritten in place, whereas a closed notification would have
    // entered the history.
    EXPECT_EQ(summaries(history),
              (QStringList{QStringLiteral("back"), QStringLiteral("internet")}));
}

TEST_F(FreedesktopBackendTest, CancelClosesOnlyThatKeysNotification) {
    show(QStringLiteral("svc-1"), QStringLiteral("one"), QStringLiteral("b"));
    show(QStringLiteral("svc-2"), QStringLiteral("two"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(2));
    cancel(QStringLiteral("svc-1"));
    EXPECT_TRUE(standingBecomes(1));
    // Cancelling also forgets the server's id, so a later show of this key has nothing to replace.
    EXPECT_EQ(backend->serverIdFor(QStringLiteral("svc-1")), 0u);
    // Cancelling again, or a key that never showed anything, changes nothing.
    cancel(QStringLiteral("svc-1"));
    cancel(QStringLiteral("never-shown"));
    EXPECT_EQ(standing(), 1);
    const auto history = dunstCloseAllAndReadHistory();
    // The cancelled "one" is listed too, because closing sends it to the history. The drop of the
    // standing count to 1 is what proves the cancel.
    EXPECT_EQ(summaries(history), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(FreedesktopBackendTest, AKeyDismissedByTheUserShowsAnewNextTime) {
    show(QStringLiteral("svc-1"), QStringLiteral("one"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(1));
    // Closing from outside reaches the backend as a signal on the bus. The test waits until the id
    // is forgotten; otherwise the next show could still ask to replace the dismissed notification.
    run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")});
    ASSERT_TRUE(
        spinUntil([&] { return backend->serverIdFor(QStringLiteral("svc-1")) == 0; }, 3000));
    show(QStringLiteral("svc-1"), QStringLiteral("again"), QStringLiteral("b"));
    EXPECT_TRUE(standingBecomes(1));
}

TEST_F(FreedesktopBackendTest, NotifyCarriesTheIconTheDesktopEntryAndTheSoundHints) {
    // Watch the Notify calls on the bus as the server receives them.
    QProcess monitor;
    monitor.start(
        QStringLiteral("dbus-monitor"),
        {QStringLiteral("--session"),
         QStringLiteral(
             "type='method_call',interface='org.freedesktop.Notifications',member='Notify'")});
    ASSERT_TRUE(monitor.waitForStarted(5000));
    QByteArray out;
    // dbus-monitor gives up its own bus name when it becomes a monitor, and prints NameLost at
    // that point. Notifications sent before then could be missed.
    ASSERT_TRUE(spinUntil(
        [&] {
            monitor.waitForReadyRead(20);
            out += monitor.readAllStandardOutput();
            return out.contains("NameLost");
        },
        5000));
    show(QStringLiteral("with-sound"), QStringLiteral("loud"), QStringLiteral("b"), true);
    show(QStringLiteral("without-sound"), QStringLiteral("quiet"), QStringLiteral("b"), false);
    // The second call's header can arrive before its arguments. The last argument of Notify is the
    // expiry time, here -1, so output ending in it means the call is complete. The result goes
    // unchecked because a missing call fails the isEmpty() assertions below.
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
    // Each piece after a separator holds one call with its arguments. Pieces are then picked by
    // title, so their order does not matter.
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
    // The \s+ spans the line breaks and indentation that dbus-monitor puts between a hint's name
    // and its value.
    const QRegularExpression soundName(
        QStringLiteral(R"(string "sound-name"\s+variant\s+string "message-new-instant")"));
    const QRegularExpression suppress(
        QStringLiteral(R"(string "suppress-sound"\s+variant\s+boolean true)"));
    EXPECT_TRUE(soundName.match(loud).hasMatch()) << loud.toStdString();
    EXPECT_FALSE(loud.contains(QStringLiteral("suppress-sound")));
    EXPECT_TRUE(suppress.match(quiet).hasMatch()) << quiet.toStdString();
    EXPECT_FALSE(quiet.contains(QStringLiteral("sound-name")));
    EXPECT_TRUE(loud.contains(QStringLiteral("string \"Vigilo\"")));
    // Program name, id to replace and icon are consecutive arguments of Notify. Matching them
    // together ties "vigilo" to the icon, since the desktop-entry hint holds the same string. The
    // id may be any number.
    const QRegularExpression icon(
        QStringLiteral(R"(string "Vigilo"\s+uint32 \d+\s+string "vigilo")"));
    const QRegularExpression desktopEntry(
        QStringLiteral(R"(string "desktop-entry"\s+variant\s+string "vigilo")"));
    for (const QString& call : {loud, quiet}) {
        EXPECT_TRUE(icon.match(call).hasMatch()) << call.toStdString();
        EXPECT_TRUE(desktopEntry.match(call).hasMatch()) << call.toStdString();
    }
}

TEST_F(FreedesktopBackendTest, ALaterProcessReplacesAndRemovesWhatAnEarlierOneShowed) {
    show(QStringLiteral("svc-1"), QStringLiteral("round one"), QStringLiteral("b"));
    show(QStringLiteral("svc-2"), QStringLiteral("other service"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(2));

    useBackend(makeBackend()); // the next background round
    // This backend has shown nothing yet, so it can learn the id of svc-1 only from the file. With
    // the id the count stays at 2; without it "round two" would be a third notification.
    show(QStringLiteral("svc-1"), QStringLiteral("round two"), QStringLiteral("b"));
    EXPECT_TRUE(standingBecomes(2));

    useBackend(makeBackend()); // the program after a restart: deleting svc-2 removes its note
    cancel(QStringLiteral("svc-2"));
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
    // Ours was the first notification on the old server. If the new one numbers from the same
    // start, one of these three receives that old id.
    for (int i = 0; i < 3; ++i)
        run(QStringLiteral("notify-send"),
            {QStringLiteral("someone else %1").arg(i), QStringLiteral("b")});
    ASSERT_TRUE(standingBecomes(3));

    useBackend(makeBackend());
    show(QStringLiteral("svc-1"), QStringLiteral("after"), QStringLiteral("b"));
    // Three foreign notifications plus ours make 4. Reusing the old id could overwrite a foreign
    // one and leave 3.
    EXPECT_TRUE(standingBecomes(4)) << "old id " << oldId;
    const auto history = dunstCloseAllAndReadHistory();
    EXPECT_TRUE(summaries(history).contains(QStringLiteral("after")));
    EXPECT_EQ(summaries(history).filter(QStringLiteral("someone else")).size(), 3);
}

TEST_F(FreedesktopBackendTest, ClickingANotificationActivatesItsKey) {
    QStringList activated;
    QObject::connect(notifier.get(), &NotificationService::activated,
                     [&](const QString& key) { activated << key; });
    show(QStringLiteral("svc-1"), QStringLiteral("back"), QStringLiteral("b"));
    ASSERT_TRUE(standingBecomes(1));
    // What dunst does on a click on the notification: its default action.
    run(QStringLiteral("dunstctl"), {QStringLiteral("action"), QStringLiteral("0")});
    // The click comes back over the bus, so the signal is awaited. The backend knows it by the
    // server's id, and the service has to report the key instead.
    ASSERT_TRUE(spinUntil([&] { return activated.size() == 1; }, 3000));
    EXPECT_EQ(activated[0], QStringLiteral("svc-1"));
}

namespace {

// A monitoring engine in virtual time whose notifications go to the real server.
class EngineOnTheDesktopTest : public FreedesktopBackendTest, public ScriptedNetwork {
protected:
    void SetUp() override {
        FreedesktopBackendTest::SetUp();
        // A fatal assertion in the base SetUp() returns only from that function. Without this
        // check the code below would dereference a null notifier.
        if (HasFatalFailure())
            return;
        setInternet(true);
        // Settings and services go into the store before the engine is built on that same store.
        // The Storage object is needed only for writing them.
        Storage storage(store);
        storage.saveSettings(testSettings());
        ServiceConfig mail = service(QStringLiteral("mail"), 25, QStringLiteral("Mail"));
        mail.repeatAlarm = true;
        mail.repeatIntervalSeconds = 60;
        storage.saveServices({mail});
        // The internet is up while port 25 is down, so the failure belongs to the service and not
        // to the connection.
        setService(25, false);
        engine = std::make_unique<MonitorEngine>(store, clock, checker);
        // Connected before init(), so anything the engine reports from then on already has a
        // receiver.
        showEngineNotifications(*engine, *notifier);
        engine->init();
    }
    // The engine was tied to the notifier by reference, so it has to be gone before the base class
    // destroys the notifier.
    void TearDown() override {
        engine.reset();
        FreedesktopBackendTest::TearDown();
    }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::unique_ptr<MonitorEngine> engine;
};

} // namespace

TEST_F(EngineOnTheDesktopTest, AcknowledgingFromTheNotificationStopsTheRepeats) {
    int activated = 0;
    QObject::connect(notifier.get(), &NotificationService::activated, [&] { ++activated; });
    clock->advance(10'000);
    ASSERT_TRUE(engine->alarmActive(QStringLiteral("mail")));
    ASSERT_TRUE(standingBecomes(1));
    // A repeat replaces the standing notification and still offers the action.
    clock->advance(60'000);
    // Spins 500 ms of real time hoping to fail: the expected result is that the count never leaves
    // 1. A repeat that stacked up would make it 2.
    EXPECT_FALSE(spinUntil([] { return standing() != 1; }, 500));

    // The user opens the notification's menu and chooses "Acknowledge".
    run(QStringLiteral("dunstctl"), {QStringLiteral("context")});
    ASSERT_TRUE(spinUntil([&] { return !engine->alarmActive(QStringLiteral("mail")); }, 3000));
    // Tells an acknowledged alarm from one that ended because the service recovered.
    EXPECT_TRUE(engine->runtimes().value(QStringLiteral("mail")).alarmAcknowledged);

    // No more repeats once the user has dismissed it, and the window was never asked for.
    run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")});
    // The screen has to be empty first. Repeats replace a standing notification, so with one still
    // there a further repeat would not change the count.
    ASSERT_TRUE(standingBecomes(0));
    // Ten virtual minutes span ten repeat intervals of 60 s, so a repeat that was still active
    // would show up.
    clock->advance(10 * 60'000);
    EXPECT_FALSE(spinUntil([] { return standing() > 0; }, 500));
    EXPECT_EQ(activated, 0);
}
