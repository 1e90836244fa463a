#pragma once

#include "models/service_config.h"
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class ClockTimer;

// The repeating alarms of services that are down: one periodic timer per service whose alarm
// runs. What a tick does (show the alarm again, or end it) is the owner's decision.
class AlarmRepeater {
public:
    using Tick = std::function<void(const QString& serviceId)>;

    AlarmRepeater(std::shared_ptr<Clock> clock, Tick tick);
    ~AlarmRepeater();

    // Starts the alarm anew (an alarm already running restarts its period) when the service
    // wants repeated alarms (notify and repeatAlarm); otherwise leaves everything as it is.
    // True when it started. The first tick comes one period after the start.
    bool start(const ServiceConfig& config);
    // Ends the alarm; safe inside its own tick.
    void stop(const QString& serviceId);
    bool active(const QString& serviceId) const { return timers_.contains(serviceId); }
    qsizetype count() const { return timers_.size(); }

    // The repeat period: repeatIntervalSeconds, but never below the minimum.
    static qint64 periodMs(int repeatIntervalSeconds);
    static constexpr int kMinPeriodSeconds = 5;

private:
    std::shared_ptr<Clock> clock_;
    Tick tick_;
    QHash<QString, std::shared_ptr<ClockTimer>> timers_;
};
