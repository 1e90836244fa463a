/*
 * Keeps one repeating clock timer per service id in a hash; a tick hands the id back to the
 * owner's callback, and removing the hash entry gives up the timer.
 */
#include "engine/alarm_repeater.h"

#include "clock/clock.h"

AlarmRepeater::AlarmRepeater(std::shared_ptr<Clock> clock, Tick tick)
    : clock_(std::move(clock)), tick_(std::move(tick)) {}

AlarmRepeater::~AlarmRepeater() = default;

qint64 AlarmRepeater::periodMs(int repeatIntervalSeconds) {
    // Widened to 64 bits before multiplying: 2 gives 5000 ms, 60 gives 60000 ms.
    return qint64(std::max(kMinPeriodSeconds, repeatIntervalSeconds)) * 1000;
}

bool AlarmRepeater::start(const ServiceConfig& config) {
    if (!config.notify || !config.repeatAlarm)
        return false;
    stop(config.id);
    std::shared_ptr<ClockTimer> timer = clock_->createTimer();
    const QString id = config.id;
    timer->start(periodMs(config.repeatIntervalSeconds), true, [this, id] { tick_(id); });
    timers_.insert(id, std::move(timer));
    return true;
}

void AlarmRepeater::stop(const QString& serviceId) {
    // Destroying a timer inside its own callback is allowed by the clocks.
    timers_.remove(serviceId);
}
