#include "probe/probe_event_source.h"
#include "probe/slice_budget.h"

#include <QSocketNotifier>
#include <sys/epoll.h>
#include <unistd.h>
#include <vector>

// Built on Linux only (the build picks this file or portable_platform_event_source.cpp).

namespace {

// Every waiting socket in one epoll set, watched by a single QSocketNotifier on the set.
class EpollEventSource final : public ProbeEventSource {
public:
    EpollEventSource(Sink& sink, int epollFd) : sink_(sink), epollFd_(epollFd) {}

    ~EpollEventSource() override {
        // Nothing waits any more: the waits hold the sink, which owns this source.
        delete notifier_;
        ::close(epollFd_);
    }

    bool watch(ProbeWait& wait) override {
        if (!notifier_) {
            // Made on first use, so a checker may be built before the application object.
            notifier_ = new QSocketNotifier(epollFd_, QSocketNotifier::Read);
            QObject::connect(notifier_, &QSocketNotifier::activated, [this] { onReadable(); });
        }
        wait.seq = ++nextSeq_;
        epoll_event event{};
        event.events = EPOLLOUT | EPOLLONESHOT;
        event.data.u64 = (quint64{wait.seq} << 32) | static_cast<quint32>(wait.fd);
        if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, wait.fd, &event) != 0)
            return false;
        if (byFd_.size() <= static_cast<size_t>(wait.fd))
            byFd_.resize(static_cast<size_t>(wait.fd) + 1024, nullptr);
        byFd_[static_cast<size_t>(wait.fd)] = &wait;
        return true;
    }

    void unwatch(ProbeWait& wait) override {
        if (wait.fd >= 0 && static_cast<size_t>(wait.fd) < byFd_.size() &&
            byFd_[static_cast<size_t>(wait.fd)] == &wait) {
            byFd_[static_cast<size_t>(wait.fd)] = nullptr;
            ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, wait.fd, nullptr);
        }
    }

private:
    void onReadable() {
        const auto hold = sink_.keepAlive();
        constexpr int kBatch = 64;
        // A burst of ready sockets is served a batch at a time until the slice is over; the
        // notifier fires again on the next turn of the loop for the rest.
        SliceBudget slice(1);
        epoll_event events[kBatch];
        int count = 0;
        do {
            count = ::epoll_wait(epollFd_, events, kBatch, 0);
            for (int i = 0; i < count; ++i) {
                const int fd = static_cast<int>(events[i].data.u64 & 0xffffffffu);
                const auto seq = static_cast<quint32>(events[i].data.u64 >> 32);
                if (static_cast<size_t>(fd) >= byFd_.size())
                    continue;
                ProbeWait* wait = byFd_[static_cast<size_t>(fd)];
                if (!wait || wait->seq != seq)
                    continue; // stale: that wait already ended
                // One-shot registration: the socket is no longer watched; it is closed next.
                byFd_[static_cast<size_t>(fd)] = nullptr;
                // Saves asking the socket for its error when there cannot be one.
                const bool troubled = (events[i].events & (EPOLLERR | EPOLLHUP)) != 0;
                sink_.socketReady(*wait, troubled ? ProbeOutcome::ready : ProbeOutcome::connected);
            }
            slice.done();
        } while (count == kBatch && !slice.over());
    }

    Sink& sink_;
    const int epollFd_;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<ProbeWait*> byFd_;
    quint32 nextSeq_ = 0;
};

} // namespace

std::unique_ptr<ProbeEventSource> makePlatformEventSource(ProbeEventSource::Sink& sink) {
    const int epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    if (epollFd < 0)
        return makeSocketNotifierEventSource(sink);
    return std::make_unique<EpollEventSource>(sink, epollFd);
}
