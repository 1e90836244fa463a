#include "probe/tcp_port_checker.h"

#include "probe/open_file_limit.h"
#include "probe/probe_reactor.h"
#include <QHash>
#include <QNetworkInterface>
#include <QVarLengthArray>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Local failures are retried after 5, 10, 20 … up to 200 ms, for at most this long in all.
// Should the machine stay out of sockets that long, the probe fails; the reference servers
// then fail the same way, so the verdict puts it down to this machine's network.
constexpr qint64 kMaxLocalWaitNs = 30'000'000'000;
constexpr qint64 kFirstBackoffNs = 5'000'000;
constexpr qint64 kMaxBackoffNs = 200'000'000;
constexpr qsizetype kMaxParsedHosts = 65'536;

// Errors that say this machine is out of something, not that the service failed.
bool isLocalShortage(int error) {
    switch (error) {
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
    case EADDRNOTAVAIL: // no free local port
    case EADDRINUSE:
    case EAGAIN:
        return true;
    default:
        return false;
    }
}

FailureReason reasonOf(int error) {
    switch (error) {
    case ETIMEDOUT:
        return FailureReason::timedOut;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
    case EAFNOSUPPORT: // e.g. an IPv6 address on a machine without IPv6
    case EPROTONOSUPPORT:
        return FailureReason::noRoute;
    default:
        return isLocalShortage(error) ? FailureReason::localResources : FailureReason::refused;
    }
}

// Just large enough for IPv4 and IPv6: a probe's coroutine frame holds a few of these.
struct SocketAddress {
    union {
        sockaddr any;
        sockaddr_in in4;
        sockaddr_in6 in6;
    } storage{};
    socklen_t length = 0;
    int family = AF_UNSPEC;

    void setPort(int port) {
        const auto net = htons(static_cast<quint16>(port));
        if (family == AF_INET)
            storage.in4.sin_port = net;
        else if (family == AF_INET6)
            storage.in6.sin6_port = net;
    }
};

std::optional<SocketAddress> socketAddressOf(const QHostAddress& address, int port) {
    SocketAddress out;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        sockaddr_in* in4 = &out.storage.in4;
        in4->sin_family = AF_INET;
        in4->sin_port = htons(static_cast<quint16>(port));
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        out.length = sizeof(sockaddr_in);
        out.family = AF_INET;
        return out;
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        sockaddr_in6* in6 = &out.storage.in6;
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<quint16>(port));
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        const QString scope = address.scopeId();
        if (!scope.isEmpty()) {
            bool numeric = false;
            const uint index = scope.toUInt(&numeric);
            in6->sin6_scope_id =
                numeric ? index : ::if_nametoindex(scope.toLocal8Bit().constData());
        }
        out.length = sizeof(sockaddr_in6);
        out.family = AF_INET6;
        return out;
    }
    return std::nullopt;
}

int openNonBlockingSocket(int family) {
#ifdef SOCK_NONBLOCK
    return ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
#else
    const int fd = ::socket(family, SOCK_STREAM, IPPROTO_TCP);
    if (fd >= 0) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
#ifdef SO_NOSIGPIPE
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    }
    return fd;
#endif
}

// Closes an established probe connection with a reset (linger 0): it is gone at once in both
// directions, leaves no TIME_WAIT entry holding a local port for a minute, and no orphan waiting
// on a server that never closes its side. Nothing is ever sent.
void closeAbortively(int fd) {
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
}

int pendingSocketError(int fd) {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

} // namespace

struct TcpPortChecker::Shared {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<ProbeReactor> reactor;
    quint64 localRetries = 0;
    quint64 checksDone = 0;
    // Hosts already parsed: the socket address of a literal (port 0), or nothing for a name.
    // Parsing "127.0.0.1" with QHostAddress costs more than the rest of a check's own work, and
    // a service is checked with the same host again and again. Scoped IPv6 literals are not
    // kept (their interface may come and go); the table is emptied should it grow large.
    QHash<QString, std::optional<SocketAddress>> parsedHosts;

    // The socket address (port 0) of a literal host, nothing for a name to resolve.
    std::optional<SocketAddress> literalAddress(const QString& host) {
        auto found = parsedHosts.constFind(host);
        if (found != parsedHosts.cend())
            return *found;
        QHostAddress literal;
        std::optional<SocketAddress> parsed;
        if (literal.setAddress(host))
            parsed = socketAddressOf(literal, 0);
        if (literal.scopeId().isEmpty()) {
            if (parsedHosts.size() >= kMaxParsedHosts)
                parsedHosts.clear();
            parsedHosts.insert(host, parsed);
        }
        return parsed;
    }
};

namespace {

// Counts a check as done when it ends, whichever way.
struct DoneCounter {
    quint64& done;
    ~DoneCounter() { ++done; }
};

// Holds a probe slot for the lifetime of one check.
struct SlotGuard {
    ProbeReactor& reactor;
    ~SlotGuard() { reactor.releaseSlot(); }
};

} // namespace

int TcpPortChecker::inFlightBoundFor(int openFileLimit) {
    constexpr int kReserve = 64;
    return std::clamp((openFileLimit - kReserve) / 2, 8, 4096);
}

TcpPortChecker::TcpPortChecker(std::shared_ptr<Clock> clock)
    : TcpPortChecker(std::move(clock), Options{}) {}

TcpPortChecker::TcpPortChecker(std::shared_ptr<Clock> clock, Options options)
    : d(std::make_shared<Shared>()) {
    const int fileLimit = options.raiseOpenFileLimit ? raiseOpenFileLimit() : openFileLimit();
    const int bound = options.maxInFlight > 0 ? options.maxInFlight : inFlightBoundFor(fileLimit);
    d->clock = clock;
    d->reactor = std::make_shared<ProbeReactor>(std::move(clock), bound,
                                                options.socketNotifiers
                                                    ? ProbeReactor::Backend::socketNotifiers
                                                    : ProbeReactor::Backend::platform);
}

TcpPortChecker::~TcpPortChecker() = default;

int TcpPortChecker::maxInFlight() const {
    return d->reactor->maxInFlight();
}
quint64 TcpPortChecker::localRetries() const {
    return d->localRetries;
}
quint64 TcpPortChecker::checksDone() const {
    return d->checksDone;
}

QCoro::Task<CheckResult> TcpPortChecker::check(QString host, int port, qint64 timeoutMs) {
    return run(d, std::move(host), port, timeoutMs);
}

QCoro::Task<std::optional<bool>> TcpPortChecker::hasNetworkInterface() {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    if (interfaces.isEmpty())
        co_return std::nullopt; // not even loopback: the listing failed
    for (const QNetworkInterface& interface : interfaces) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (!ip.isNull() && !ip.isLoopback() && !ip.isLinkLocal())
                co_return true;
        }
    }
    co_return false;
}

QCoro::Task<CheckResult> TcpPortChecker::run(std::shared_ptr<Shared> d, QString host, int port,
                                             qint64 timeoutMs) {
    const DoneCounter counter{d->checksDone};
    if (port < 1 || port > 65535)
        co_return CheckResult::failed(FailureReason::refused);
    const std::shared_ptr<ProbeReactor> reactor = d->reactor;
    Clock& clock = reactor->clock();

    co_await reactor->acquireSlot(); // waiting for a slot is not part of the attempt
    const SlotGuard slot{*reactor};

    const std::optional<SocketAddress> literal = d->literalAddress(host);
    const bool isLiteral = literal.has_value();
    if (!isLiteral)
        co_await reactor->acquireLookupSlot(); // likewise, queueing for the resolver is not

    const qint64 startNs = clock.steadyNs();
    qint64 deadlineNs = startNs + std::max<qint64>(0, timeoutMs) * 1'000'000;
    qint64 localWaitNs = 0;
    qint64 backoffNs = kFirstBackoffNs;

    QVarLengthArray<SocketAddress, 2> targets; // no allocation for the usual one or two
    if (isLiteral) {
        targets.push_back(*literal);
        targets.back().setPort(port);
    } else {
        const ProbeReactor::LookupResult found = co_await reactor->lookup(host, deadlineNs);
        reactor->releaseLookupSlot();
        if (found.outcome == ProbeReactor::Outcome::timedOut)
            co_return CheckResult::failed(FailureReason::timedOut);
        if (found.outcome != ProbeReactor::Outcome::ready)
            co_return CheckResult::failed(FailureReason::nameNotFound);
        for (const QHostAddress& address : found.addresses)
            if (const std::optional<SocketAddress> target = socketAddressOf(address, port))
                targets.push_back(*target);
    }

    // One pass over the addresses in order. An address that failed for want of something on
    // this machine is tried again after a pause, once the others had their turn; the pause
    // counts neither towards the time-out nor towards the latency. The last attempt's reason is
    // the probe's.
    FailureReason reason = FailureReason::noRoute; // stays so when no address can be used
    while (!targets.empty()) {
        QVarLengthArray<SocketAddress, 2> shortOf;
        for (const SocketAddress& target : targets) {
            bool connected = false;
            int localError = 0;
            int error = 0;
            const int fd = openNonBlockingSocket(target.family);
            if (fd < 0) {
                error = errno; // unless a shortage, e.g. no IPv6 here: next address
            } else if (::connect(fd, &target.storage.any, target.length) == 0) {
                connected = true;
            } else if (errno == EINPROGRESS || errno == EINTR) {
                const ProbeReactor::Outcome outcome = co_await reactor->writable(fd, deadlineNs);
                if (outcome == ProbeReactor::Outcome::timedOut) {
                    ::close(fd);
                    co_return CheckResult::failed(FailureReason::timedOut);
                }
                if (outcome == ProbeReactor::Outcome::ready)
                    error = pendingSocketError(fd);
                else if (outcome != ProbeReactor::Outcome::connected)
                    error = ENOMEM;
                connected = error == 0;
            } else {
                error = errno;
            }
            if (!connected)
                reason = reasonOf(error);
            if (isLocalShortage(error))
                localError = error;

            if (connected) {
                const qint64 latencyNs = clock.steadyNs() - startNs - localWaitNs;
                closeAbortively(fd);
                co_return CheckResult::success(static_cast<int>(latencyNs / 1'000'000));
            }
            if (fd >= 0)
                ::close(fd);
            if (localError != 0)
                shortOf.push_back(target);
        }
        if (shortOf.empty())
            break;
        if (localWaitNs >= kMaxLocalWaitNs) {
            reason = FailureReason::localResources;
            break;
        }
        ++d->localRetries;
        const qint64 pausedAt = clock.steadyNs();
        co_await reactor->until(pausedAt + backoffNs);
        const qint64 paused = clock.steadyNs() - pausedAt;
        localWaitNs += paused;
        deadlineNs += paused;
        backoffNs = std::min(backoffNs * 2, kMaxBackoffNs);
        targets = std::move(shortOf);
    }
    co_return CheckResult::failed(reason);
}
