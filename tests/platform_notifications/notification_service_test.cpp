#include "notify/notification_service.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace {

struct Call {
    QString what;
    int id = 0;
    QString key, title, body;
    bool sound = false;
};

class RecordingBackend : public NotificationBackend {
public:
    int initializations = 0;
    bool acceptInit = true;
    bool fail = false;
    QList<Call> calls;

    QCoro::Task<bool> initialize() override {
        ++initializations;
        if (fail)
            throw std::runtime_error("no service");
        co_return acceptInit;
    }
    QCoro::Task<> show(int id, QString key, QString title, QString body, bool sound) override {
        if (fail)
            throw std::runtime_error("no service");
        calls.append({QStringLiteral("show"), id, key, title, body, sound});
        co_return;
    }
    QCoro::Task<> cancel(int id, QString key) override {
        if (fail)
            throw std::runtime_error("no service");
        calls.append({QStringLiteral("cancel"), id, key, {}, {}, false});
        co_return;
    }
};

class NotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationService::resetForTesting();
        backend = std::make_shared<RecordingBackend>();
        NotificationService::setBackend(backend);
    }
    void TearDown() override { NotificationService::resetForTesting(); }
    std::shared_ptr<RecordingBackend> backend;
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
    for (int i = 0; i < 2000; ++i) {
        const int id = NotificationService::idFor(QStringLiteral("service-%1").arg(i));
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 2147483647);
    }
}

TEST_F(NotificationServiceTest, ShowBeforeInitInitialisesThenShows) {
    QCoro::waitFor(NotificationService::show(QStringLiteral("svc"), QStringLiteral("T"),
                                             QStringLiteral("B"), true));
    EXPECT_EQ(backend->initializations, 1);
    ASSERT_EQ(backend->calls.size(), 1);
    const Call& c = backend->calls.front();
    EXPECT_EQ(c.what, QStringLiteral("show"));
    EXPECT_EQ(c.id, NotificationService::idFor(QStringLiteral("svc")));
    EXPECT_EQ(c.key, QStringLiteral("svc"));
    EXPECT_EQ(c.title, QStringLiteral("T"));
    EXPECT_EQ(c.body, QStringLiteral("B"));
    EXPECT_TRUE(c.sound);
}

TEST_F(NotificationServiceTest, InitRunsOnceAndKeepsTheLastNonNullCallback) {
    int first = 0, second = 0;
    QCoro::waitFor(NotificationService::init([&] { ++first; }));
    QCoro::waitFor(NotificationService::init([&] { ++second; }));
    QCoro::waitFor(NotificationService::init());
    QCoro::waitFor(NotificationService::show(QStringLiteral("k"), {}, {}, false));
    EXPECT_EQ(backend->initializations, 1);
    ASSERT_TRUE(NotificationService::selectionCallback());
    NotificationService::selectionCallback()();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(NotificationServiceTest, RefusedInitialisationIsRetriedByTheNextShow) {
    backend->acceptInit = false;
    QCoro::waitFor(NotificationService::init());
    QCoro::waitFor(NotificationService::show(QStringLiteral("k"), {}, {}, false));
    EXPECT_EQ(backend->initializations, 2);
    backend->acceptInit = true;
    QCoro::waitFor(NotificationService::show(QStringLiteral("k"), {}, {}, false));
    QCoro::waitFor(NotificationService::show(QStringLiteral("k"), {}, {}, false));
    EXPECT_EQ(backend->initializations, 3);
}

TEST_F(NotificationServiceTest, CancelDoesNotInitialise) {
    QCoro::waitFor(NotificationService::cancel(QStringLiteral("svc")));
    EXPECT_EQ(backend->initializations, 0);
    ASSERT_EQ(backend->calls.size(), 1);
    EXPECT_EQ(backend->calls.front().what, QStringLiteral("cancel"));
    EXPECT_EQ(backend->calls.front().id, NotificationService::idFor(QStringLiteral("svc")));
}

TEST_F(NotificationServiceTest, FailuresNeverReachTheCaller) {
    backend->fail = true;
    EXPECT_NO_THROW(QCoro::waitFor(NotificationService::init()));
    EXPECT_NO_THROW(QCoro::waitFor(NotificationService::show(QStringLiteral("k"), {}, {}, true)));
    EXPECT_NO_THROW(QCoro::waitFor(NotificationService::cancel(QStringLiteral("k"))));
    EXPECT_TRUE(backend->calls.isEmpty());
}

TEST(NotificationServiceWithoutBackend, EveryCallIsAQuietNoOp) {
    NotificationService::resetForTesting();
    EXPECT_NO_THROW(QCoro::waitFor(NotificationService::init([] {})));
    EXPECT_NO_THROW(QCoro::waitFor(NotificationService::show(QStringLiteral("k"), {}, {}, true)));
    EXPECT_NO_THROW(QCoro::waitFor(NotificationService::cancel(QStringLiteral("k"))));
}
