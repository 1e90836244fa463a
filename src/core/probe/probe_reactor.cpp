#include "probe/probe_reactor.h"

#include <QHostInfo>

namespace {

// Deadlines this close count as reached, so a timer rounded to whole ms never re-arms for a
// fraction of a millisecond.
constexpr qint64 kDeadlineSlackNs = 500'000;

// Qt's resolver runs up to 20 lookups in parallel.
constexpr int kParallelLookups = 20;

} // namespace

struct ProbeLookupState {
    ProbeWait* wait = nullptr; // cleared once the wait is over
    int lookupId = -1;
    QHostInfo info;
};

ProbeReactor::ProbeReactor(std::shared_ptr<Clock> clock, int maxInFlight, Backend backend)
    : clock_(std::move(clock)), probeSlots_(maxInFlight), lookupSlots_(kParallelLookups),
      timer_(clock_->createTimer()),
      events_(backend == Backend::platform ? makePlatformEventSource(*this)
                                           : makeSocketNotifierEventSource(*this)),
      context_(std::make_unique<QObject>()) {}

// Coroutines hold the reactor while they wait, so nothing waits any more here.
ProbeReactor::~ProbeReactor() = default;

void ProbeReactor::releaseSlot() {
    const auto self = shared_from_this(); // a resumed probe may drop the last other reference
    probeSlots_.release();
}

void ProbeReactor::releaseLookupSlot() {
    const auto self = shared_from_this();
    lookupSlots_.release();
}

void ProbeReactor::addDeadline(Wait& wait) {
    // Probes mostly share one time-out, so a new deadline is almost always the latest: the hint
    // at the end saves the walk down the tree. Either way it goes after the equal deadlines.
    if (spareDeadlines_.empty()) {
        wait.deadlineIt = deadlines_.emplace_hint(deadlines_.end(), wait.deadlineNs, &wait);
    } else {
        auto node = std::move(spareDeadlines_.back());
        spareDeadlines_.pop_back();
        node.key() = wait.deadlineNs;
        node.mapped() = &wait;
        wait.deadlineIt = deadlines_.insert(deadlines_.end(), std::move(node));
    }
    wait.hasDeadline = true;
    if (!armed_ || wait.deadlineNs < armedForNs_)
        armTimer();
}

void ProbeReactor::removeDeadline(Wait& wait) {
    if (wait.hasDeadline) {
        keepSpareDeadline(deadlines_.extract(wait.deadlineIt));
        wait.hasDeadline = false;
    }
    // The timer stays armed: when it fires early it simply re-arms for the next deadline.
}

void ProbeReactor::keepSpareDeadline(Deadlines::node_type node) {
    if (spareDeadlines_.size() < kMaxSpareDeadlines)
        spareDeadlines_.push_back(std::move(node));
}

void ProbeReactor::armTimer() {
    if (deadlines_.empty()) {
        timer_->stop();
        armed_ = false;
        return;
    }
    const qint64 next = deadlines_.begin()->first;
    const qint64 waitNs = std::max<qint64>(0, next - clock_->steadyNs());
    armedForNs_ = next;
    armed_ = true;
    timer_->start((waitNs + 999'999) / 1'000'000, false, [this] { onTimer(); });
}

void ProbeReactor::onTimer() {
    const auto self = shared_from_this();
    armed_ = false;
    const qint64 now = clock_->steadyNs() + kDeadlineSlackNs;
    std::vector<Wait*> due;
    while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
        Wait* wait = deadlines_.begin()->second;
        keepSpareDeadline(deadlines_.extract(deadlines_.begin()));
        wait->hasDeadline = false;
        due.push_back(wait);
    }
    // Stop watching every due socket before anything resumes: a resumed coroutine closes its
    // socket, and a new socket may get the same number.
    for (Wait* wait : due) {
        if (wait->fd >= 0)
            events_->unwatch(*wait);
        else if (wait->lookup) {
            QHostInfo::abortHostLookup(wait->lookup->lookupId);
            wait->lookup->wait = nullptr;
        }
        wait->outcome = Outcome::timedOut;
    }
    armTimer();
    for (Wait* wait : due)
        wait->handle.resume();
}

bool ProbeReactor::watchSocket(Wait& wait) {
    if (!events_->watch(wait)) {
        wait.outcome = Outcome::failed;
        return false; // resume at once; the caller treats it as a local failure
    }
    addDeadline(wait);
    return true;
}

void ProbeReactor::socketReady(Wait& wait, Outcome outcome) {
    removeDeadline(wait);
    wait.outcome = outcome;
    wait.handle.resume();
}

void ProbeReactor::startLookup(const QString& host, Wait& wait) {
    auto state = std::make_shared<ProbeLookupState>();
    state->wait = &wait;
    wait.lookup = state;
    addDeadline(wait);
    const auto self = shared_from_this();
    state->lookupId =
        QHostInfo::lookupHost(host, context_.get(), [self, state](const QHostInfo& info) {
            Wait* waiting = state->wait;
            if (!waiting)
                return; // timed out already
            state->wait = nullptr;
            state->info = info;
            self->removeDeadline(*waiting);
            waiting->outcome = Outcome::ready;
            waiting->handle.resume();
        });
}

ProbeReactor::LookupResult ProbeReactor::lookupResultOf(const Wait& wait) {
    LookupResult result;
    result.outcome = wait.outcome;
    if (wait.outcome != Outcome::ready)
        return result;
    const QHostInfo& info = wait.lookup->info;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        result.outcome = Outcome::failed;
        return result;
    }
    result.addresses = info.addresses();
    return result;
}
