#include "round_fixture.h"

TEST_F(RoundTest, TheDeadlineIsMeasuredOnTheSteadyClock) {
    AppSettings s = storage.loadSettings();
    s.notifyNoInternet = true;
    storage.saveSettings(s);
    storage.saveServices({service("a", 81)});
    setService(81, true);
    checker->setDelayMs(kHost, 81, 1'000);
    checker->setDelayMs(kHost, kRefA, 2'000);
    checker->setDelayMs(kHost, kRefB, 2'000);

    auto pending = startTask(runBackgroundCheckRound(store, clock, checker, QString()));
    clock->advance(500);
    clock->setNowMs(clock->nowMs() + 3'600'000); // the system clock is set an hour ahead
    clock->advance(5'000);
    ASSERT_TRUE(pending->done());
    EXPECT_TRUE(pending->value->success);
    // The round still had time to ask the reference servers itself.
    EXPECT_EQ(storage.loadInternetRuntime().status, InternetStatus::online);
}
