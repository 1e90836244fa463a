#pragma once

// Why a probe failed, as the user is told it. The verdict rules only tell a name that did not
// resolve from everything else (classify() in check_result.h); this keeps the finer reason.
enum class FailureReason {
    refused,        // the host answered with a refusal, or any error not listed below
    timedOut,       // no answer within the connect time-out (name resolution included)
    nameNotFound,   // the host name could not be resolved
    noRoute,        // no route to the host or its network (or no usable address family here)
    localResources, // this machine stayed out of sockets, ports or memory
};
