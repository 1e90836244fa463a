#pragma once

#include <QtGlobal>
#include <coroutine>
#include <map>
#include <memory>

class QObject;
struct ProbeLookupState;

// How a probe's wait ended. `connected`: the socket became writable with no error or hang-up
// pending, which for a non-blocking connect means it succeeded (epoll tells this; socket
// notifiers say `ready`, and the socket is asked for its error).
enum class ProbeOutcome { pending, ready, connected, timedOut, failed };

// One wait of one coroutine: for a socket, a host lookup or a bare deadline.
struct ProbeWait {
    std::coroutine_handle<> handle;
    ProbeOutcome outcome = ProbeOutcome::pending;
    qint64 deadlineNs = 0;
    std::multimap<qint64, ProbeWait*>::iterator deadlineIt;
    bool hasDeadline = false;
    int fd = -1;
    // The event source's own bookkeeping of a watched socket.
    quint32 seq = 0;
    QObject* watcher = nullptr;
    std::shared_ptr<ProbeLookupState> lookup;
};

// Tells the probe reactor when a waiting socket becomes writable. The platform's source is
// chosen at build time: epoll on Linux (one kernel set behind one QSocketNotifier, so the cost
// per probe does not grow with the probes in flight), one QSocketNotifier per socket elsewhere.
class ProbeEventSource {
public:
    class Sink {
    public:
        // The socket of `wait` became writable; the source no longer watches it.
        virtual void socketReady(ProbeWait& wait, ProbeOutcome outcome) = 0;
        // Held by the source while it delivers, since a resumed probe may drop the last other
        // reference to the sink (and with it the source).
        virtual std::shared_ptr<void> keepAlive() = 0;

    protected:
        ~Sink() = default;
    };

    virtual ~ProbeEventSource() = default;
    // Starts watching wait.fd for writability; false when it cannot.
    virtual bool watch(ProbeWait& wait) = 0;
    // Stops watching wait.fd before it became writable (its deadline passed).
    virtual void unwatch(ProbeWait& wait) = 0;
};

// The platform's source (epoll on Linux, socket notifiers elsewhere).
std::unique_ptr<ProbeEventSource> makePlatformEventSource(ProbeEventSource::Sink& sink);
// One QSocketNotifier per socket, on every platform.
std::unique_ptr<ProbeEventSource> makeSocketNotifierEventSource(ProbeEventSource::Sink& sink);
