/*
 * Pins down how timers behave on a clock that tests move by hand, and checks that the system clock
 * offers the same timers and sleeps on the Qt event loop. Callbacks record their name and the time
 * they see, which shows both the firing order and that the clock stands at each timer's due time
 * while it fires. The cases with changes made inside callbacks matter most, because the clock must
 * cope with its timers being started, stopped or destroyed while it is firing them.
 */
#include "clock/sleep.h"
#include "clock/virtual_clock.h"
#include "task_result.h"
#include <gtest/gtest.h>

TEST(VirtualClock, FiresDueTimersInDueOrderWithTiesInStartOrder) {
    VirtualClock clock(1000);
    QStringList fired;
    auto a = clock.createTimer();
    auto b = clock.createTimer();
    auto c = clock.createTimer();
    // Started before the timer that is due earlier, so start order alone would give the wrong
    // sequence; it decides only between the two timers due at 1020.
    b->start(20, false, [&] { fired << QStringLiteral("b@%1").arg(clock.nowMs()); });
    a->start(10, false, [&] { fired << QStringLiteral("a@%1").arg(clock.nowMs()); });
    c->start(20, false, [&] { fired << QStringLiteral("c@%1").arg(clock.nowMs()); });
    clock.advance(15);
    EXPECT_EQ(fired, QStringList{"a@1010"});
    clock.advance(100);
    EXPECT_EQ(fired, (QStringList{"a@1010", "b@1020", "c@1020"}));
    EXPECT_EQ(clock.nowMs(), 1115);
    // Steady time counts just the 15 + 100 ms advanced, whereas the wall clock also includes its
    // start at 1000.
    EXPECT_EQ(clock.steadyNs(), 115'000'000);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST(VirtualClock, HonoursTimersStartedStoppedAndDestroyedFromCallbacks) {
    VirtualClock clock(0);
    QStringList fired;
    auto later = clock.createTimer();
    auto victim = clock.createTimer();
    auto self = clock.createTimer();
    auto repeating = clock.createTimer();
    int ticks = 0;
    victim->start(30, false, [&] { fired << "victim"; });
    self->start(10, false, [&] {
        fired << "self";
        // Started at 10 and due at 15, so it must still fire within the same advance to 100.
        later->start(5, false, [&] { fired << QStringLiteral("later@%1").arg(clock.nowMs()); });
        victim->stop();
        self.reset(); // destroyed inside its own callback
    });
    // Ticks at 25, 50 and 75, then destroys itself; otherwise a fourth tick would come at 100.
    repeating->start(25, true, [&] {
        if (++ticks == 3)
            repeating.reset();
    });
    clock.advance(100);
    EXPECT_EQ(fired, (QStringList{"self", "later@15"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST(VirtualClock, RestartReplacesScheduleAndTimerMayOutliveClock) {
    auto clock = std::make_unique<VirtualClock>(0);
    int fired = 0;
    auto timer = clock->createTimer();
    timer->start(10, false, [&] { ++fired; });
    clock->advance(5);
    timer->start(10, false, [&] { ++fired; }); // now due at 15
    clock->advance(9);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer->isActive());
    clock->advance(1);
    EXPECT_EQ(fired, 1);
    timer->start(10, false, [] {});
    clock->setNowMs(5'000'000); // a wall-clock jump fires nothing
    EXPECT_EQ(clock->nowMs(), 5'000'000);
    EXPECT_EQ(fired, 1);
    clock.reset();
    // The clock is gone by now, so stopping and destroying the timer must not reach into it.
    timer->stop();
    timer.reset();
}

TEST(VirtualClock, SleepForResumesAfterTheVirtualDelay) {
    VirtualClock clock(0);
    // The clock comes in as a parameter and not as a capture: captures live in the lambda object,
    // which is gone before the coroutine resumes.
    auto slept = startTask([](VirtualClock& c) -> QCoro::Task<qint64> {
        co_await sleepFor(c, 3000);
        co_return c.nowMs();
    }(clock));
    clock.advance(2999);
    EXPECT_FALSE(slept->done());
    clock.advance(1);
    ASSERT_TRUE(slept->done());
    EXPECT_EQ(*slept->value, 3000);
}

TEST(SystemClock, TimerAndSleepRunOnTheEventLoop) {
    auto clock = systemClock();
    const qint64 before = clock->steadyNs();
    auto slept = startTask([](std::shared_ptr<Clock> c) -> QCoro::Task<int> {
        co_await sleepFor(*c, 20);
        co_return 1;
    }(clock));
    while (!slept->done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_GE(clock->steadyNs() - before, 19'000'000);
    EXPECT_GT(clock->nowMs(), 1'600'000'000'000);

    auto timer = clock->createTimer();
    int ticks = 0;
    timer->start(1, true, [&] {
        if (++ticks == 2)
            timer.reset(); // destroyed inside its own timeout
    });
    while (ticks < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(ticks, 2);
}

// One turn of a loop: what a callback starts with no delay waits for the next turn; time moved
// on with skip() fires nothing until then.
TEST(VirtualClock, RunDueOnceIsOneTurnAndSkipFiresNothing) {
    VirtualClock clock;
    QStringList fired;
    auto later = clock.createTimer();
    auto first = clock.createTimer();
    first->start(0, false, [&] {
        fired.append("first");
        later->start(0, false, [&] { fired.append("later"); });
    });
    // The result tells whether a timer is still due: true here because the callback has just
    // started another one with no delay, false after the next turn has fired it.
    EXPECT_TRUE(clock.runDueOnce());
    EXPECT_EQ(fired, QStringList({"first"}));
    EXPECT_FALSE(clock.runDueOnce());
    EXPECT_EQ(fired, QStringList({"first", "later"}));

    first->start(500, false, [&] { fired.append("due"); });
    const qint64 before = clock.nowMs();
    clock.skip(1'000);
    EXPECT_EQ(clock.nowMs(), before + 1'000);
    EXPECT_EQ(fired.size(), 2);
    EXPECT_FALSE(clock.runDueOnce());
    EXPECT_EQ(fired.last(), "due");
}
