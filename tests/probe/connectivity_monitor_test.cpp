/*
 * Pins down how the monitor turns probe results into an Internet verdict and a service status. The
 * monitor and the fake checker share one virtual clock, so a test scripts the answers, starts a
 * task, moves the clock and reads the result without waiting in real time. The fixture's
 * verdictNow() and evaluate() move the clock 60 s after the start, past both the 3 s verdict cache
 * and the 30 s trouble window; tests of exact times call startTask() and move the clock
 * themselves. The checker's call counts tell a new probe from a reused verdict.
 */
#include "clock/virtual_clock.h"
#include "fake_port_checker.h"
#include "probe/connectivity_monitor.h"
#include "task_result.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Reference servers and services live on scripted loopback-looking targets; nothing is dialled.
const QString kA = QStringLiteral("10.0.0.1");
const QString kB = QStringLiteral("10.0.0.2");
const QString kC = QStringLiteral("10.0.0.3");
const QString kService = QStringLiteral("svc.example");

// The timeout goes in as given, even outside 1 to 60 s, so that tests can reach the clamping.
AppSettings settingsWith(QList<ReliableServer> servers, int timeoutSeconds = 5) {
    AppSettings::Args args;
    args.connectTimeoutSeconds = timeoutSeconds;
    args.reliableServers = std::move(servers);
    return AppSettings(args);
}

AppSettings threeServers() {
    return settingsWith({{kA, 53}, {kB, 53}, {kC, 53}});
}

ServiceConfig service(const QString& host = kService, int port = 443) {
    ServiceConfig config;
    config.id = QStringLiteral("s1");
    config.host = host;
    config.port = port;
    return config;
}

class MonitorTest : public ::testing::Test {
protected:
    // The order of these three members matters: the checker is built from the clock, and the
    // monitor from both.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(1'700'000'000'000);
    std::shared_ptr<FakePortChecker> checker = std::make_shared<FakePortChecker>(clock);
    ConnectivityMonitor monitor{clock, checker};

    // Scripts each reference server to accept or refuse until the next call. A refusing server
    // counts as one that did not answer.
    void servers(bool a, bool b, bool c) {
        checker->setResult(kA, 53, a ? FakePortChecker::ok() : FakePortChecker::refused());
        checker->setResult(kB, 53, b ? FakePortChecker::ok() : FakePortChecker::refused());
        checker->setResult(kC, 53, c ? FakePortChecker::ok() : FakePortChecker::refused());
    }
    InternetVerdict verdictNow(const AppSettings& settings, bool force = false) {
        auto result = startTask(monitor.verdict(settings, force));
        // The task has already started here; the advance lets delayed probes finish. With a fake
        // that answers at once, the verdict is 60 s old when this returns.
        clock->advance(60'000);
        EXPECT_TRUE(result->done());
        // A task without a value yields a default verdict, so the failed expectation above is
        // reported and the test does not read an empty optional.
        return result->value.value_or(InternetVerdict{});
    }
    ServiceEvaluation evaluate(const ServiceConfig& config, const AppSettings& settings) {
        auto result = startTask(monitor.evaluateService(config, settings));
        clock->advance(60'000);
        EXPECT_TRUE(result->done());
        return result->value.value_or(ServiceEvaluation{});
    }
    // One round over threeServers() adds 3, so 3 means one round of probes and 6 means two.
    int referenceProbes() const {
        return checker->callCount(kA, 53) + checker->callCount(kB, 53) + checker->callCount(kC, 53);
    }
};

} // namespace

// Both ends are inclusive: 1 and 60 s pass unchanged, while 0 and -5 become 1000 ms and 61 and 300
// become 60000 ms.
TEST(ConnectTimeout, IsClampedToOneToSixtySeconds) {
    const std::pair<int, qint64> cases[] = {{-5, 1000},  {0, 1000},   {1, 1000},   {5, 5000},
                                            {60, 60000}, {61, 60000}, {300, 60000}};
    for (auto [seconds, ms] : cases)
        EXPECT_EQ(clampedConnectTimeoutMs(seconds), ms) << seconds;
}

TEST_F(MonitorTest, ProbesUseTheClampedTimeout) {
    servers(true, true, true);
    verdictNow(settingsWith({{kA, 53}}, 0));
    EXPECT_EQ(checker->lastTimeoutMs(), 1000);
    // A service that answers at once needs no verdict, so the last timeout seen below belongs to
    // the service probe, while the one above belongs to a reference probe.
    checker->setResult(kService, 443, FakePortChecker::ok());
    evaluate(service(), settingsWith({{kA, 53}}, 300));
    EXPECT_EQ(checker->lastTimeoutMs(), 60000);
}

TEST_F(MonitorTest, NewMonitorIsOfflineWhenNoneAnswerAndOnlineWhenOneDoes) {
    servers(false, false, false);
    EXPECT_EQ(verdictNow(threeServers()).state, InternetState::offline);
    clock->advance(3000);
    servers(false, true, false);
    EXPECT_EQ(verdictNow(threeServers()).state, InternetState::online);
    // Servers are remembered as "host:port", and only the one that answered is in the set.
    EXPECT_EQ(monitor.answeredServers(), QSet<QString>{kB + ":53"});
}

TEST_F(MonitorTest, CountsOnlyServersThatEverAnswered) {
    servers(true, true, false);
    ASSERT_EQ(verdictNow(threeServers()).state, InternetState::online);
    struct Case {
        bool a, b;
        InternetState expected;
    };
    // The third server has never answered, so it is left out of the reckoning: two of two known
    // servers is online, one of two is degraded and none is offline.
    const Case cases[] = {{true, true, InternetState::online},
                          {true, false, InternetState::degraded},
                          {false, false, InternetState::offline}};
    for (const Case& c : cases) {
        servers(c.a, c.b, false);
        EXPECT_EQ(verdictNow(threeServers(), true).state, c.expected) << c.a << c.b;
    }
    EXPECT_EQ(monitor.answeredServers(), (QSet<QString>{kA + ":53", kB + ":53"}));
}

TEST_F(MonitorTest, EmptyServerListIsOnlineAndNoInterfaceIsOfflineWithoutProbing) {
    EXPECT_EQ(verdictNow(settingsWith({})).state, InternetState::online);
    clock->advance(3000);
    checker->setNetworkInterface(false);
    // All servers would answer now, so the offline verdict below can come only from the missing
    // network interface.
    servers(true, true, true);
    EXPECT_EQ(verdictNow(threeServers()).state, InternetState::offline);
    EXPECT_EQ(referenceProbes(), 0);
    clock->advance(3000);
    checker->setNetworkInterface(std::nullopt); // unknown: go ahead and probe
    EXPECT_EQ(verdictNow(threeServers()).state, InternetState::online);
    EXPECT_EQ(referenceProbes(), 3);
}

TEST_F(MonitorTest, CachesTheVerdictForThreeSeconds) {
    servers(true, true, true);
    const InternetVerdict first = verdictNow(threeServers()); // advance moved 60 s on
    EXPECT_EQ(referenceProbes(), 3);
    // A fresh verdict, then calls 1 s and 2.999 s later reuse it; 3 s later probes again.
    checker->resetCounts();
    auto fresh = startTask(monitor.verdict(threeServers(), true));
    ASSERT_TRUE(fresh->done()); // the fake answers at once
    const qint64 at = fresh->value->atMs;
    EXPECT_GT(at, first.atMs);
    clock->advance(1000);
    auto second = startTask(monitor.verdict(threeServers()));
    clock->advance(1999);
    auto third = startTask(monitor.verdict(threeServers()));
    EXPECT_EQ(second->value->atMs, at);
    EXPECT_EQ(third->value->atMs, at);
    EXPECT_EQ(referenceProbes(), 3);
    // The age is now 1000 + 1999 + 1 = 3000 ms, the first at which the verdict is no longer
    // reused. The new probe raises the count from 3 to 6.
    clock->advance(1);
    auto fourth = startTask(monitor.verdict(threeServers()));
    EXPECT_EQ(fourth->value->atMs, at + 3000);
    EXPECT_EQ(referenceProbes(), 6);
}

TEST_F(MonitorTest, ForceReprobesUnlessAProbeIsPending) {
    servers(true, true, true);
    // Each probe takes 500 ms, so the calls made at 200 ms find the first one still running and
    // join it, even the forced one. All three finish at 200 + 300 = 500 ms with the same
    // timestamp.
    checker->setDelayMs(500);
    auto first = startTask(monitor.verdict(threeServers()));
    clock->advance(200);
    auto second = startTask(monitor.verdict(threeServers()));
    auto forced = startTask(monitor.verdict(threeServers(), true));
    EXPECT_EQ(referenceProbes(), 3); // one shared probe for all three callers
    clock->advance(300);
    ASSERT_TRUE(first->done() && second->done() && forced->done());
    EXPECT_EQ(first->value->atMs, forced->value->atMs);
    EXPECT_EQ(second->value->atMs, forced->value->atMs);

    clock->advance(1000); // within 3 s: a plain call is cached, a forced one probes
    auto cached = startTask(monitor.verdict(threeServers()));
    EXPECT_TRUE(cached->done());
    auto again = startTask(monitor.verdict(threeServers(), true));
    EXPECT_EQ(referenceProbes(), 6);
    clock->advance(500);
    ASSERT_TRUE(again->done());
    // The second probe starts 200 + 300 + 1000 = 1500 ms after the first and takes just as long,
    // so the timestamps are 1500 ms apart.
    EXPECT_EQ(again->value->atMs, first->value->atMs + 1500);
}

TEST_F(MonitorTest, ServiceUpAtOnceCarriesNoVerdict) {
    checker->setResult(kService, 443, FakePortChecker::ok(42));
    const ServiceEvaluation e = evaluate(service(), threeServers());
    EXPECT_EQ(e.status, ServiceStatus::up);
    EXPECT_EQ(e.latencyMs, 42);
    EXPECT_FALSE(e.verdict.has_value());
    EXPECT_EQ(referenceProbes(), 0);
}

TEST_F(MonitorTest, ServiceUpAtTheRetryCarriesRetryLatencyAndVerdict) {
    servers(true, true, true);
    // The first probe takes the refusal and the retry takes the 77 ms answer. The verdict fetched
    // between the two stays in the result although the service turns out to be up.
    checker->queueResults(kService, 443, {FakePortChecker::refused(), FakePortChecker::ok(77)});
    const ServiceEvaluation e = evaluate(service(), threeServers());
    EXPECT_EQ(e.status, ServiceStatus::up);
    EXPECT_EQ(e.latencyMs, 77);
    ASSERT_TRUE(e.verdict.has_value());
    EXPECT_EQ(e.verdict->state, InternetState::online);
}

TEST_F(MonitorTest, DownOnlyAfterTwoFailuresBracketedByOnlineVerdicts) {
    servers(true, true, true);
    checker->setResult(kService, 443, FakePortChecker::refused());
    const ServiceEvaluation e = evaluate(service(), threeServers());
    EXPECT_EQ(e.status, ServiceStatus::down);
    EXPECT_FALSE(e.latencyMs.has_value());
    EXPECT_EQ(checker->callCount(kService, 443), 2);
    // The second verdict has to be forced: the fake answers at once, so a plain call would get the
    // first verdict from the cache and the count would stay at 3.
    EXPECT_EQ(referenceProbes(), 6); // first verdict, then a forced one
}

TEST_F(MonitorTest, OfflineVerdictGivesNetworkDownWithoutRetry) {
    servers(false, false, false);
    checker->setResult(kService, 443, FakePortChecker::refused());
    const ServiceEvaluation e = evaluate(service(), threeServers());
    EXPECT_EQ(e.status, ServiceStatus::networkDown);
    EXPECT_EQ(e.verdict->state, InternetState::offline);
    // An offline verdict settles the matter after the first failure, so the service is not probed
    // a second time.
    EXPECT_EQ(checker->callCount(kService, 443), 1);
}

TEST_F(MonitorTest, TroubleMakesFailuresNetworkDownForThirtySeconds) {
    const std::pair<bool, InternetState> troubles[] = {{true, InternetState::degraded},
                                                       {false, InternetState::offline}};
    for (auto [aAnswers, expected] : troubles) {
        clock->advance(60'000);
        servers(true, true, true);
        // Makes all three servers known, so that one answer out of three is degraded and none is
        // offline in the next verdict.
        verdictNow(threeServers(), true);
        servers(aAnswers, false, false);
        auto trouble = startTask(monitor.verdict(threeServers(), true));
        ASSERT_EQ(trouble->value->state, expected);
        const qint64 troubleAt = clock->nowMs();
        servers(true, true, true);
        checker->setResult(kService, 443, FakePortChecker::refused());
        // Lets the trouble verdict leave the cache, so that the evaluation below probes again and
        // sees the servers online.
        clock->advance(3000);
        // Online verdicts now, but within 30 s of trouble: not the service's fault.
        auto e = startTask(monitor.evaluateService(service(), threeServers()));
        ASSERT_TRUE(e->done());
        EXPECT_EQ(e->value->status, ServiceStatus::networkDown);
        EXPECT_EQ(e->value->verdict->state, InternetState::online);
        EXPECT_TRUE(monitor.recentlyUnstable());
        // Moves on by the remaining 27 s, to exactly 30 s after the trouble. The window is over at
        // that moment, and the same refusals now count against the service.
        clock->advance(troubleAt + 30'000 - clock->nowMs());
        EXPECT_FALSE(monitor.recentlyUnstable());
        e = startTask(monitor.evaluateService(service(), threeServers()));
        EXPECT_EQ(e->value->status, ServiceStatus::down);
    }
}

TEST_F(MonitorTest, DnsFailureIsDownUntilTheNameHasResolvedOnce) {
    servers(true, true, true);
    checker->setResult(kService, 443, FakePortChecker::dnsFailure());
    // The name has never resolved, so the failure may lie in the service's own address and is not
    // blamed on the network.
    EXPECT_EQ(evaluate(service(), threeServers()).status, ServiceStatus::down);
    EXPECT_TRUE(monitor.resolvedHosts().isEmpty());

    checker->queueResults(kService, 443, {FakePortChecker::refused()}); // the name resolved
    // The first probe takes the queued refusal and the retry takes this result. A refusal means
    // the name resolved, so the host is known by the time of the retry and its DNS failure is
    // blamed on the network.
    checker->setResult(kService, 443, FakePortChecker::dnsFailure());
    const ServiceEvaluation e = evaluate(service(), threeServers());
    EXPECT_EQ(e.status, ServiceStatus::networkDown);
    EXPECT_EQ(e.verdict->state, InternetState::online);
    EXPECT_EQ(monitor.resolvedHosts(), QSet<QString>{kService});
}

// The evaluation tells why the service's last probe failed; only a name that did not resolve
// counts differently for the verdict.
TEST_F(MonitorTest, EvaluationCarriesTheReasonOfTheLastFailedProbe) {
    const CheckResult timedOut = CheckResult::failed(FailureReason::timedOut);
    const CheckResult noRoute = CheckResult::failed(FailureReason::noRoute);
    struct Case {
        const char* name;
        bool internet;
        QList<CheckResult> probes;
        ServiceStatus status;
        std::optional<FailureReason> failure;
    };
    const Case cases[] = {
        {"up", true, {FakePortChecker::ok()}, ServiceStatus::up, std::nullopt},
        {"up at the retry",
         true,
         {timedOut, FakePortChecker::ok()},
         ServiceStatus::up,
         std::nullopt},
        {"retry decides", true, {timedOut, noRoute}, ServiceStatus::down, FailureReason::noRoute},
        {"no retry while offline",
         false,
         {timedOut},
         ServiceStatus::networkDown,
         FailureReason::timedOut},
        // The name had resolved before, but a time-out is no resolution failure: down.
        {"time-out after a resolution",
         true,
         {timedOut, timedOut},
         ServiceStatus::down,
         FailureReason::timedOut},
    };
    // The cases share one monitor and their order matters: the last one relies on an earlier case
    // having resolved the name.
    for (const Case& c : cases) {
        clock->advance(60'000); // past the verdict cache and any trouble
        servers(c.internet, c.internet, c.internet);
        // Each list is as long as the number of probes its case should make: one when the service
        // is up at once or the verdict is offline, two when there is a retry.
        checker->queueResults(kService, 443, c.probes);
        const ServiceEvaluation e = evaluate(service(), threeServers());
        EXPECT_EQ(e.status, c.status) << c.name;
        EXPECT_EQ(e.failure, c.failure) << c.name;
    }
    EXPECT_EQ(monitor.resolvedHosts(), QSet<QString>{kService});
}

TEST_F(MonitorTest, NoInterfaceMakesFailingServicesNetworkDownWithoutReferenceProbes) {
    // The servers would answer, so the result below rests on the missing interface alone.
    servers(true, true, true);
    checker->setNetworkInterface(false);
    checker->setResult(kService, 443, FakePortChecker::refused());
    const ServiceEvaluation e = evaluate(service(), threeServers());
    EXPECT_EQ(e.status, ServiceStatus::networkDown);
    EXPECT_EQ(e.verdict->state, InternetState::offline);
    EXPECT_EQ(referenceProbes(), 0);
}

TEST_F(MonitorTest, BurstOfFailingServicesSharesOneProbe) {
    servers(false, false, false);
    checker->setDelayMs(1000);
    std::vector<std::shared_ptr<TaskResult<ServiceEvaluation>>> results;
    // The services differ only in their port, 1000 to 1049, and all their probes end at the same
    // virtual moment.
    for (int i = 0; i < 50; ++i)
        results.push_back(
            startTask(monitor.evaluateService(service(kService, 1000 + i), threeServers())));
    // Long enough for the service probes and the reference probes after them, which take 1 s each.
    clock->advance(10'000);
    for (const auto& r : results) {
        ASSERT_TRUE(r->done());
        EXPECT_EQ(r->value->status, ServiceStatus::networkDown);
    }
    // The first failing service starts the reference probes and the other 49 wait for the same
    // ones. A round for each service would make 50 * 3 = 150 calls.
    EXPECT_EQ(referenceProbes(), 3);
}

TEST_F(MonitorTest, SurvivesBeingDestroyedWhileAProbeIsPending) {
    servers(true, true, true);
    checker->setDelayMs(1000);
    // A monitor of the test's own, since the fixture's lives until the test is over.
    auto monitor2 = std::make_unique<ConnectivityMonitor>(clock, checker);
    auto pending = startTask(monitor2->evaluateService(service(), threeServers()));
    // The service probe still has its whole 1 s delay ahead, so the evaluation resumes only after
    // its monitor is gone. It must reach its end without touching the destroyed object.
    monitor2.reset();
    clock->advance(10'000);
    EXPECT_TRUE(pending->done());
}

TEST_F(MonitorTest, AFailedProbeReachesEveryWaiterAndIsNotKept) {
    servers(true, true, true);
    checker->setInterfaceDelayMs(100);
    checker->failInterfaceListings(1);
    auto caught = std::make_shared<int>(0);
    // The settings and the counter are passed by value, so the coroutine keeps its own copies
    // while it is suspended. The monitor is passed by reference and has to outlive the call, as
    // the fixture's does.
    auto call = [](ConnectivityMonitor& m, AppSettings s, std::shared_ptr<int> n) -> QCoro::Task<> {
        try {
            co_await m.verdict(s);
        } catch (const std::runtime_error&) {
            ++*n;
        }
    };
    // The returned tasks are dropped and run on by themselves. Both calls come before the 100 ms
    // interface listing ends, so the second joins the first: one listing fails and two callers
    // catch the exception.
    call(monitor, threeServers(), caught);
    call(monitor, threeServers(), caught);
    clock->advance(1000);
    EXPECT_EQ(*caught, 2);
    EXPECT_EQ(checker->interfaceCalls(), 1);
    // The failure leaves no verdict behind that a later call could reuse.
    EXPECT_FALSE(monitor.lastVerdict().has_value());
    auto next = startTask(monitor.verdict(threeServers()));
    clock->advance(1000);
    ASSERT_TRUE(next->done()); // a fresh probe, not the failed one
    EXPECT_EQ(next->value->state, InternetState::online);
    EXPECT_EQ(checker->interfaceCalls(), 2);
}

TEST_F(MonitorTest, SettingTheWallClockBackKeepsNeitherCacheNorTroubleAlive) {
    servers(false, false, false);
    auto offline = startTask(monitor.verdict(threeServers())); // the fake answers at once
    ASSERT_EQ(offline->value->state, InternetState::offline);
    // Only the wall clock jumps; the time that has passed does not. An age taken from wall-clock
    // times would be negative now and would keep the trouble alive for an hour too long.
    clock->setNowMs(clock->nowMs() - 3'600'000); // an hour back
    clock->advance(29'999);
    EXPECT_TRUE(monitor.recentlyUnstable());
    clock->advance(1);
    EXPECT_FALSE(monitor.recentlyUnstable()); // 30 s have passed, whatever the wall clock says

    servers(true, true, true);
    auto fresh = startTask(monitor.verdict(threeServers(), true));
    // Counting starts after the fresh verdict, so the 3 calls expected at the end belong to the
    // last probe alone.
    checker->resetCounts();
    clock->setNowMs(clock->nowMs() - 3'600'000);
    // By the wall clock the verdict would now be 2999 - 3600000 = -3597001 ms old; by elapsed time
    // it is 2999 ms old and still valid. One more millisecond ends its use.
    clock->advance(2999);
    auto cached = startTask(monitor.verdict(threeServers()));
    EXPECT_EQ(cached->value->atMs, fresh->value->atMs);
    clock->advance(1);
    auto later = startTask(monitor.verdict(threeServers()));
    EXPECT_EQ(referenceProbes(), 3);
    // The timestamp itself is wall-clock time, so this newer verdict carries an earlier time than
    // the one before it.
    EXPECT_EQ(later->value->atMs, clock->nowMs());
}
