#pragma once

#include "probe/check_result.h"
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// One TCP connection attempt, and whether this machine has a usable network. The engine and
// the monitor use this interface so tests can script probes in virtual time; the program uses
// TcpPortChecker.
class PortChecker {
public:
    virtual ~PortChecker() = default;
    // Never fails: every error becomes a failed CheckResult. timeoutMs is already clamped.
    virtual QCoro::Task<CheckResult> check(QString host, int port, qint64 timeoutMs) = 0;
    // True when a non-loopback interface has a non-link-local address; absent when unknown.
    virtual QCoro::Task<std::optional<bool>> hasNetworkInterface() = 0;
    // How many checks it runs at once (more wait their turn inside it); 0: no bound.
    virtual int maxInFlight() const { return 0; }
};

// AppSettings.connectTimeoutSeconds clamped to 1…60 s, in ms.
qint64 clampedConnectTimeoutMs(int connectTimeoutSeconds);
