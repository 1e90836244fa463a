#pragma once

#include <coroutine>
#include <deque>
#include <memory>
#include <vector>

class Clock;
class ClockTimer;

// Resumes a burst of waiting coroutines a slice at a time (see SliceBudget): when one Internet
// verdict releases every check that waited for it (thousands when a switch dies), each runs the
// outage rules, a store transaction and the listeners. What is left after a slice goes on from
// a zero-delay timer of the clock, so the event loop turns in between. Waiters resume in the
// order they came, each exactly once. Keep it in a shared_ptr: a resumed waiter may drop the
// last other reference.
class SlicedResumer : public std::enable_shared_from_this<SlicedResumer> {
public:
    explicit SlicedResumer(std::shared_ptr<Clock> clock);
    ~SlicedResumer();
    SlicedResumer(const SlicedResumer&) = delete;
    SlicedResumer& operator=(const SlicedResumer&) = delete;

    // Queues the waiters; when no slice is running or due, the first slice runs now.
    void resume(std::vector<std::coroutine_handle<>> waiters);
    // Waiters not resumed yet.
    std::size_t queued() const { return queue_.size(); }

private:
    void runSlice();

    std::shared_ptr<Clock> clock_;
    std::unique_ptr<ClockTimer> timer_;
    std::deque<std::coroutine_handle<>> queue_;
    bool running_ = false;
};
