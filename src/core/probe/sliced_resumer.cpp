/*
 * Calls to resume() append to one queue, which runSlice() drains until it is empty or the budget
 * is spent; running_ keeps a nested call from starting a second loop.
 */
#include "probe/sliced_resumer.h"

#include "clock/clock.h"
#include "probe/slice_budget.h"

SlicedResumer::SlicedResumer(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), timer_(clock_->createTimer()) {}

SlicedResumer::~SlicedResumer() = default;

void SlicedResumer::resume(std::vector<std::coroutine_handle<>> waiters) {
    queue_.insert(queue_.end(), waiters.begin(), waiters.end());
    // Inside a slice the newcomers simply join it; with a slice due they wait their turn.
    if (!running_ && !timer_->isActive())
        runSlice();
}

void SlicedResumer::runSlice() {
    const auto self = shared_from_this();
    running_ = true;
    SliceBudget slice;
    while (!queue_.empty() && !slice.over()) {
        const std::coroutine_handle<> next = queue_.front();
        // Popped before resuming, as the coroutine may re-enter resume() and change the queue.
        queue_.pop_front();
        slice.done();
        next.resume();
    }
    running_ = false;
    if (!queue_.empty())
        timer_->start(0, false, [weak = weak_from_this()] {
            // A weak pointer, since this object owns the timer that holds the callback.
            if (const auto self = weak.lock())
                self->runSlice();
        });
}
