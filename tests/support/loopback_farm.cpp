/*
 * Opens the listeners in the calling process, then forks a child that inherits them and runs an
 * epoll loop, accepting and closing connections. A pipe ties the two together: the parent keeps
 * the write end, and the child leaves when the read end reports end-of-file. The destructor closes
 * that end first and then reaps the child.
 */
#include "loopback_farm.h"

#include "probe/open_file_limit.h"

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int boundLoopbackSocket() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Works only after bind(), which asked for port 0 and so let the kernel choose; this reads the
// choice back.
int portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

[[noreturn]] void serve(const std::vector<int>& listeners, int stopFd) {
    const int epollFd = ::epoll_create1(0);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = stopFd;
    ::epoll_ctl(epollFd, EPOLL_CTL_ADD, stopFd, &event);
    for (int fd : listeners) {
        event.data.fd = fd;
        ::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event);
    }
    epoll_event ready[256];
    for (;;) {
        const int count = ::epoll_wait(epollFd, ready, 256, -1);
        if (count < 0 && errno != EINTR)
            ::_exit(1);
        for (int i = 0; i < count; ++i) {
            const int fd = ready[i].data.fd;
            if (fd == stopFd)
                ::_exit(0);
            // Empties the queue in one go; the listeners are non-blocking, so accept4 fails
            // instead of waiting once no connection is left.
            for (;;) {
                const int accepted = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (accepted < 0)
                    break;
                ::close(accepted);
            }
        }
    }
}

} // namespace

LoopbackFarm::LoopbackFarm(int count, int backlog) : count_(count) {
    raiseOpenFileLimit();
    std::vector<int> listeners;
    listeners.reserve(static_cast<size_t>(count));
    ports_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int fd = boundLoopbackSocket();
        // The first failure ends the loop with fewer ports than asked for, which ok() reports.
        if (fd < 0 || ::listen(fd, backlog) != 0) {
            if (fd >= 0)
                ::close(fd);
            break;
        }
        listeners.push_back(fd);
        ports_.push_back(portOf(fd));
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) == 0) {
        child_ = ::fork();
        // The child drops its copy of the write end, since a pipe reports end-of-file only when no
        // write end remains open.
        if (child_ == 0) {
            ::close(pipeFds[1]);
            serve(listeners, pipeFds[0]);
        }
        ::close(pipeFds[0]);
        stopFd_ = pipeFds[1];
    }
    // Only the parent's copies close here; the child's keep the ports listening.
    for (int fd : listeners)
        ::close(fd);
}

LoopbackFarm::~LoopbackFarm() {
    if (stopFd_ >= 0)
        ::close(stopFd_); // the child sees end-of-file and leaves
    if (child_ > 0)
        ::waitpid(child_, nullptr, 0);
}

int closedLoopbackPort() {
    const int fd = boundLoopbackSocket();
    if (fd < 0)
        return -1;
    const int port = portOf(fd);
    ::close(fd);
    return port;
}
