#include "clock/sleep.h"
#include "clock/virtual_clock.h"
#include <gtest/gtest.h>
#include <stdexcept>

// What the code relies on from QCoro 0.8's Task: it starts at once, and a task whose object is
// dropped keeps running to its end (fire and forget); an exception it throws is then lost.
TEST(QCoroTask, DroppedTaskRunsToItsEnd) {
    VirtualClock clock(0);
    QStringList trace;
    auto work = [](VirtualClock& c, QStringList& t) -> QCoro::Task<> {
        t << "started";
        co_await sleepFor(c, 100);
        t << "finished";
    };
    work(clock, trace); // the task object is dropped here
    EXPECT_EQ(trace, QStringList{"started"});
    clock.advance(100);
    EXPECT_EQ(trace, (QStringList{"started", "finished"}));

    auto failing = [](VirtualClock& c) -> QCoro::Task<int> {
        co_await sleepFor(c, 10);
        throw std::runtime_error("nobody hears this");
    };
    failing(clock);
    EXPECT_NO_THROW(clock.advance(10));
}
