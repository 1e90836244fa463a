/*
 * Connects once to each port and counts the connects that succeed. The inner loop starts sockets
 * until the window is full or the ports run out; epoll_wait then collects settled ones, which
 * makes room for more. Each port adds to finished once, however its attempt ends, and that count
 * ends the round.
 */
#include "bare_connect_loop.h"

#include <cerrno>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void closeAbortively(int fd) {
    // Linger on with a zero timeout makes close() send a reset, so no local port lingers in
    // TIME_WAIT and many rounds don't use them up.
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
}

} // namespace

qint64 bareConnectRound(const std::vector<int>& ports, int window) {
    const int epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    size_t next = 0;
    size_t finished = 0;
    int inFlight = 0;
    qint64 ok = 0;
    epoll_event events[256];
    while (finished < ports.size()) {
        while (inFlight < window && next < ports.size()) {
            address.sin_port = htons(static_cast<quint16>(ports[next++]));
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) {
                ++finished;
                continue;
            }
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                ++ok;
                ++finished;
                closeAbortively(fd);
            } else if (errno == EINPROGRESS) {
                epoll_event event{};
                // A pending connect reports writable once it has settled; failures wake epoll too,
                // so SO_ERROR below has to tell the two apart.
                event.events = EPOLLOUT | EPOLLONESHOT;
                event.data.fd = fd;
                ::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event);
                ++inFlight;
            } else {
                ++finished;
                ::close(fd);
            }
        }
        const int count = ::epoll_wait(epollFd, events, 256, -1);
        for (int i = 0; i < count; ++i) {
            const int fd = events[i].data.fd;
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            ok += error == 0 ? 1 : 0;
            closeAbortively(fd);
            --inFlight;
            ++finished;
        }
    }
    ::close(epollFd);
    return ok;
}
