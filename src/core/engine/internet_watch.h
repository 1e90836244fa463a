#pragma once

#include "engine/monitoring_state.h"
#include "notify/desktop_notification.h"
#include "probe/check_result.h"
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class AppLocalizations;
class Clock;
class ClockTimer;
class ConnectivityMonitor;
class StateWriter;

// Follows the Internet connection: every verdict the engine obtains (from service checks and
// from the watch's own periodic check) updates the Internet runtime; when the settings ask for
// it, the loss and the return are logged, recorded as an incident and notified. The watch's own
// check runs while notifyNoInternet or noInternetIncidents is on and the owner does not defer.
class InternetWatch {
public:
    // What the watch needs of its owner.
    struct Owner {
        std::function<void(const LogEntry&)> log;
        std::function<void(const DesktopNotification&)> show;
        // The Internet runtime (and maybe the incidents and the log) changed: commit, tell views.
        std::function<void()> changed;
        std::function<const AppLocalizations&()> texts;
    };

    InternetWatch(MonitoringState& state, StateWriter& writer,
                  std::shared_ptr<ConnectivityMonitor> monitor, std::shared_ptr<Clock> clock,
                  Owner owner);
    ~InternetWatch();

    // Applies a verdict; nothing without one.
    void applyVerdict(const std::optional<InternetVerdict>& verdict);
    // Starts or stops the watch's own check after a settings change or at the start of
    // monitoring.
    void sync();
    // While deferring, the watch's own check does not run; a check that was running is dropped.
    void setDeferring(bool deferring);

    bool active() const { return active_; }
    bool wanted() const;

private:
    QCoro::Task<> runCheck();
    void scheduleCheck();

    MonitoringState& state_;
    StateWriter& writer_;
    std::shared_ptr<ConnectivityMonitor> monitor_;
    std::shared_ptr<Clock> clock_;
    Owner owner_;
    std::unique_ptr<ClockTimer> timer_;
    bool active_ = false;
    bool deferring_ = false;
    quint64 generation_ = 0; // raised when a running check must be dropped
    std::shared_ptr<bool> alive_;
};
