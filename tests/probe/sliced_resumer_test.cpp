#include "clock/virtual_clock.h"
#include "probe/shared_result.h"
#include "probe/slice_budget.h"
#include "probe/sliced_resumer.h"
#include <chrono>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <vector>

namespace {

// Keeps the CPU busy for a while, as a waiter that runs the outage rules and the views would.
void busyFor(std::chrono::microseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
    }
}

QCoro::Task<> waiter(std::shared_ptr<SharedResult<int>> shared, int index,
                     std::vector<int>& resumed, std::chrono::microseconds cost) {
    const int value = co_await *shared;
    busyFor(cost);
    resumed.push_back(index * 1000 + value);
}

} // namespace

TEST(SlicedResumer, ABurstOfCostlyWaitersResumesInSlicesInOrderEachOnce) {
    auto clock = std::make_shared<VirtualClock>();
    auto resumer = std::make_shared<SlicedResumer>(clock);
    auto shared = std::make_shared<SharedResult<int>>(resumer);
    constexpr int kWaiters = 40;
    std::vector<int> resumed;
    // Each waiter takes its share of a slice's budget: a slice ends after the minimum count.
    constexpr int kPerSlice = SliceBudget::kMinItems;
    const auto cost =
        std::chrono::duration_cast<std::chrono::microseconds>(SliceBudget::kBudget) / kPerSlice;
    for (int i = 0; i < kWaiters; ++i)
        waiter(shared, i, resumed, cost);
    EXPECT_TRUE(resumed.empty());

    shared->setValue(7);
    EXPECT_EQ(resumed.size(), size_t(kPerSlice)); // the first slice at once
    EXPECT_EQ(resumer->queued(), size_t(kWaiters - kPerSlice));
    int turns = 1;
    while (resumer->queued() > 0 && turns < kWaiters) {
        clock->runDueOnce(); // one turn of the event loop: one slice
        ++turns;
    }
    EXPECT_EQ(turns, (kWaiters + kPerSlice - 1) / kPerSlice);
    ASSERT_EQ(resumed.size(), size_t(kWaiters));
    for (int i = 0; i < kWaiters; ++i)
        EXPECT_EQ(resumed[size_t(i)], i * 1000 + 7);
}

TEST(SlicedResumer, CheapWaitersResumeAtOnceAndLateComersGetTheValueWithoutWaiting) {
    auto clock = std::make_shared<VirtualClock>();
    auto shared = std::make_shared<SharedResult<int>>(std::make_shared<SlicedResumer>(clock));
    std::vector<int> resumed;
    for (int i = 0; i < 100; ++i)
        waiter(shared, i, resumed, std::chrono::microseconds(0));
    shared->setValue(3);
    EXPECT_EQ(resumed.size(), 100u);
    EXPECT_EQ(clock->activeTimerCount(), 0);
    waiter(shared, 100, resumed, std::chrono::microseconds(0));
    ASSERT_EQ(resumed.size(), 101u);
    EXPECT_EQ(resumed.back(), 100'003);
}
