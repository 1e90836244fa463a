#pragma once

#include <chrono>

// One slice of a burst of work done on the event loop (checks to start, waiters to resume,
// sockets to serve): it is over once it took its budget and did at least its minimum, and the
// rest waits for the next turn of the loop. The budget is the event loop's time, so it is
// measured on the real steady clock, not on the monitoring clock (virtual in tests).
class SliceBudget {
public:
    static constexpr int kMinItems = 1;
    static constexpr std::chrono::nanoseconds kBudget = std::chrono::milliseconds(4);

    explicit SliceBudget(int minItems = kMinItems) : minItems_(minItems) {}

    // Counts one item done.
    void done() { ++items_; }
    bool over() const {
        return items_ >= minItems_ && std::chrono::steady_clock::now() - start_ >= kBudget;
    }

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    const int minItems_;
    int items_ = 0;
};
