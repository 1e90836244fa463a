#include "engine/check_scheduler.h"

#include "clock/clock.h"
#include "probe/slice_budget.h"

CheckScheduler::CheckScheduler(std::shared_ptr<Clock> clock, int capacity, RunCheck runCheck,
                               std::function<void()> afterStarting)
    : clock_(std::move(clock)), capacity_(std::max(0, capacity)), runCheck_(std::move(runCheck)),
      afterStarting_(std::move(afterStarting)), timer_(clock_->createTimer()) {}

CheckScheduler::~CheckScheduler() = default;

CheckSlot& CheckScheduler::slot(const QString& id) {
    std::shared_ptr<CheckSlot>& slot = slots_[id];
    if (!slot) {
        slot = std::make_shared<CheckSlot>();
        slot->id = id;
    }
    return *slot;
}

const CheckSlot* CheckScheduler::find(const QString& id) const {
    auto it = slots_.constFind(id);
    return it == slots_.cend() ? nullptr : it->get();
}

CheckSlot* CheckScheduler::find(const QString& id) {
    return const_cast<CheckSlot*>(std::as_const(*this).find(id));
}

void CheckScheduler::dropIfIdle(const QString& id) {
    auto it = slots_.find(id);
    if (it == slots_.end() || (*it)->inFlight || (*it)->queued)
        return;
    (*it)->dropped = true;
    slots_.erase(it);
}

bool CheckScheduler::inFlight(const QString& id) const {
    const CheckSlot* slot = find(id);
    return slot && slot->inFlight;
}

qint64 CheckScheduler::steadyMs() const {
    return clock_->steadyNs() / 1'000'000;
}

void CheckScheduler::schedule(CheckSlot& slot, qint64 delayMs) {
    const qint64 due = steadyMs() + std::max<qint64>(0, delayMs);
    if (slot.queued)
        slot.spare = queue_.extract(slot.queuedAt);
    // Goes after the equal due times. A check ends up due after all the others waiting about as
    // often as not: inserting from the end then costs no descent through the whole queue.
    if (slot.spare) {
        slot.spare.key() = due;
        slot.queuedAt = queue_.insert(queue_.end(), std::move(slot.spare));
    } else {
        slot.queuedAt = queue_.emplace_hint(queue_.end(), due, &slot);
    }
    slot.queued = true;
    armTimer();
}

void CheckScheduler::cancel(const QString& id) {
    auto it = slots_.find(id);
    if (it == slots_.end() || !(*it)->queued)
        return;
    queue_.erase((*it)->queuedAt);
    (*it)->queued = false;
    armTimer();
}

void CheckScheduler::started(CheckSlot& slot) {
    slot.inFlight = true;
    ++running_;
}

void CheckScheduler::ended(CheckSlot& slot) {
    slot.inFlight = false;
    const bool wasFull = atCapacity();
    --running_;
    if (wasFull)
        armTimer(); // due checks may be waiting: they start once this check has ended
}

void CheckScheduler::armTimer() {
    if (runningDueChecks_)
        return; // armed once the due checks have been started
    // At capacity, the end of a running check arms it again.
    if (queue_.empty() || atCapacity()) {
        timer_->stop();
        timerDue_.reset();
        return;
    }
    const qint64 due = queue_.begin()->first;
    if (timerDue_ == due && timer_->isActive())
        return;
    timerDue_ = due;
    timer_->start(std::max<qint64>(0, due - steadyMs()), false, [this] { runDueChecks(); });
}

void CheckScheduler::runDueChecks() {
    timerDue_.reset();
    runningDueChecks_ = true;
    // Checks started here may schedule or cancel others; the queue is read afresh each time.
    // Thousands due at once start a slice at a time; the timer, armed again at once for the
    // rest, lets the event loop turn in between.
    SliceBudget slice;
    bool any = false;
    while (!queue_.empty() && queue_.begin()->first <= steadyMs() && !atCapacity() &&
           !slice.over()) {
        CheckSlot* slot = queue_.begin()->second;
        slot->spare = queue_.extract(queue_.begin());
        slot->queued = false;
        slice.done();
        any = true;
        runCheck_(slot);
    }
    runningDueChecks_ = false;
    armTimer();
    if (any && afterStarting_)
        afterStarting_();
}
