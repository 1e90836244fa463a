/*
 * Reads the soft limit with getrlimit and lifts it to the hard one with setrlimit; when the first
 * read fails, both functions answer 256.
 */
#include "probe/open_file_limit.h"

#include <algorithm>
#include <climits>
#include <sys/resource.h>

namespace {

int asInt(rlim_t value) {
    // Checked before the cast, because a wider rlim_t would lose its high bits: 4294967296 would
    // narrow to 0.
    if (value == RLIM_INFINITY || value > static_cast<rlim_t>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

int openFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 256;
    return asInt(limit.rlim_cur);
}

int raiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 256;
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            // macOS refuses an unlimited soft limit; its per-process ceiling is OPEN_MAX.
#ifdef OPEN_MAX
            raised.rlim_cur = std::min<rlim_t>(limit.rlim_max, OPEN_MAX);
            ::setrlimit(RLIMIT_NOFILE, &raised);
#endif
        }
    }
    // Read back rather than assumed, since either setrlimit call may have been refused.
    return openFileLimit();
}
