#pragma once

#include "clock/clock.h"
#include "probe/probe_event_source.h"
#include "probe/slot_queue.h"
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <coroutine>
#include <map>
#include <memory>
#include <vector>

// The event machinery under TcpPortChecker: waits for many non-blocking sockets to become
// writable (through the platform's ProbeEventSource), for host lookups, and for deadlines, all
// on the one event loop. Deadlines share one Clock timer, armed for the earliest. It also bounds
// the number of probes in flight: the rest wait their turn in FIFO order.
class ProbeReactor : public std::enable_shared_from_this<ProbeReactor>,
                     private ProbeEventSource::Sink {
public:
    // `platform`: the platform's event source; `socketNotifiers`: one QSocketNotifier per
    // socket on every platform (to compare them).
    enum class Backend { platform, socketNotifiers };
    using Outcome = ProbeOutcome;
    using Wait = ProbeWait;

    ProbeReactor(std::shared_ptr<Clock> clock, int maxInFlight, Backend backend);
    ~ProbeReactor();
    ProbeReactor(const ProbeReactor&) = delete;
    ProbeReactor& operator=(const ProbeReactor&) = delete;

    Clock& clock() { return *clock_; }
    int maxInFlight() const { return probeSlots_.capacity(); }
    int inFlight() const { return probeSlots_.used(); }
    int queued() const { return probeSlots_.waiting(); }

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
    void startLookup(const QString& host, Wait& wait);
    // ProbeEventSource::Sink
    void socketReady(Wait& wait, Outcome outcome) override;
    std::shared_ptr<void> keepAlive() override { return shared_from_this(); }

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

    std::unique_ptr<ProbeEventSource> events_;
    std::unique_ptr<QObject> context_; // receiver of lookup results
};
