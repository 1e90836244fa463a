#pragma once

#include "models/enums.h"
#include "probe/failure_reason.h"
#include <optional>

enum class CheckFailure { none, refused, dnsFailure };
enum class InternetState { online, degraded, offline };

// What the verdict rules make of a failure: a name that did not resolve, or anything else.
constexpr CheckFailure classify(FailureReason reason) {
    return reason == FailureReason::nameNotFound ? CheckFailure::dnsFailure : CheckFailure::refused;
}

struct CheckResult {
    bool ok = false;
    std::optional<int> latencyMs;
    CheckFailure failure = CheckFailure::refused; // always classify(*reason) when failed
    std::optional<FailureReason> reason = FailureReason::refused; // absent when ok

    static CheckResult success(int latencyMs) {
        return {true, latencyMs, CheckFailure::none, std::nullopt};
    }
    static CheckResult failed(FailureReason why) {
        return {false, std::nullopt, classify(why), why};
    }
    // For callers that only know the verdict's class (scripted checkers).
    static CheckResult failed(CheckFailure why) {
        return failed(why == CheckFailure::dnsFailure ? FailureReason::nameNotFound
                                                      : FailureReason::refused);
    }
};

struct InternetVerdict {
    InternetState state = InternetState::offline;
    qint64 atMs = 0;
};

struct ServiceEvaluation {
    ServiceEvaluation() = default;
    ServiceEvaluation(ServiceStatus status, std::optional<int> latencyMs,
                      std::optional<InternetVerdict> verdict,
                      std::optional<FailureReason> failure = std::nullopt)
        : status(status), latencyMs(latencyMs), verdict(verdict), failure(failure) {}

    ServiceStatus status = ServiceStatus::unknown;
    std::optional<int> latencyMs;
    std::optional<InternetVerdict> verdict;
    // Why the service's last probe failed; absent when it is up or nothing is known.
    std::optional<FailureReason> failure;
};
