/*
 * Tests the notification service on its own, with a recording backend in place of a desktop. A
 * test sets the backend's flags, calls the service and then reads which calls arrived, or plays
 * the user by sending an answer back through the backend. Covered are the ids derived from keys,
 * initialisation on demand, failures that stay inside the service, the choice of actions and the
 * signals raised by answers. The fixture's service and the test share one backend object, so
 * changed flags take effect on the next call.
 */
#include "notify/notification_service.h"
#include "recording_notification_backend.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace {

// Counts initialisations and can refuse or fail.
class ScriptedBackend : public RecordingNotificationBackend {
public:
    // Refusal and failure are separate paths: with this off initialize() returns false, while
    // `fail` makes each overridden call throw.
    bool acceptInit = true;
    bool fail = false;

    QCoro::Task<bool> initialize() override {
        // Counted before the throw, so failed attempts are included.
        ++initializeCalls;
        if (fail)
            throw std::runtime_error("no service");
        co_return acceptInit;
    }
    QCoro::Task<> show(PlatformNotification notification) override {
        // Thrown inside a coroutine, the exception is kept in the task and surfaces where the task
        // is awaited. It comes before the recording, so a failed show leaves no trace in `shown`.
        if (fail)
            throw std::runtime_error("no service");
        // The qualified name calls the base version, which does the recording; an unqualified call
        // would end up in this override again.
        co_await RecordingNotificationBackend::show(std::move(notification));
    }
    QCoro::Task<> cancel(int id, QString key) override {
        if (fail)
            throw std::runtime_error("no service");
        co_await RecordingNotificationBackend::cancel(id, std::move(key));
    }
};

// The default for `summaryOf` stands for a summary of mixed kinds, one that names no single kind
// it sums up. `sound` is left as it is, so a test that cares has to set it.
DesktopNotification note(NotificationKind kind, const QString& key, QStringList serviceIds = {},
                         NotificationKind summaryOf = NotificationKind::burstSummary) {
    DesktopNotification n;
    n.kind = kind;
    n.key = key;
    n.title = QStringLiteral("T");
    n.body = QStringLiteral("B");
    n.serviceIds = std::move(serviceIds);
    n.summaryOf = summaryOf;
    return n;
}

// The ids are the strings a backend passes back when the user answers. The labels repeat those of
// withLabels(), since the expected lists are compared with what the service builds from them.
const NotificationAction kOpen{QStringLiteral("default"), QStringLiteral("Show window")};
const NotificationAction kAcknowledge{QStringLiteral("acknowledge"), QStringLiteral("Acknowledge")};

class NotificationServiceTest : public ::testing::Test {
protected:
    // Called by each test that needs it and not during set-up, because one test checks that no
    // actions appear without labels.
    void withLabels() {
        service.setActionLabels([] {
            return NotificationActionLabels{QStringLiteral("Show window"),
                                            QStringLiteral("Acknowledge")};
        });
    }
    void show(const DesktopNotification& n) { QCoro::waitFor(service.show(n)); }

    // Has to stay above `service`, whose initialiser uses it; members are initialised in the order
    // of declaration.
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
    NotificationService service{backend};
};

} // namespace

TEST(NotificationIds, AreFixedNonNegativeAndStable) {
    // Pinned values: an id must not change between runs or builds, or cancel after a restart
    // would miss the notification of the earlier run.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("__internet__"), 1319707044},
        {QStringLiteral("a"), 1678518572},
        {QStringLiteral("svc-1"), 2009059299},
        {QStringLiteral("Ünïcode ключ"), 1027150797},
        {QString(), 18652613},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(NotificationService::idFor(key), expected) << key.toStdString();
        EXPECT_EQ(NotificationService::idFor(key), NotificationService::idFor(QString(key)));
    }
    // The pinned keys are few, so 2000 more sample the range. The limits are those of a
    // non-negative signed 32-bit number: an unsigned 32-bit hash merely cast to int would turn
    // negative for about half of the keys.
    for (int i = 0; i < 2000; ++i) {
        const int id = NotificationService::idFor(QStringLiteral("service-%1").arg(i));
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 2147483647);
    }
}

TEST_F(NotificationServiceTest, ShowBeforeInitInitialisesThenShows) {
    DesktopNotification n = note(NotificationKind::serviceDown, QStringLiteral("svc"));
    n.sound = true;
    show(n);
    // The test never called init(), so this one initialisation came from show().
    EXPECT_EQ(backend->initializeCalls, 1);
    ASSERT_EQ(backend->shown.size(), 1);
    const auto& c = backend->shown.front();
    // The numeric id is derived from the key, so a later cancel can compute it again from the key
    // alone.
    EXPECT_EQ(c.id, NotificationService::idFor(QStringLiteral("svc")));
    EXPECT_EQ(c.key, QStringLiteral("svc"));
    EXPECT_EQ(c.title, QStringLiteral("T"));
    EXPECT_EQ(c.body, QStringLiteral("B"));
    EXPECT_TRUE(c.sound);
    // Without labels there are no actions.
    EXPECT_TRUE(c.actions.isEmpty());
}

TEST_F(NotificationServiceTest, InitRunsOnce) {
    QCoro::waitFor(service.init());
    QCoro::waitFor(service.init());
    show(note(NotificationKind::serviceBack, QStringLiteral("k")));
    // Two init() calls and a show give three occasions to initialise, but after the first success
    // the backend is not asked again.
    EXPECT_EQ(backend->initializeCalls, 1);
}

TEST_F(NotificationServiceTest, RefusedInitialisationIsRetriedByTheNextShow) {
    backend->acceptInit = false;
    QCoro::waitFor(service.init());
    show(note(NotificationKind::serviceBack, QStringLiteral("k")));
    // A refusal is not remembered as done: init() is refused (1) and the show tries again (2).
    // Once accepted, the next show makes it 3 and the one after it adds nothing.
    EXPECT_EQ(backend->initializeCalls, 2);
    backend->acceptInit = true;
    show(note(NotificationKind::serviceBack, QStringLiteral("k")));
    show(note(NotificationKind::serviceBack, QStringLiteral("k")));
    EXPECT_EQ(backend->initializeCalls, 3);
}

TEST_F(NotificationServiceTest, CancelDoesNotInitialise) {
    QCoro::waitFor(service.cancel(QStringLiteral("svc")));
    EXPECT_EQ(backend->initializeCalls, 0);
    // The cancel still reaches the backend, so a notification of an earlier run can be withdrawn
    // before anything is shown in this one.
    EXPECT_EQ(backend->cancelled, QStringList{QStringLiteral("svc")});
}

TEST_F(NotificationServiceTest, FailuresNeverReachTheCaller) {
    // Makes initialisation, show and cancel all throw, so the three calls below each meet a
    // failure.
    backend->fail = true;
    EXPECT_NO_THROW(QCoro::waitFor(service.init()));
    EXPECT_NO_THROW(show(note(NotificationKind::serviceDown, QStringLiteral("k"))));
    EXPECT_NO_THROW(QCoro::waitFor(service.cancel(QStringLiteral("k"))));
    EXPECT_TRUE(backend->shown.isEmpty());
}

TEST(NotificationServiceWithoutBackend, EveryCallIsAQuietNoOp) {
    NotificationService service(nullptr);
    EXPECT_NO_THROW(QCoro::waitFor(service.init()));
    EXPECT_NO_THROW(QCoro::waitFor(service.show(DesktopNotification{})));
    EXPECT_NO_THROW(QCoro::waitFor(service.cancel(QStringLiteral("k"))));
}

TEST_F(NotificationServiceTest, OnlyNotificationsOfDownServicesOfferToAcknowledge) {
    withLabels();
    const QList<NotificationAction> openOnly{kOpen};
    const QList<NotificationAction> both{kOpen, kAcknowledge};
    // Acknowledging is offered only where a service is down: for a down message, a repeat, or a
    // summary made up of one of these. A summary follows the kind in `summaryOf`, so one of mixed
    // kinds can only be opened.
    const struct Case {
        const char* name;
        DesktopNotification notification;
        QList<NotificationAction> actions;
    } cases[] = {
        {"down", note(NotificationKind::serviceDown, "a", {"a"}), both},
        {"alarm repeat", note(NotificationKind::alarmRepeat, "a", {"a"}), both},
        {"back", note(NotificationKind::serviceBack, "a", {"a"}), openOnly},
        {"internet lost", note(NotificationKind::internetLost, "__internet__"), openOnly},
        {"internet back", note(NotificationKind::internetBack, "__internet__"), openOnly},
        {"summary of downs",
         note(NotificationKind::burstSummary, "s", {"a", "b"}, NotificationKind::serviceDown),
         both},
        {"summary of repeats",
         note(NotificationKind::burstSummary, "s", {"a", "b"}, NotificationKind::alarmRepeat),
         both},
        {"summary of backs",
         note(NotificationKind::burstSummary, "s", {"a", "b"}, NotificationKind::serviceBack),
         openOnly},
        {"mixed summary", note(NotificationKind::burstSummary, "s", {"a", "b"}), openOnly},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the single entry checked below belongs to this case and
        // not to the one before.
        backend->clear();
        show(c.notification);
        ASSERT_EQ(backend->shown.size(), 1) << c.name;
        EXPECT_EQ(backend->shown[0].actions, c.actions) << c.name;
    }
}

TEST_F(NotificationServiceTest, TheUsersAnswersBecomeSignals) {
    withLabels();
    QStringList activated;
    QList<QStringList> acknowledged;
    QObject::connect(&service, &NotificationService::activated,
                     [&](const QString& key) { activated << key; });
    QObject::connect(&service, &NotificationService::acknowledgeRequested,
                     [&](const QStringList& ids) { acknowledged << ids; });
    // The key differs from the three service ids, so the test can tell which of them each signal
    // carries.
    show(note(NotificationKind::burstSummary, "burst", {"a", "b", "c"},
              NotificationKind::serviceDown));
    show(note(NotificationKind::serviceDown, "d", {"d"}));

    backend->userResponds("burst", "default");
    ASSERT_EQ(activated.size(), 1);
    // Opening reports the key of the notification, not the services it covers.
    EXPECT_EQ(activated[0], "burst");

    backend->userResponds("burst", "acknowledge");
    ASSERT_EQ(acknowledged.size(), 1);
    // Acknowledging a summary has to name all the services in it, in their original order.
    EXPECT_EQ(acknowledged[0], (QStringList{"a", "b", "c"}));

    // A notification replaced by one without the action, or withdrawn, acknowledges nothing;
    // neither do unknown keys and actions.
    show(note(NotificationKind::serviceBack, "d", {"d"}));
    // "d" was first shown as down and did offer this action. The newer notification withdrew the
    // offer, so a late answer to the old one must not count.
    backend->userResponds("d", "acknowledge");
    show(note(NotificationKind::serviceDown, "e", {"e"}));
    // Cancelling has to forget the offered action too, or the answer below would still acknowledge
    // "e".
    QCoro::waitFor(service.cancel("e"));
    backend->userResponds("e", "acknowledge");
    backend->userResponds("unknown", "acknowledge");
    // "burst" is still known here, so it is the action id alone that gets this answer ignored.
    backend->userResponds("burst", "something-else");
    // Both counts are still 1 from the first two answers, so none of the four later ones raised a
    // signal.
    EXPECT_EQ(acknowledged.size(), 1);
    EXPECT_EQ(activated.size(), 1);
}
