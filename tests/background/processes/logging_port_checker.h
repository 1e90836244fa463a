#pragma once

#include "probe/port_checker.h"
#include <QDateTime>
#include <QHostAddress>
#include <cstdio>
#include <memory>

// Wraps the real checker and prints every probe with wall-clock times, so a test that runs
// several processes can see when each of them touched the network:
//   "<who> probe-start <host:port> <ms>" and "<who> probe-end <host:port> <ms> ok|failed"
// Test programs stay on this machine: a target off loopback fails without being probed.
class LoggingPortChecker : public PortChecker {
public:
    LoggingPortChecker(const char* who, std::shared_ptr<PortChecker> inner)
        : who_(who), inner_(std::move(inner)) {}

    QCoro::Task<CheckResult> check(QString host, int port, qint64 timeoutMs) override {
        const QByteArray target = (host + QLatin1Char(':') + QString::number(port)).toUtf8();
        if (!isLoopback(host)) {
            line("probe-blocked", target, " failed");
            co_return CheckResult::failed(CheckFailure::refused);
        }
        line("probe-start", target, "");
        const CheckResult result = co_await inner_->check(host, port, timeoutMs);
        line("probe-end", target, result.ok ? " ok" : " failed");
        co_return result;
    }
    QCoro::Task<std::optional<bool>> hasNetworkInterface() override {
        return inner_->hasNetworkInterface();
    }

private:
    static bool isLoopback(const QString& host) {
        return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    }

    void line(const char* what, const QByteArray& target, const char* tail) {
        std::printf("%s %s %s %lld%s\n", who_, what, target.constData(),
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()), tail);
        std::fflush(stdout);
    }

    const char* who_;
    std::shared_ptr<PortChecker> inner_;
};
