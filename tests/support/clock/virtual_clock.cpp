#include "clock/virtual_clock.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

class VirtualTimer;

// Shared by the clock and its timers, so a timer that outlives its clock stays harmless.
struct TimerQueue {
    // Timers run on monotonic virtual ms; the wall clock is that plus an offset, so moving the
    // wall clock (setNowMs) never reorders or fires timers.
    qint64 monoMs = 0;
    qint64 wallOffsetMs = 0;
    quint64 nextSeq = 0;
    // (due mono ms, start sequence) → timer: due order, ties in start order.
    std::map<std::pair<qint64, quint64>, VirtualTimer*> queue;

    void fireDue(qint64 untilMs);
    bool fireDueOnce();
};

class VirtualTimer final : public ClockTimer {
public:
    explicit VirtualTimer(std::shared_ptr<TimerQueue> state) : state_(std::move(state)) {}
    ~VirtualTimer() override { stop(); }

    void start(qint64 intervalMs, bool repeating, std::function<void()> onFire) override {
        stop();
        callback_ = std::make_shared<std::function<void()>>(std::move(onFire));
        intervalMs_ = std::max<qint64>(0, intervalMs);
        repeating_ = repeating;
        schedule(state_->monoMs + intervalMs_);
    }

    void stop() override {
        if (active_) {
            state_->queue.erase(key_);
            active_ = false;
        }
    }

    bool isActive() const override { return active_; }

    // Called by the clock once this timer is due and already taken off the queue.
    void fire() {
        active_ = false;
        auto callback = callback_;
        if (repeating_) // a repeating timer of 0 ms still moves by 1 ms, so time can advance
            schedule(key_.first + std::max<qint64>(1, intervalMs_));
        if (callback && *callback)
            (*callback)();
    }

private:
    void schedule(qint64 dueMs) {
        key_ = {dueMs, state_->nextSeq++};
        state_->queue.emplace(key_, this);
        active_ = true;
    }

    std::shared_ptr<TimerQueue> state_;
    std::shared_ptr<std::function<void()>> callback_;
    std::pair<qint64, quint64> key_{};
    qint64 intervalMs_ = 0;
    bool repeating_ = false;
    bool active_ = false;
};

void TimerQueue::fireDue(qint64 untilMs) {
    while (!queue.empty()) {
        auto first = queue.begin();
        const qint64 due = first->first.first;
        if (due > untilMs)
            break;
        monoMs = std::max(monoMs, due);
        VirtualTimer* timer = first->second;
        queue.erase(first);
        timer->fire();
    }
}

bool TimerQueue::fireDueOnce() {
    std::vector<std::pair<qint64, quint64>> due;
    for (auto it = queue.begin(); it != queue.end() && it->first.first <= monoMs; ++it)
        due.push_back(it->first);
    for (const auto& key : due) {
        // A timer stopped or restarted by an earlier callback is no longer under its key.
        const auto it = queue.find(key);
        if (it == queue.end())
            continue;
        VirtualTimer* timer = it->second;
        queue.erase(it);
        timer->fire();
    }
    return !queue.empty() && queue.begin()->first.first <= monoMs;
}

} // namespace

struct VirtualClock::State : TimerQueue {};

VirtualClock::VirtualClock(qint64 startMs) : state_(std::make_shared<State>()) {
    state_->wallOffsetMs = startMs;
}

VirtualClock::~VirtualClock() = default;

qint64 VirtualClock::nowMs() const {
    return state_->monoMs + state_->wallOffsetMs;
}
qint64 VirtualClock::steadyNs() const {
    return state_->monoMs * 1'000'000;
}

std::unique_ptr<ClockTimer> VirtualClock::createTimer() {
    return std::make_unique<VirtualTimer>(state_);
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = state_->monoMs + std::max<qint64>(0, ms);
    state_->fireDue(target);
    state_->monoMs = std::max(state_->monoMs, target);
}

void VirtualClock::runDue() {
    state_->fireDue(state_->monoMs);
}

void VirtualClock::skip(qint64 ms) {
    state_->monoMs += std::max<qint64>(0, ms);
}

bool VirtualClock::runDueOnce() {
    return state_->fireDueOnce();
}

void VirtualClock::setNowMs(qint64 ms) {
    state_->wallOffsetMs = ms - state_->monoMs;
}

int VirtualClock::activeTimerCount() const {
    return static_cast<int>(state_->queue.size());
}
