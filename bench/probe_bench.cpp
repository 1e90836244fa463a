#include "bench_sections.h"
#include "clock/clock.h"
#include "loopback_farm.h"
#include "probe/tcp_port_checker.h"
#include <cerrno>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

// CPU per check of TcpPortChecker against the least a prober can do: a bare loop of
// non-blocking connects over epoll, closed the same way (reset, no TIME_WAIT), with the same
// number in flight, over the same loopback listeners.

namespace {

void closeAbortively(int fd) {
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
}

// Returns the number of successful connects.
qint64 bareRound(const std::vector<int>& ports, int window) {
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

QCoro::Task<> checkOne(PortChecker& checker, QString host, int port, qint64& done, qint64& ok) {
    const CheckResult result = co_await checker.check(std::move(host), port, 5000);
    ++done;
    ok += result.ok ? 1 : 0;
}

// All services at once, as the engine does at start; returns the successful checks.
qint64 checkerRound(PortChecker& checker, const std::vector<int>& ports) {
    const QString host = QStringLiteral("127.0.0.1");
    qint64 done = 0;
    qint64 ok = 0;
    for (int port : ports)
        checkOne(checker, host, port, done, ok);
    const auto total = static_cast<qint64>(ports.size());
    runEventLoopUntil([&] { return done == total; });
    return ok;
}

} // namespace

void probeBench(const BenchConfig& config) {
    BenchTable table({"services", "rounds", "bare us/check", "checker us/check", "ratio",
                      "notifier us/check", "ratio", "failed"});
    for (int services : config.sizes) {
        LoopbackFarm farm(services, 4096);
        if (!farm.ok()) {
            std::printf("could not open %d listeners (open-files limit?)\n", services);
            continue;
        }
        const std::vector<int>& ports = farm.ports();
        const int rounds = roundsFor(config, services);
        TcpPortChecker checker(systemClock());
        TcpPortChecker notifierChecker(systemClock(), {.useEpoll = false});
        const int window = std::min(services, checker.maxInFlight());
        qint64 failed = 0;

        auto repeat = [&](auto round) {
            round(); // warm-up
            return measure([&] {
                qint64 checks = 0;
                for (int r = 0; r < rounds; ++r) {
                    const qint64 ok = round();
                    failed += services - ok;
                    checks += services;
                }
                return checks;
            });
        };
        const Measurement bare = repeat([&] { return bareRound(ports, window); });
        const Measurement probe = repeat([&] { return checkerRound(checker, ports); });
        const Measurement notifiers = repeat([&] { return checkerRound(notifierChecker, ports); });
        table.row(
            {QString::number(services), QString::number(rounds), fixed(bare.cpuUsPerCheck()),
             fixed(probe.cpuUsPerCheck()), fixed(probe.cpuUsPerCheck() / bare.cpuUsPerCheck(), 2),
             fixed(notifiers.cpuUsPerCheck()),
             fixed(notifiers.cpuUsPerCheck() / bare.cpuUsPerCheck(), 2), QString::number(failed)});
    }
}
