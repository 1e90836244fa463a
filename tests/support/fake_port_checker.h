#pragma once

#include "clock/clock.h"
#include "probe/port_checker.h"
#include <QHash>
#include <QList>
#include <deque>
#include <memory>

// A scripted PortChecker for virtual-time tests. Each target (host:port) answers with its queued
// results first (one per call, in order), then with its sticky result, else the default
// (refused). The answer is chosen when the call starts and delivered after the target's delay
// on the clock (no delay: at once, without suspending).
class FakePortChecker : public PortChecker {
public:
    explicit FakePortChecker(std::shared_ptr<Clock> clock);

    QCoro::Task<CheckResult> check(QString host, int port, qint64 timeoutMs) override;
    QCoro::Task<std::optional<bool>> hasNetworkInterface() override;

    // Sticky answer of a target.
    void setResult(const QString& host, int port, CheckResult result);
    // Answers for the next calls of a target, before its sticky answer.
    void queueResults(const QString& host, int port, QList<CheckResult> results);
    void setDefaultResult(CheckResult result) { defaultResult_ = result; }
    // Virtual delay of every call, or of one target's calls (which wins).
    void setDelayMs(qint64 ms) { defaultDelayMs_ = ms; }
    void setDelayMs(const QString& host, int port, qint64 ms);
    void setNetworkInterface(std::optional<bool> answer) { interface_ = answer; }
    // The bound it reports (it does not enforce it).
    void setMaxInFlight(int n) { maxInFlight_ = n; }
    int maxInFlight() const override { return maxInFlight_; }
    // Virtual delay of the interface listing (default none).
    void setInterfaceDelayMs(qint64 ms) { interfaceDelayMs_ = ms; }
    // The next n interface listings throw std::runtime_error, so a verdict probe fails as a whole.
    void failInterfaceListings(int n) { interfaceFailures_ = n; }

    int callCount(const QString& host, int port) const;
    int totalCalls() const { return totalCalls_; }
    int interfaceCalls() const { return interfaceCalls_; }
    qint64 lastTimeoutMs() const { return lastTimeoutMs_; }
    void resetCounts();

    static CheckResult ok(int latencyMs = 10) { return CheckResult::success(latencyMs); }
    static CheckResult refused() { return CheckResult::failed(CheckFailure::refused); }
    static CheckResult dnsFailure() { return CheckResult::failed(CheckFailure::dnsFailure); }

private:
    struct Target {
        std::deque<CheckResult> queued;
        std::optional<CheckResult> sticky;
        std::optional<qint64> delayMs;
        int calls = 0;
    };
    static QString keyOf(const QString& host, int port);

    std::shared_ptr<Clock> clock_;
    QHash<QString, Target> targets_;
    CheckResult defaultResult_ = CheckResult::failed(CheckFailure::refused);
    qint64 defaultDelayMs_ = 0;
    int maxInFlight_ = 0;
    std::optional<bool> interface_ = true;
    int totalCalls_ = 0;
    int interfaceCalls_ = 0;
    int interfaceFailures_ = 0;
    qint64 interfaceDelayMs_ = 0;
    qint64 lastTimeoutMs_ = 0;
};
