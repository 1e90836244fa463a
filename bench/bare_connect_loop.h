#pragma once

#include <QtGlobal>
#include <vector>

// The least a prober can do, as the yardstick of CPU per check: one round of non-blocking
// connects to 127.0.0.1 on each port over epoll, at most window in flight, each connection
// reset (linger 0) as soon as it is established, exactly as TcpPortChecker closes it.
// Returns the number of successful connects.
qint64 bareConnectRound(const std::vector<int>& ports, int window);
