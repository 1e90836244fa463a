/*
 * Drives a port checker against real loopback sockets and compares verdict, reason and latency
 * with what each kind of target must give. The helpers start a check as a task and turn the Qt
 * event loop until its result is in, since connecting needs that loop. Listeners that answer,
 * ports that refuse and a listener that stays silent cover the ways an attempt can end. Further
 * tests count descriptors, run many checks under a lowered file limit, and swap the real clock for
 * a virtual one so that time-outs pass only when the test moves time on.
 */
#include "accept_queue.h"
#include "clock/clock.h"
#include "clock/virtual_clock.h"
#include "loopback_farm.h"
#include "probe/tcp_port_checker.h"
#include "task_result.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

// Real sockets, loopback only. Time-outs are long where a probe must answer at once, so an
// answer well before them shows that the time-out path was not taken.

namespace {

constexpr qint64 kLongTimeoutMs = 60'000;

// Turns the event loop until all results are done or 120 s have passed, and returns false in the
// second case. Each wait is capped at 100 ms, so the guard is looked at even when no event
// arrives. An empty list counts as done.
template <typename T> bool runUntilDone(const std::vector<std::shared_ptr<TaskResult<T>>>& all) {
    QDeadlineTimer guard(120'000);
    auto pending = [&] {
        return std::any_of(all.begin(), all.end(), [](const auto& r) { return !r->done(); });
    };
    while (pending() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return !pending();
}

// Runs one check to its end. If the guard expires first, the expectation fails and a default
// result comes back, so callers can read the fields without touching an empty optional.
CheckResult checkNow(PortChecker& checker, const QString& host, int port, qint64 timeoutMs) {
    auto result = startTask(checker.check(host, port, timeoutMs));
    EXPECT_TRUE(runUntilDone<CheckResult>({result}));
    return result->value.value_or(CheckResult{});
}

// The listing of this folder also holds the entries for itself and its parent, which the
// subtraction takes out.
int openDescriptorCount() {
    return static_cast<int>(QDir("/proc/self/fd").count()) - 2;
}

// A listener whose accept queue is full: further connection attempts get no answer at all.
struct SaturatedListener {
    int listener = -1;
    std::vector<int> fillers;
    int port = 0;

    SaturatedListener() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 0);
        // The port was bound as zero, so the kernel chose a free one. Reading the address back
        // gives the tests that port and also fills in the struct that the fillers connect with.
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // With a backlog of 0 Linux still queues a connection, so several attempts are made to
        // fill it up. They are non-blocking because connect would otherwise hang here on the first
        // one that gets no answer.
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers.push_back(fd);
        }
        // The fillers' handshakes complete in the kernel; then later ones go unanswered.
        (void)QTest::qWaitFor([this] { return acceptQueueFull(listener); }, 5000);
    }
    // The fillers stay open for as long as the listener does; nothing accepts them, so the queue
    // remains full for the whole test.
    ~SaturatedListener() {
        for (int fd : fillers)
            ::close(fd);
        ::close(listener);
    }
};

// Lowers the soft limit on open files for one scope and puts the old limits back at its end. The
// hard limit is passed on unchanged, which is what lets a process without privileges raise the
// soft one again. Descriptors that are already open are not closed by this.
struct FileLimit {
    rlimit saved{};
    explicit FileLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &saved); }
};

} // namespace

TEST(TcpPortChecker, ConnectsToAListenerAndReportsLatency) {
    LoopbackFarm farm(1);
    ASSERT_TRUE(farm.ok());
    TcpPortChecker checker(systemClock());
    // One host is a literal address and the other a name that has to be resolved first; both must
    // reach the same listener.
    for (const QString& host : {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}) {
        const CheckResult r = checkNow(checker, host, farm.ports()[0], kLongTimeoutMs);
        EXPECT_TRUE(r.ok) << host.toStdString();
        EXPECT_EQ(r.failure, CheckFailure::none);
        EXPECT_FALSE(r.reason.has_value());
        ASSERT_TRUE(r.latencyMs.has_value());
        EXPECT_GE(*r.latencyMs, 0);
        EXPECT_LT(*r.latencyMs, 10'000);
    }
}

// The parsed address of a literal host is kept between checks; each check still goes to its
// own port.
TEST(TcpPortChecker, SameLiteralHostOnOpenAndClosedPortsInTurn) {
    LoopbackFarm farm(2);
    ASSERT_TRUE(farm.ok());
    TcpPortChecker checker(systemClock());
    const int closed = closedLoopbackPort();
    // Open and closed ports alternate on a single checker, so a port or a verdict carried over
    // from the check before would make a row fail.
    const std::pair<int, bool> cases[] = {{farm.ports()[0], true},
                                          {closed, false},
                                          {farm.ports()[1], true},
                                          {closed, false},
                                          {farm.ports()[0], true}};
    for (const auto& [port, open] : cases) {
        const CheckResult r = checkNow(checker, QStringLiteral("127.0.0.1"), port, kLongTimeoutMs);
        EXPECT_EQ(r.ok, open) << port;
    }
}

TEST(TcpPortChecker, RefusedAndInvalidPortsAnswerAtOnce) {
    TcpPortChecker checker(systemClock());
    const int closed = closedLoopbackPort();
    // The ports 0, 70000 and -1 lie outside 1 to 65535, so nothing can listen on them; they must
    // be reported in the same way as a closed port.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("127.0.0.1"), closed}, {QStringLiteral("::1"), closed},
        {QStringLiteral("localhost"), closed}, {QStringLiteral("127.0.0.1"), 0},
        {QStringLiteral("127.0.0.1"), 70000},  {QStringLiteral("127.0.0.1"), -1}};
    for (const auto& [host, port] : cases) {
        QElapsedTimer elapsed;
        elapsed.start();
        const CheckResult r = checkNow(checker, host, port, kLongTimeoutMs);
        EXPECT_FALSE(r.ok) << host.toStdString() << ":" << port;
        EXPECT_EQ(r.failure, CheckFailure::refused) << host.toStdString() << ":" << port;
        EXPECT_EQ(r.reason, FailureReason::refused) << host.toStdString() << ":" << port;
        EXPECT_FALSE(r.latencyMs.has_value());
        // A quarter of the time-out is 15 s, which is ample for a local refusal and still far from
        // the 60 s that a missed answer would take.
        EXPECT_LT(elapsed.elapsed(), kLongTimeoutMs / 4) << "waited for the time-out";
    }
}

TEST(TcpPortChecker, UnknownNameIsDnsFailureAtOnce) {
    TcpPortChecker checker(systemClock());
    // One real lookup of a name that cannot exist, and malformed names that fail before any
    // query is sent.
    for (const char* name : {"no-such-host.invalid", "a..b.invalid", "bad_name!.invalid", ""}) {
        QElapsedTimer elapsed;
        elapsed.start();
        const CheckResult r = checkNow(checker, QString::fromUtf8(name), 443, kLongTimeoutMs);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_EQ(r.failure, CheckFailure::dnsFailure) << name;
        EXPECT_EQ(r.reason, FailureReason::nameNotFound) << name;
        // Half of the time-out, 30 s, where refused ports get a quarter: the first name goes
        // through the system's resolver, whose speed the test does not control.
        EXPECT_LT(elapsed.elapsed(), kLongTimeoutMs / 2) << name;
    }
}

// A time-out is told as such, while the verdict rules still count it as refused.
TEST(TcpPortChecker, SilentListenerTimesOut) {
    SaturatedListener silent;
    TcpPortChecker checker(systemClock());
    QElapsedTimer elapsed;
    elapsed.start();
    const CheckResult r = checkNow(checker, QStringLiteral("127.0.0.1"), silent.port, 1000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, CheckFailure::refused);
    EXPECT_EQ(r.reason, FailureReason::timedOut);
    // The bound sits 100 ms below the time-out, so a timer that fires slightly early does not fail
    // the test.
    EXPECT_GE(elapsed.elapsed(), 900) << "answered before the time-out: was it really silent?";
}

// Broadcast and multicast addresses have no route for TCP: the kernel says so at once, and
// nothing is sent.
TEST(TcpPortChecker, AddressWithoutARouteAnswersAtOnce) {
    TcpPortChecker checker(systemClock());
    for (const char* host : {"255.255.255.255", "224.0.0.1"}) {
        QElapsedTimer elapsed;
        elapsed.start();
        const CheckResult r = checkNow(checker, QString::fromUtf8(host), 80, kLongTimeoutMs);
        EXPECT_FALSE(r.ok) << host;
        EXPECT_EQ(r.failure, CheckFailure::refused) << host;
        EXPECT_EQ(r.reason, FailureReason::noRoute) << host;
        EXPECT_LT(elapsed.elapsed(), kLongTimeoutMs / 4) << host;
    }
}

TEST(TcpPortChecker, ClosesEverySocketItOpens) {
    LoopbackFarm farm(4);
    ASSERT_TRUE(farm.ok());
    SaturatedListener silent;
    TcpPortChecker checker(systemClock());
    checkNow(checker, QStringLiteral("127.0.0.1"), farm.ports()[0], 1000); // warm up Qt's own
    // The farm, the silent listener and what Qt opened in the first check are counted here
    // already, so they cancel out and only descriptors left behind by the checks below can make a
    // difference.
    const int before = openDescriptorCount();
    // The batch covers three endings: connected, refused, and timed out after 300 ms against the
    // silent listener.
    std::vector<std::shared_ptr<TaskResult<CheckResult>>> all;
    for (int port : farm.ports())
        all.push_back(startTask(checker.check(QStringLiteral("127.0.0.1"), port, 1000)));
    all.push_back(
        startTask(checker.check(QStringLiteral("127.0.0.1"), closedLoopbackPort(), 1000)));
    all.push_back(startTask(checker.check(QStringLiteral("127.0.0.1"), silent.port, 300)));
    ASSERT_TRUE(runUntilDone(all));
    // The checker is still alive at this point, so the sockets must have been closed by the checks
    // themselves and not by its destructor.
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST(TcpPortChecker, InterfaceAnswerMatchesTheListedAddresses) {
    TcpPortChecker checker(systemClock());
    auto r = startTask(checker.hasNetworkInterface());
    ASSERT_TRUE(r->done()); // answered synchronously
    // The outer optional is set once the task has finished, the inner one when the checker has an
    // answer; the double dereference below reaches the bool.
    ASSERT_TRUE(r->value->has_value());
    // Whatever this machine has, the answer must match a direct look at the interfaces.
    bool expected = false;
    // One address is enough, provided it is neither loopback nor link-local and its interface is
    // not the loopback one. A machine whose network card has only a link-local address therefore
    // gives false.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (!i.flags().testFlag(QNetworkInterface::IsLoopBack))
            for (const QNetworkAddressEntry& e : i.addressEntries())
                expected = expected || (!e.ip().isLoopback() && !e.ip().isLinkLocal());
    EXPECT_EQ(**r->value, expected);
}

TEST(TcpPortChecker, BoundDerivesFromTheFileLimit) {
    // The scale test builds its checker under a limit of 256 and expects this same 96.
    EXPECT_EQ(TcpPortChecker::inFlightBoundFor(256), 96);
    EXPECT_EQ(TcpPortChecker::inFlightBoundFor(20), 8);
    EXPECT_EQ(TcpPortChecker::inFlightBoundFor(1'048'576), 4096);
}

// Thousands of services under a small open-files limit, with most descriptors taken by someone
// else: probes queue for a slot and wait out EMFILE, and every one of them answers ok.
class ScaleTest : public ::testing::TestWithParam<bool> {};

TEST_P(ScaleTest, ThousandsOfServicesUnderALowFileLimitAllAnswerOk) {
    const bool epoll = GetParam();
    const int services = epoll ? 3000 : 800;
    LoopbackFarm farm(400); // services share listeners, so the farm fits a default file limit
    ASSERT_TRUE(farm.ok());
    std::vector<int> hogs;
    std::vector<std::shared_ptr<TaskResult<CheckResult>>> all;
    quint64 retries = 0;
    {
        // The limit is declared before the checker, so the checker is built under it and destroyed
        // before the old limit returns. Keeping raiseOpenFileLimit off leaves the 256 in force,
        // and the bound of 96 confirms that the checker saw it.
        const FileLimit limit(256);
        TcpPortChecker checker(systemClock(),
                               {.raiseOpenFileLimit = false, .socketNotifiers = !epoll});
        EXPECT_EQ(checker.maxInFlight(), 96);
        // Leave about 40 descriptors for 96 probes in flight.
        while (openDescriptorCount() < 256 - 40) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            hogs.push_back(fd);
        }
        // The index wraps round the list of ports: over 400 listeners, 3000 services put seven or
        // eight on each, and 800 put two.
        for (int i = 0; i < services; ++i)
            all.push_back(startTask(
                checker.check(QStringLiteral("127.0.0.1"),
                              farm.ports()[static_cast<size_t>(i) % farm.ports().size()], 5000)));
        ASSERT_TRUE(runUntilDone(all));
        // The counter is copied out because the checker ends with this scope, while the results
        // live on through their shared pointers.
        retries = checker.localRetries();
        for (int fd : hogs)
            ::close(fd);
    }
    int ok = 0;
    for (const auto& r : all)
        ok += r->value->ok ? 1 : 0;
    EXPECT_EQ(ok, services);
    EXPECT_GT(retries, 0u) << "the limit never bit; the test proves nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, ScaleTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "epoll" : "notifiers"; });

TEST(TcpPortChecker, ManyNamedServicesAtOnceAllResolve) {
    LoopbackFarm farm(50);
    ASSERT_TRUE(farm.ok());
    TcpPortChecker checker(systemClock());
    std::vector<std::shared_ptr<TaskResult<CheckResult>>> all;
    // All 500 checks are started before the event loop turns again, ten for each port, so many
    // lookups of the same name are wanted at one time.
    for (int i = 0; i < 500; ++i)
        all.push_back(startTask(checker.check(QStringLiteral("localhost"),
                                              farm.ports()[static_cast<size_t>(i) % 50], 5000)));
    ASSERT_TRUE(runUntilDone(all));
    for (const auto& r : all)
        ASSERT_TRUE(r->value->ok);
}

TEST(TcpPortChecker, TimeOutRunsOnTheInjectedClock) {
    SaturatedListener silent;
    auto clock = std::make_shared<VirtualClock>();
    TcpPortChecker checker(clock);
    auto r = startTask(checker.check(QStringLiteral("127.0.0.1"), silent.port, 1000));
    QDeadlineTimer realWait(200);
    while (!realWait.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(r->done()); // real time passes, virtual time does not
    // This leaves the time-out one virtual millisecond away, and the next step reaches 1000
    // exactly.
    clock->advance(999);
    EXPECT_FALSE(r->done());
    clock->advance(1);
    // No turn of the Qt loop lies between the advance and this line: the virtual timer fires
    // inside advance(), and the waiting check finishes there too.
    ASSERT_TRUE(r->done());
    EXPECT_EQ(r->value->failure, CheckFailure::refused);
    EXPECT_EQ(r->value->reason, FailureReason::timedOut);
}

TEST(TcpPortChecker, WaitingForASlotDoesNotEatTheTimeOut) {
    SaturatedListener silent;
    LoopbackFarm farm(1);
    ASSERT_TRUE(farm.ok());
    auto clock = std::make_shared<VirtualClock>();
    TcpPortChecker checker(clock, {.maxInFlight = 1});
    auto blocked = startTask(checker.check(QStringLiteral("127.0.0.1"), silent.port, 1000));
    // With a single slot this check waits behind the first for 1000 virtual ms, longer than its
    // own 300 ms. If its time-out ran from the call and not from the start of its attempt, it
    // would end as timed out.
    auto queued = startTask(checker.check(QStringLiteral("127.0.0.1"), farm.ports()[0], 300));
    clock->advance(1000); // the first times out; only now does the second start
    ASSERT_TRUE(blocked->done());
    // The connection itself is real and needs the Qt loop, unlike the time-out above, which needed
    // only the virtual clock.
    ASSERT_TRUE(runUntilDone<CheckResult>({queued}));
    EXPECT_TRUE(queued->value->ok);
    EXPECT_EQ(queued->value->latencyMs, 0); // no virtual time passed during its own attempt
}
