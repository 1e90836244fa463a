#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// A one-shot or periodic timer created by a Clock. Destroying it stops it.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
    // (Re)starts the timer; an earlier schedule is dropped. Intervals below 0 count as 0.
    virtual void start(qint64 intervalMs, bool repeating, std::function<void()> onFire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Every reading of time and every timer of the engine, the monitor and the probes goes through
// a Clock: Qt's timers in the program, virtual time in tests.
class Clock {
public:
    virtual ~Clock() = default;
    // Wall clock, ms since the Unix epoch.
    virtual qint64 nowMs() const = 0;
    // Monotonic time for stopwatches, in nanoseconds from an arbitrary origin.
    virtual qint64 steadyNs() const = 0;
    virtual std::unique_ptr<ClockTimer> createTimer() = 0;
};

// The program's clock: QDateTime, QElapsedTimer and QTimer.
std::shared_ptr<Clock> systemClock();
