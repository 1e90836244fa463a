#pragma once

#include "clock/clock.h"

// Virtual time for tests and the bench: nothing moves until advance() is called, and then every
// timer that falls due fires in time order, with nowMs() set to its due time.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(qint64 startMs = 1'700'000'000'000);
    ~VirtualClock() override;

    qint64 nowMs() const override;
    qint64 steadyNs() const override;
    std::unique_ptr<ClockTimer> createTimer() override;

    // Moves time forward by ms, firing due timers in order (also timers they start on the way).
    void advance(qint64 ms);
    // Fires whatever is due now without moving time.
    void runDue();
    // Sets the wall clock without firing timers (e.g. a clock change).
    void setNowMs(qint64 ms);
    int activeTimerCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
