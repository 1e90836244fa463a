#pragma once

#include <coroutine>
#include <deque>

// At most `capacity` holders at once; coroutines beyond that wait their turn in FIFO order.
// co_await acquire() takes a slot, release() gives it back (and hands it to the next waiter).
class SlotQueue {
public:
    explicit SlotQueue(int capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    int capacity() const { return capacity_; }
    int used() const { return used_; }
    int waiting() const { return static_cast<int>(waiting_.size()); }

    auto acquire() {
        struct Awaiter {
            SlotQueue& q;
            bool await_ready() noexcept {
                if (q.used_ >= q.capacity_ || !q.waiting_.empty())
                    return false;
                ++q.used_;
                return true;
            }
            void await_suspend(std::coroutine_handle<> h) { q.waiting_.push_back(h); }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

    void release() {
        --used_;
        if (draining_)
            return; // the loop below, further up the stack, hands the slot on
        // A loop rather than recursion keeps the stack flat when the resumed holders finish at
        // once (a refused port, for example) and release in turn.
        draining_ = true;
        while (used_ < capacity_ && !waiting_.empty()) {
            const auto next = waiting_.front();
            waiting_.pop_front();
            ++used_;
            next.resume();
        }
        draining_ = false;
    }

private:
    int capacity_;
    int used_ = 0;
    bool draining_ = false;
    std::deque<std::coroutine_handle<>> waiting_;
};
