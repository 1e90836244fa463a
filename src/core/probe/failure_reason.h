#pragma once

#include <optional>
#include <string_view>

// Why a probe failed, as the user is told it. The verdict rules only tell a name that did not
// resolve from everything else (classify() in check_result.h); this keeps the finer reason.
enum class FailureReason {
    refused,        // the host answered with a refusal, or any error not listed below
    timedOut,       // no answer within the connect time-out (name resolution included)
    nameNotFound,   // the host name could not be resolved
    noRoute,        // no route to the host or its network (or no usable address family here)
    localResources, // this machine stayed out of sockets, ports or memory
};

// The member name, as incidents and log entries store the reason.
constexpr const char* failureReasonName(FailureReason reason) {
    switch (reason) {
    case FailureReason::refused:
        return "refused";
    case FailureReason::timedOut:
        return "timedOut";
    case FailureReason::nameNotFound:
        return "nameNotFound";
    case FailureReason::noRoute:
        return "noRoute";
    case FailureReason::localResources:
        return "localResources";
    }
    return "refused";
}

// Exact match of a stored name; absent for anything else.
constexpr std::optional<FailureReason> failureReasonFromName(std::string_view name) {
    for (const FailureReason reason :
         {FailureReason::refused, FailureReason::timedOut, FailureReason::nameNotFound,
          FailureReason::noRoute, FailureReason::localResources}) {
        if (name == failureReasonName(reason)) {
            return reason;
        }
    }
    return std::nullopt;
}
