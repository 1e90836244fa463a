#pragma once

#include "probe/connectivity_monitor.h"
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

class Clock;
class EarlyStop;
class KeyValueStore;
class NotificationService;
class PortChecker;
class Storage;

// One time-boxed pass over all enabled services without the engine and without a window: load
// the stored state, probe every enabled service once, apply the engine's outage rules, show the
// same notifications, write everything back. A stored marker tells a foreground engine to wait
// meanwhile, so the two never work on the stored state at the same time.

inline constexpr qint64 kBackgroundRoundDeadlineMs = 25'000;

// What a round did, for the one line the scheduler's log shows.
struct BackgroundRoundResult {
    bool success = false;
    QString message;
};

// How the services of one round came out.
struct BackgroundRoundSummary {
    int checked = 0; // evaluations that finished in time
    int up = 0;
    int down = 0;
    int networkDown = 0;
    int unchanged = 0;    // evaluations that failed: previous status kept
    int late = 0;         // still pending at the deadline: left untouched
    int unreadable = 0;   // stored fields or records that could not be read and were set aside
    bool stopped = false; // asked to end early: the late ones were not waited for
    QString text() const;
};

// One round with marker handling: reload, mark, check, clear the mark whatever happens. Never
// throws; a failure (unreadable or unwritable store) comes back as success = false.
// systemLocaleName is the system's primary locale (systemPrimaryLocaleName(), e.g. "de-AT"), used
// for the notification texts when the settings name no language, as the interface does.
// notifications null: none are shown. stop: once stopped (the process was asked to end), checks
// still running are not waited for; what was found so far is saved and the mark cleared.
QCoro::Task<BackgroundRoundResult>
runBackgroundCheckRound(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                        std::shared_ptr<PortChecker> checker, QString systemLocaleName,
                        std::shared_ptr<NotificationService> notifications = {},
                        std::shared_ptr<EarlyStop> stop = {});

// The round proper, given the deadline (steady-clock ms, Clock::steadyNs() / 1e6) and a fresh
// monitor. Throws on storage failures (StoreError).
QCoro::Task<BackgroundRoundSummary>
checkRound(Storage& storage, Clock& clock, ConnectivityMonitor& monitor, qint64 deadlineMs,
           QString systemLocaleName, std::shared_ptr<NotificationService> notifications = {},
           EarlyStop* stop = nullptr);
