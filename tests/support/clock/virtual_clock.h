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
    // One turn of an event loop: fires the timers due now that were started before the call,
    // not the zero-delay ones they start. Returns whether timers are due now after it.
    bool runDueOnce();
    // Moves time forward by ms without firing timers: those that fall due fire at the next
    // runDue(), runDueOnce() or advance(), as on a real clock while the loop was busy.
    void skip(qint64 ms);
    // Sets the wall clock without firing timers (e.g. a clock change).
    void setNowMs(qint64 ms);
    int activeTimerCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
