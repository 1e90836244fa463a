/*
 * Answers port checks from a script kept per "host:port" key, without touching the network. Both
 * coroutines settle their answer and counters before their only suspension, so a script changed
 * meanwhile affects later calls only, and nothing of the object is needed after the sleep.
 */
#include "fake_port_checker.h"

#include "clock/sleep.h"
#include <stdexcept>

FakePortChecker::FakePortChecker(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

QString FakePortChecker::keyOf(const QString& host, int port) {
    return host + QLatin1Char(':') + QString::number(port);
}

QCoro::Task<CheckResult> FakePortChecker::check(QString host, int port, qint64 timeoutMs) {
    // Valid only up to the co_await: another call may add a target during the sleep, and a QHash
    // that grows moves its entries.
    Target& target = targets_[keyOf(host, port)];
    ++target.calls;
    ++totalCalls_;
    lastTimeoutMs_ = timeoutMs;
    CheckResult result = defaultResult_;
    if (!target.queued.empty()) {
        result = target.queued.front();
        target.queued.pop_front();
    } else if (target.sticky) {
        result = *target.sticky;
    }
    // A target's own delay wins even at 0: with a default of 50, that target still answers without
    // suspending.
    const qint64 delayMs = target.delayMs.value_or(defaultDelayMs_);
    if (delayMs > 0) {
        const std::shared_ptr<Clock> clock = clock_; // the checker may go while we sleep
        co_await sleepFor(*clock, delayMs);
    }
    co_return result;
}

QCoro::Task<std::optional<bool>> FakePortChecker::hasNetworkInterface() {
    ++interfaceCalls_;
    // Used up at the start of the call, so of two overlapping calls with one failure set, only the
    // first throws, after its delay.
    const bool fail = interfaceFailures_ > 0;
    if (fail)
        --interfaceFailures_;
    const std::optional<bool> answer = interface_;
    if (interfaceDelayMs_ > 0) {
        const std::shared_ptr<Clock> clock = clock_;
        co_await sleepFor(*clock, interfaceDelayMs_);
    }
    if (fail)
        throw std::runtime_error("interface listing failed");
    co_return answer;
}

void FakePortChecker::setResult(const QString& host, int port, CheckResult result) {
    targets_[keyOf(host, port)].sticky = result;
}

void FakePortChecker::queueResults(const QString& host, int port, QList<CheckResult> results) {
    Target& target = targets_[keyOf(host, port)];
    for (const CheckResult& result : results)
        target.queued.push_back(result);
}

void FakePortChecker::setDelayMs(const QString& host, int port, qint64 ms) {
    targets_[keyOf(host, port)].delayMs = ms;
}

int FakePortChecker::callCount(const QString& host, int port) const {
    const auto it = targets_.constFind(keyOf(host, port));
    return it == targets_.constEnd() ? 0 : it->calls;
}

void FakePortChecker::resetCounts() {
    for (Target& target : targets_)
        target.calls = 0;
    totalCalls_ = 0;
    interfaceCalls_ = 0;
}
