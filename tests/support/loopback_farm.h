#pragma once

#include <sys/types.h>
#include <vector>

// Loopback TCP listeners on 127.0.0.1 (ephemeral ports) served by a child process that accepts
// and closes every connection, so the prober's own process holds no listener and its CPU time
// stays its own. The child ends with the farm.
class LoopbackFarm {
public:
    explicit LoopbackFarm(int count, int backlog = 1024);
    ~LoopbackFarm();
    LoopbackFarm(const LoopbackFarm&) = delete;
    LoopbackFarm& operator=(const LoopbackFarm&) = delete;

    const std::vector<int>& ports() const { return ports_; }
    bool ok() const { return child_ > 0 && static_cast<int>(ports_.size()) == count_; }

private:
    int count_;
    std::vector<int> ports_;
    pid_t child_ = -1;
    int stopFd_ = -1;
};

// A port on 127.0.0.1 that nothing listens on (bound briefly, then released).
int closedLoopbackPort();
