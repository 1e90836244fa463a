#pragma once

#include "models/enums.h"
#include <optional>

enum class CheckFailure { none, refused, dnsFailure };
enum class InternetState { online, degraded, offline };

struct CheckResult {
    bool ok = false;
    std::optional<int> latencyMs;
    CheckFailure failure = CheckFailure::refused;

    static CheckResult success(int latencyMs) { return {true, latencyMs, CheckFailure::none}; }
    static CheckResult failed(CheckFailure why) { return {false, std::nullopt, why}; }
};

struct InternetVerdict {
    InternetState state = InternetState::offline;
    qint64 atMs = 0;
};

struct ServiceEvaluation {
    ServiceStatus status = ServiceStatus::unknown;
    std::optional<int> latencyMs;
    std::optional<InternetVerdict> verdict;
};
