#pragma once

#include "models/enums.h"
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Clock;
class ClockTimer;
struct ServiceRuntime;

// The check-cycle state of one service.
struct CheckSlot : std::enable_shared_from_this<CheckSlot> {
    QString id;
    bool dropped = false; // no longer held by the scheduler: its service was deleted
    bool queued = false;  // a next check is pending in the queue
    std::multimap<qint64, CheckSlot*>::iterator queuedAt;
    // The queue node of the check that ran last, reused for the next one: rescheduling then
    // costs no allocation.
    std::multimap<qint64, CheckSlot*>::node_type spare;
    bool inFlight = false;               // a check runs
    std::optional<ServiceStatus> before; // status shown before the running check
    quint64 editGeneration = 0;          // raised by each edit of the service
    // Where its service was found last, valid while the owner's layout counter is unchanged:
    // saves a hash lookup per check.
    qsizetype serviceIndex = -1;
    quint64 serviceLayout = 0;
    // Likewise its runtime (null: none), valid while no runtime was added or removed since.
    ServiceRuntime* runtime = nullptr;
    quint64 runtimeLayout = 0;
    // The batch of change notification, and of runtime writing, that already holds this
    // service's runtime: saves looking for it among the others.
    quint64 toldBatch = 0;
    quint64 storedBatch = 0;
};

// When each service is checked next. Every service has its own pending check, but all of them
// wait in one queue behind a single clock timer: a platform timer per service would cost the
// timer list an insertion and a removal per check, which grows with the number of services.
// Due checks beyond the capacity (the checker's own bound) stay in the queue, so thousands of
// due services do not all hold a suspended check at once; the end of a running check lets the
// next one start.
class CheckScheduler {
public:
    // Starts the check of a due slot; called from the timer, never from schedule().
    using RunCheck = std::function<void(CheckSlot* slot)>;

    // capacity 0: no bound. afterStarting, if given, runs once the due checks of a turn have
    // been started (at least one).
    CheckScheduler(std::shared_ptr<Clock> clock, int capacity, RunCheck runCheck,
                   std::function<void()> afterStarting = {});
    ~CheckScheduler();

    // The slot of the service, made if missing.
    CheckSlot& slot(const QString& id);
    const CheckSlot* find(const QString& id) const;
    CheckSlot* find(const QString& id);
    // Forgets the slot of a deleted service once nothing is pending or running for it (a
    // running check holds on to its slot itself).
    void dropIfIdle(const QString& id);

    // (Re)schedules the next check; equal due times keep their scheduling order. Delays below
    // zero count as zero.
    void schedule(CheckSlot& slot, qint64 delayMs);
    void schedule(const QString& id, qint64 delayMs) { schedule(slot(id), delayMs); }
    void cancel(const QString& id);

    // A check of the slot began / ended.
    void started(CheckSlot& slot);
    void ended(CheckSlot& slot);

    bool inFlight(const QString& id) const;
    int running() const { return running_; }
    qsizetype slotCount() const { return slots_.size(); }

private:
    bool atCapacity() const { return capacity_ > 0 && running_ >= capacity_; }
    qint64 steadyMs() const;
    void armTimer();
    void runDueChecks();

    std::shared_ptr<Clock> clock_;
    int capacity_ = 0;
    RunCheck runCheck_;
    std::function<void()> afterStarting_;
    QHash<QString, std::shared_ptr<CheckSlot>> slots_;
    std::multimap<qint64, CheckSlot*> queue_; // by due time, steady ms
    std::unique_ptr<ClockTimer> timer_;
    std::optional<qint64> timerDue_;
    bool runningDueChecks_ = false;
    int running_ = 0;
};
