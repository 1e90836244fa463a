#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback port that refuses connections for as long as this object lives: the port is bound
// but never listened on, so no other program (or test running beside this one) can take it and
// answer in its place.
class ReservedClosedPort {
public:
    ReservedClosedPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~ReservedClosedPort() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ReservedClosedPort(const ReservedClosedPort&) = delete;
    ReservedClosedPort& operator=(const ReservedClosedPort&) = delete;

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};
