#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

// Whether a listening TCP socket's accept queue is full: from then on the kernel leaves new
// handshakes unanswered. Tests that fill a queue with connections wait for this (with a bound)
// instead of sleeping for the handshakes to complete.
inline bool acceptQueueFull(int listener) {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) {
        return false;
    }
    // On a listening socket: connections waiting to be accepted, and the backlog.
    return info.tcpi_unacked > info.tcpi_sacked;
}
