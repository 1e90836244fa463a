/*
 * Repeats the round's deadline test with a notification backend that hangs for 120'000 ms on the
 * test's clock. Each test prepares the store and the checker first, then calls the shared helper,
 * which starts the round and jumps to the deadline.
 */
#include "clock/sleep.h"
#include "round_fixture.h"

namespace {

// A notification server that takes two minutes to answer.
class HangingNotificationBackend : public NotificationBackend {
public:
    explicit HangingNotificationBackend(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}
    QCoro::Task<bool> initialize() override { co_return true; }
    QCoro::Task<> show(PlatformNotification) override {
        // Counted before the wait, so a call that is still hanging shows up too.
        ++shows;
        co_await sleepFor(*clock_, 120'000);
    }
    QCoro::Task<> cancel(int, QString) override { co_return; }
    int shows = 0;

private:
    std::shared_ptr<Clock> clock_;
};

} // namespace

class HungNotificationRoundTest : public RoundTest {
protected:
    // The base sets up first; then its notifier is replaced by the hanging one.
    void SetUp() override {
        RoundTest::SetUp();
        notifier = std::make_shared<NotificationService>(hanging);
    }

    // The round ends by its deadline, with its marker cleared and nothing written after it.
    void expectEndsByTheDeadline() {
        auto pending =
            startTask(runBackgroundCheckRound(store, clock, checker, QString(), notifier));
        clock->advance(kBackgroundRoundDeadlineMs);
        ASSERT_TRUE(pending->done());
        EXPECT_TRUE(pending->value->success) << pending->value->message.toStdString();
        EXPECT_GE(hanging->shows, 1);
        EXPECT_FALSE(storage.backgroundRoundRunning(clock->nowMs()));
        const int writes = store->writtenKeys.size();
        // Outlasts the 120'000 ms wait, so a round that resumed afterwards would reveal itself by
        // a write.
        clock->advance(180'000);
        EXPECT_EQ(store->writtenKeys.size(), writes);
    }

    // Runs during construction, before SetUp, so the base class must already have created clock by
    // then.
    std::shared_ptr<HangingNotificationBackend> hanging =
        std::make_shared<HangingNotificationBackend>(clock);
};

TEST_F(HungNotificationRoundTest, AServiceAlarmDoesNotHoldTheRoundPastItsDeadline) {
    ServiceConfig a = service("a", 81);
    a.notify = true;
    storage.saveServices({a});
    setService(81, false);
    expectEndsByTheDeadline();
    // The result is stored although its alarm is still hanging.
    EXPECT_EQ(runtime("a").status, ServiceStatus::down);
}

TEST_F(HungNotificationRoundTest, AnInternetNotificationDoesNotHoldTheRoundPastItsDeadline) {
    AppSettings s = storage.loadSettings();
    s.notifyNoInternet = true;
    storage.saveSettings(s);
    setInternet(false);
    expectEndsByTheDeadline();
    EXPECT_EQ(storage.loadInternetRuntime().status, InternetStatus::offline);
}
