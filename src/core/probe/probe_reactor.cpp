#include "probe/probe_reactor.h"

#include <QHostInfo>
#include <QSocketNotifier>
#include <unistd.h>

#ifdef __linux__
#include <sys/epoll.h>
#endif

namespace {

// Deadlines this close count as reached, so a timer rounded to whole ms never re-arms for a
// fraction of a millisecond.
constexpr qint64 kDeadlineSlackNs = 500'000;

// Qt's resolver runs up to 20 lookups in parallel.
constexpr int kParallelLookups = 20;

} // namespace

struct ProbeReactor::LookupState {
    Wait* wait = nullptr; // cleared once the wait is over
    int lookupId = -1;
    QHostInfo info;
};

ProbeReactor::ProbeReactor(std::shared_ptr<Clock> clock, int maxInFlight, Backend backend)
    : clock_(std::move(clock)), probeSlots_(maxInFlight), lookupSlots_(kParallelLookups),
      timer_(clock_->createTimer()), context_(std::make_unique<QObject>()) {
#ifdef __linux__
    if (backend != Backend::notifiers) {
        epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
    }
#else
    Q_UNUSED(backend);
#endif
}

ProbeReactor::~ProbeReactor() {
    // Coroutines hold the reactor while they wait, so nothing waits any more here.
    delete epollNotifier_;
    if (epollFd_ >= 0)
        ::close(epollFd_);
}

void ProbeReactor::releaseSlot() {
    const auto self = shared_from_this(); // a resumed probe may drop the last other reference
    probeSlots_.release();
}

void ProbeReactor::releaseLookupSlot() {
    const auto self = shared_from_this();
    lookupSlots_.release();
}

void ProbeReactor::addDeadline(Wait& wait) {
    if (spareDeadlines_.empty()) {
        wait.deadlineIt = deadlines_.emplace(wait.deadlineNs, &wait);
    } else { // goes after the equal deadlines, as a new entry would
        auto node = std::move(spareDeadlines_.back());
        spareDeadlines_.pop_back();
        node.key() = wait.deadlineNs;
        node.mapped() = &wait;
        wait.deadlineIt = deadlines_.insert(std::move(node));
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
            finishSocket(*wait, Outcome::timedOut);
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
#ifdef __linux__
    if (epollFd_ >= 0) {
        if (!epollNotifier_) {
            // Made on first use, so a checker may be built before the application object.
            epollNotifier_ = new QSocketNotifier(epollFd_, QSocketNotifier::Read);
            QObject::connect(epollNotifier_, &QSocketNotifier::activated,
                             [this] { onEpollReadable(); });
        }
        wait.seq = ++nextSeq_;
        epoll_event event{};
        event.events = EPOLLOUT | EPOLLONESHOT;
        event.data.u64 = (quint64{wait.seq} << 32) | static_cast<quint32>(wait.fd);
        if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, wait.fd, &event) != 0) {
            wait.outcome = Outcome::failed;
            return false; // resume at once; the caller treats it as a local failure
        }
        if (byFd_.size() <= static_cast<size_t>(wait.fd))
            byFd_.resize(static_cast<size_t>(wait.fd) + 1024, nullptr);
        byFd_[static_cast<size_t>(wait.fd)] = &wait;
        addDeadline(wait);
        return true;
    }
#endif
    wait.notifier = new QSocketNotifier(wait.fd, QSocketNotifier::Write);
    QObject::connect(wait.notifier, &QSocketNotifier::activated, [this, w = &wait] {
        const auto self = shared_from_this();
        finishSocket(*w, Outcome::ready);
        removeDeadline(*w);
        w->outcome = Outcome::ready;
        w->handle.resume();
    });
    addDeadline(wait);
    return true;
}

void ProbeReactor::finishSocket(Wait& wait, Outcome) {
    if (wait.notifier) {
        // Possibly inside the notifier's own signal: let Qt delete it afterwards.
        wait.notifier->setEnabled(false);
        wait.notifier->disconnect();
        wait.notifier->deleteLater();
        wait.notifier = nullptr;
        return;
    }
#ifdef __linux__
    if (epollFd_ >= 0 && wait.fd >= 0 && static_cast<size_t>(wait.fd) < byFd_.size() &&
        byFd_[static_cast<size_t>(wait.fd)] == &wait) {
        byFd_[static_cast<size_t>(wait.fd)] = nullptr;
        ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, wait.fd, nullptr);
    }
#endif
}

void ProbeReactor::onEpollReadable() {
#ifdef __linux__
    const auto self = shared_from_this();
    constexpr int kBatch = 256;
    epoll_event events[kBatch];
    int count = 0;
    do {
        count = ::epoll_wait(epollFd_, events, kBatch, 0);
        for (int i = 0; i < count; ++i) {
            const int fd = static_cast<int>(events[i].data.u64 & 0xffffffffu);
            const auto seq = static_cast<quint32>(events[i].data.u64 >> 32);
            if (static_cast<size_t>(fd) >= byFd_.size())
                continue;
            Wait* wait = byFd_[static_cast<size_t>(fd)];
            if (!wait || wait->seq != seq)
                continue; // stale: that wait already ended
            // One-shot registration: the socket is no longer watched; it is closed next.
            byFd_[static_cast<size_t>(fd)] = nullptr;
            removeDeadline(*wait);
            // Saves asking the socket for its error when there cannot be one.
            wait->outcome = (events[i].events & (EPOLLERR | EPOLLHUP)) != 0 ? Outcome::ready
                                                                            : Outcome::connected;
            wait->handle.resume();
        }
    } while (count == kBatch);
#endif
}

void ProbeReactor::startLookup(const QString& host, Wait& wait) {
    auto state = std::make_shared<LookupState>();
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
