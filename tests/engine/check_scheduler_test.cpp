#include "clock/virtual_clock.h"
#include "engine/check_scheduler.h"
#include "probe/slice_budget.h"
#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// A scheduler whose checks only record that they started; the test ends them.
struct SchedulerTest : ::testing::Test {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    QStringList started;
    std::unique_ptr<CheckScheduler> make(int capacity) {
        return std::make_unique<CheckScheduler>(clock, capacity, [this](CheckSlot* slot) {
            started.append(slot->id);
            scheduler->started(*slot);
        });
    }
    std::unique_ptr<CheckScheduler> scheduler;
};

} // namespace

TEST_F(SchedulerTest, ChecksStartWhenDueInDueOrderThenScheduleOrder) {
    scheduler = make(0);
    scheduler->schedule("late", 2'000);
    scheduler->schedule("a", 1'000);
    scheduler->schedule("b", 1'000);
    clock->advance(999);
    EXPECT_TRUE(started.isEmpty());
    clock->advance(1);
    EXPECT_EQ(started, QStringList({"a", "b"}));
    clock->advance(1'000);
    EXPECT_EQ(started, QStringList({"a", "b", "late"}));
    EXPECT_EQ(scheduler->running(), 3);
    EXPECT_LE(clock->activeTimerCount(), 1); // one timer for every pending check
}

TEST_F(SchedulerTest, RescheduleAndCancelReplaceThePendingCheck) {
    scheduler = make(0);
    scheduler->schedule("a", 1'000);
    scheduler->schedule("a", 5'000);
    scheduler->schedule("b", 1'000);
    scheduler->cancel("b");
    clock->advance(4'999);
    EXPECT_TRUE(started.isEmpty());
    clock->advance(1);
    EXPECT_EQ(started, QStringList({"a"}));
}

TEST_F(SchedulerTest, DueChecksBeyondTheCapacityWaitForARunningOneToEnd) {
    scheduler = make(2);
    for (const char* id : {"a", "b", "c", "d"})
        scheduler->schedule(id, 0);
    clock->runDue();
    EXPECT_EQ(started, QStringList({"a", "b"}));
    scheduler->ended(scheduler->slot("a"));
    clock->runDue();
    EXPECT_EQ(started, QStringList({"a", "b", "c"}));
    EXPECT_EQ(scheduler->running(), 2);
}

TEST_F(SchedulerTest, ASlotIsDroppedOnlyWhenNothingIsPendingOrRunning) {
    scheduler = make(0);
    scheduler->schedule("a", 1'000);
    scheduler->dropIfIdle("a");
    EXPECT_EQ(scheduler->slotCount(), 1); // pending
    clock->advance(1'000);
    scheduler->dropIfIdle("a");
    EXPECT_EQ(scheduler->slotCount(), 1); // running
    CheckSlot& slot = scheduler->slot("a");
    scheduler->ended(slot);
    scheduler->dropIfIdle("a");
    EXPECT_EQ(scheduler->slotCount(), 0);
}

// Thousands of checks due at once start a slice at a time (SliceBudget), in due order, so the
// event loop turns in between; here each start costs a quarter of a slice.
TEST_F(SchedulerTest, ABurstOfDueChecksStartsInSlicesInOrder) {
    constexpr int kPerSlice = SliceBudget::kMinItems;
    const auto cost = SliceBudget::kBudget / kPerSlice;
    scheduler = std::make_unique<CheckScheduler>(clock, 0, [&](CheckSlot* slot) {
        const auto until = std::chrono::steady_clock::now() + cost;
        while (std::chrono::steady_clock::now() < until) {
        }
        started.append(slot->id);
        scheduler->started(*slot);
    });
    QStringList ids;
    for (int i = 0; i < 3 * kPerSlice; ++i) {
        ids.append("s" + QString::number(i));
        scheduler->schedule(ids.last(), 1'000);
    }
    clock->advance(999);
    EXPECT_TRUE(clock->runDueOnce() == false && started.isEmpty());
    clock->advance(1); // fires every slice: virtual time does not move between them
    EXPECT_EQ(started, ids);

    started.clear();
    for (const QString& id : ids)
        scheduler->schedule(id, 0);
    EXPECT_TRUE(clock->runDueOnce()); // one turn: one slice, the rest due at once
    EXPECT_EQ(started, ids.mid(0, kPerSlice));
    clock->runDueOnce();
    EXPECT_EQ(started, ids.mid(0, 2 * kPerSlice));
    clock->runDue();
    EXPECT_EQ(started, ids);
}
