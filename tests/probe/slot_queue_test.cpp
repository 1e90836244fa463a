/*
 * Checks that a queue with a fixed number of slots grants them in arrival order, and that a long
 * chain of holders which release at once does not nest. Each coroutine appends its id to a shared
 * list once it holds a slot, so the list shows the order of the grants.
 */
#include "probe/slot_queue.h"
#include <QList>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace {

QCoro::Task<> holder(SlotQueue& queue, int id, QList<int>& order, bool releaseAtOnce) {
    co_await queue.acquire();
    order << id;
    if (releaseAtOnce)
        queue.release();
}

} // namespace

TEST(SlotQueue, WaitersGetSlotsInArrivalOrder) {
    SlotQueue queue(2);
    QList<int> order;
    for (int id = 1; id <= 5; ++id)
        holder(queue, id, order, false);
    EXPECT_EQ(order, (QList<int>{1, 2}));
    EXPECT_EQ(queue.waiting(), 3);
    queue.release();
    EXPECT_EQ(order, (QList<int>{1, 2, 3}));
    queue.release();
    queue.release();
    EXPECT_EQ(order, (QList<int>{1, 2, 3, 4, 5}));
    // Five grants less three releases leave two slots in use, the full capacity.
    EXPECT_EQ(queue.used(), 2);
}

TEST(SlotQueue, HoldersThatFinishAtOnceDoNotDeepenTheStack) {
    SlotQueue queue(1);
    QList<int> order;
    holder(queue, 0, order, false);   // holds the only slot
    constexpr int kWaiters = 200'000; // deep recursion here would overflow the stack
    for (int id = 1; id <= kWaiters; ++id)
        holder(queue, id, order, true);
    queue.release();
    EXPECT_EQ(order.size(), kWaiters + 1);
    EXPECT_EQ(order.last(), kWaiters);
    EXPECT_EQ(queue.used(), 0);
}
