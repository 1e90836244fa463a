#pragma once

#include "clock/clock.h"
#include "probe/port_checker.h"
#include <memory>

class ProbeReactor;

// The real PortChecker: one non-blocking TCP connect per check, nothing sent, the connection
// reset as soon as it is established. A failed check says why (FailureReason). Names are resolved
// with QHostInfo and the addresses tried in turn within the time-out. A refused port or an unknown
// name answers at once.
//
// Failures of this machine (no free file descriptor, no free local port, no buffer memory) are
// never blamed on the service: the probe waits briefly and tries again, and that wait counts
// neither towards the time-out nor towards the latency. Probes beyond the in-flight bound wait
// their turn in order, likewise outside their time-out.
class TcpPortChecker : public PortChecker {
public:
    struct Options {
        // Probes in flight at once; 0 derives it from the open-files limit.
        int maxInFlight = 0;
        // Raise the soft open-files limit to the hard limit first.
        bool raiseOpenFileLimit = true;
        // Watch each socket with its own QSocketNotifier instead of the platform's event source
        // (epoll on Linux; elsewhere it is the same).
        bool socketNotifiers = false;
    };

    explicit TcpPortChecker(std::shared_ptr<Clock> clock);
    TcpPortChecker(std::shared_ptr<Clock> clock, Options options);
    ~TcpPortChecker() override;

    QCoro::Task<CheckResult> check(QString host, int port, qint64 timeoutMs) override;
    QCoro::Task<std::optional<bool>> hasNetworkInterface() override;

    int maxInFlight() const override;
    // How often a probe had to wait for a local resource (for tests and the bench).
    quint64 localRetries() const;
    // Checks that have ended, counted just before their result is delivered (for the bench).
    quint64 checksDone() const;

    // The in-flight bound for a given open-files limit: half of what is left after a reserve
    // for the rest of the program, at least 8, at most 4096.
    static int inFlightBoundFor(int openFileLimit);

private:
    struct Shared;
    static QCoro::Task<CheckResult> run(std::shared_ptr<Shared> d, QString host, int port,
                                        qint64 timeoutMs);
    std::shared_ptr<Shared> d;
};
