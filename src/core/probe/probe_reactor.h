#pragma once

#include "clock/clock.h"
#include "probe/slot_queue.h"
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <coroutine>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;

// The event machinery under TcpPortChecker: waits for many non-blocking sockets to become
// writable, for host lookups, and for deadlines, all on the one event loop. On Linux every
// socket is watched through one epoll set behind a single QSocketNotifier, so the cost per probe
// does not grow with the number of probes in flight; elsewhere each socket gets its own
// QSocketNotifier. Deadlines share one Clock timer, armed for the earliest. It also bounds the
// number of probes in flight: the rest wait their turn in FIFO order.
class ProbeReactor : public std::enable_shared_from_this<ProbeReactor> {
public:
    enum class Backend { automatic, epoll, notifiers };
    // `connected`: the socket became writable with no error or hang-up pending, which for a
    // non-blocking connect means it succeeded (epoll tells this; plain notifiers say `ready`).
    enum class Outcome { pending, ready, connected, timedOut, failed };

    ProbeReactor(std::shared_ptr<Clock> clock, int maxInFlight, Backend backend);
    ~ProbeReactor();
    ProbeReactor(const ProbeReactor&) = delete;
    ProbeReactor& operator=(const ProbeReactor&) = delete;

    Clock& clock() { return *clock_; }
    int maxInFlight() const { return probeSlots_.capacity(); }
    int inFlight() const { return probeSlots_.used(); }
    int queued() const { return probeSlots_.waiting(); }
    bool usesEpoll() const { return epollFd_ >= 0; }

    struct LookupState;

    // One wait of one coroutine: for a socket, a lookup or a bare deadline.
    struct Wait {
        std::coroutine_handle<> handle;
        Outcome outcome = Outcome::pending;
        qint64 deadlineNs = 0;
        std::multimap<qint64, Wait*>::iterator deadlineIt;
        bool hasDeadline = false;
        int fd = -1;
        quint32 seq = 0;
        QSocketNotifier* notifier = nullptr;
        std::shared_ptr<LookupState> lookup;
    };

    // Probe slots: co_await acquireSlot() before opening a socket, releaseSlot() when done.
    auto acquireSlot() { return probeSlots_.acquire(); }
    void releaseSlot();
    // Host lookups at once: as many as Qt resolves in parallel, so that a lookup's time-out
    // runs only while it is really being resolved, not while it queues inside Qt.
    auto acquireLookupSlot() { return lookupSlots_.acquire(); }
    void releaseLookupSlot();

    // Resumes when fd is writable (connected or failed) or at deadlineNs (steady clock).
    // Gives `connected`, `ready` (ask the socket for its error), `timedOut` or `failed`.
    auto writable(int fd, qint64 deadlineNs) {
        struct Awaiter {
            ProbeReactor& r;
            Wait wait;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<> h) {
                wait.handle = h;
                return r.watchSocket(wait);
            }
            Outcome await_resume() const noexcept { return wait.outcome; }
        };
        Awaiter awaiter{*this, {}};
        awaiter.wait.fd = fd;
        awaiter.wait.deadlineNs = deadlineNs;
        return awaiter;
    }

    // Resumes at deadlineNs.
    auto until(qint64 deadlineNs) {
        struct Awaiter {
            ProbeReactor& r;
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) {
                wait.handle = h;
                r.addDeadline(wait);
            }
            void await_resume() const noexcept {}
        };
        Awaiter awaiter{*this, {}};
        awaiter.wait.deadlineNs = deadlineNs;
        return awaiter;
    }

    struct LookupResult {
        Outcome outcome = Outcome::pending; // ready, timedOut or failed (name not resolved)
        QList<QHostAddress> addresses;
    };
    // Resolves a host name, giving up at deadlineNs.
    auto lookup(const QString& host, qint64 deadlineNs) {
        struct Awaiter {
            ProbeReactor& r;
            QString host;
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) {
                wait.handle = h;
                r.startLookup(host, wait);
            }
            LookupResult await_resume() const { return lookupResultOf(wait); }
        };
        Awaiter awaiter{*this, host, {}};
        awaiter.wait.deadlineNs = deadlineNs;
        return awaiter;
    }

private:
    static LookupResult lookupResultOf(const Wait& wait);
    bool watchSocket(Wait& wait);
    void addDeadline(Wait& wait);
    void removeDeadline(Wait& wait);
    void armTimer();
    void onTimer();
    void onEpollReadable();
    void finishSocket(Wait& wait, Outcome outcome);
    void startLookup(const QString& host, Wait& wait);

    std::shared_ptr<Clock> clock_;
    SlotQueue probeSlots_;
    SlotQueue lookupSlots_;

    using Deadlines = std::multimap<qint64, Wait*>;
    // Nodes of ended deadlines, reused by the next ones: a probe then costs no allocation for its
    // deadline. At most kMaxSpareDeadlines are kept.
    static constexpr std::size_t kMaxSpareDeadlines = 4096;
    void keepSpareDeadline(Deadlines::node_type node);

    Deadlines deadlines_;
    std::vector<Deadlines::node_type> spareDeadlines_;
    std::unique_ptr<ClockTimer> timer_;
    qint64 armedForNs_ = 0;
    bool armed_ = false;

    int epollFd_ = -1;
    QSocketNotifier* epollNotifier_ = nullptr;
    std::vector<Wait*> byFd_;
    quint32 nextSeq_ = 0;
    std::unique_ptr<QObject> context_; // receiver of lookup results
};
