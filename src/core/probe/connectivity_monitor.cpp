/*
 * Decides whether a failed connection is to be blamed on the service or on the network. A service
 * is tried once; if that fails the Internet verdict is consulted, and only an online verdict leads
 * to a retry and, if that fails too, to a second, forced verdict. Verdicts come from probing the
 * reliable servers, are reused for a short time, and callers that arrive during a probe share it
 * through State::pending. Recent trouble, servers that have answered and hosts that have resolved
 * are remembered in State and can change the final status.
 */
#include "probe/connectivity_monitor.h"

#include "clock/clock.h"
#include "probe/shared_result.h"

namespace {

constexpr qint64 kVerdictCacheMs = 3000;
constexpr qint64 kUnstableWindowMs = 30'000;

} // namespace

// Everything the coroutines touch lives here and is shared with them, so a monitor destroyed
// while an evaluation or a probe is still running leaves nothing dangling.
namespace {

struct State {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<PortChecker> checker;
    std::optional<InternetVerdict> lastVerdict;
    // The probe now running, or null when there is none; a caller that finds it set waits on it
    // instead of starting another.
    std::shared_ptr<SharedResult<InternetVerdict>> pending;
    // The checks that waited for a verdict go on a slice at a time.
    std::shared_ptr<SlicedResumer> resumer;
    std::optional<qint64> lastTroubleMs;
    // The same moments on the steady clock: the 3 s cache and the 30 s window are measured on
    // it, so setting the wall clock back cannot keep a stale verdict or an old trouble alive.
    qint64 lastVerdictSteadyNs = 0;
    qint64 lastTroubleSteadyNs = 0;
    // Keys are only ever added, which lets probeInternet tell a server that stopped answering from
    // one that never did.
    QSet<QString> answeredServers;
    // Hosts with at least one outcome other than a DNS failure; a later failed lookup of such a
    // host is not blamed on the service.
    QSet<QString> resolvedHosts;

    qint64 nowMs() const { return clock->nowMs(); }
    // Whole milliseconds, rounded down: 2,999,999,999 ns gives 2999, which is still inside the
    // 3000 ms cache.
    qint64 msSince(qint64 steadyNs) const { return (clock->steadyNs() - steadyNs) / 1'000'000; }

    bool recentlyUnstable() const {
        // The optional tells whether there was any trouble at all, as a steady time of 0 is only
        // the starting value. The bound is exclusive: at exactly 30,000 ms the window is over.
        return lastTroubleMs && msSince(lastTroubleSteadyNs) < kUnstableWindowMs;
    }

    // Each result of probeInternet passes through here, so the cached verdict and the trouble
    // window stay in step. Degraded counts as trouble just as offline does.
    InternetVerdict recordVerdict(InternetState state) {
        const InternetVerdict made{state, nowMs()};
        const qint64 steadyNow = clock->steadyNs();
        if (state != InternetState::online) {
            lastTroubleMs = made.atMs;
            lastTroubleSteadyNs = steadyNow;
        }
        lastVerdict = made;
        lastVerdictSteadyNs = steadyNow;
        return made;
    }

    void noteResolution(const QString& host, const CheckResult& result) {
        if (result.failure != CheckFailure::dnsFailure)
            resolvedHosts.insert(host);
    }

    static QCoro::Task<InternetVerdict> probeInternet(std::shared_ptr<State> d,
                                                      AppSettings settings);
    static QCoro::Task<> runPending(std::shared_ptr<State> d, AppSettings settings,
                                    std::shared_ptr<SharedResult<InternetVerdict>> pending);
    static QCoro::Task<InternetVerdict> verdict(std::shared_ptr<State> d, AppSettings settings,
                                                bool force);
    static QCoro::Task<ServiceEvaluation>
    evaluateService(std::shared_ptr<State> d, ServiceConfig config, AppSettings settings);
    static QCoro::Task<ServiceEvaluation>
    evaluateAfterFirstAttempt(std::shared_ptr<State> d, QString host, int port,
                              AppSettings settings, std::optional<FailureReason> firstFailure);
};

} // namespace

struct ConnectivityMonitor::Private {
    std::shared_ptr<State> state;
};

QCoro::Task<InternetVerdict> State::probeInternet(std::shared_ptr<State> d, AppSettings settings) {
    const qint64 timeoutMs = clampedConnectTimeoutMs(settings.connectTimeoutSeconds);
    const std::optional<bool> hasInterface = co_await d->checker->hasNetworkInterface();
    // Only a definite no ends the probe here; an absent answer goes on to ask the servers.
    if (hasInterface.has_value() && !*hasInterface)
        co_return d->recordVerdict(InternetState::offline);
    // With nobody to ask there is no evidence against the connection, so services can still be
    // judged down.
    if (settings.reliableServers.isEmpty())
        co_return d->recordVerdict(InternetState::online);

    // All servers at once: the tasks start eagerly and are collected in list order.
    std::vector<QCoro::Task<CheckResult>> probes;
    probes.reserve(settings.reliableServers.size());
    for (const ReliableServer& server : settings.reliableServers)
        probes.push_back(d->checker->check(server.host, server.port, timeoutMs));
    std::vector<CheckResult> results;
    results.reserve(probes.size());
    // Awaited in list order, so results[i] belongs to reliableServers[i] whichever probe finished
    // first; the loop below relies on that.
    for (auto& probe : probes)
        results.push_back(co_await probe);

    int counted = 0;
    int answered = 0;
    for (qsizetype i = 0; i < settings.reliableServers.size(); ++i) {
        const QString key = settings.reliableServers[i].key();
        const bool ok = results[static_cast<size_t>(i)].ok;
        // Inserted before the test below, so a server's very first answer already counts.
        if (ok)
            d->answeredServers.insert(key);
        if (!d->answeredServers.contains(key))
            continue; // never answered in this monitor's life: not counted
        ++counted;
        if (ok)
            ++answered;
    }
    // Also covers counted == 0, which would otherwise pass as online below because 0 equals 0.
    // Example: of three servers one has never answered and the other two have; if both answer now
    // the verdict is online (2 of 2), if one does it is degraded (1 of 2).
    if (answered == 0)
        co_return d->recordVerdict(InternetState::offline);
    co_return d->recordVerdict(answered == counted ? InternetState::online
                                                   : InternetState::degraded);
}

QCoro::Task<> State::runPending(std::shared_ptr<State> d, AppSettings settings,
                                std::shared_ptr<SharedResult<InternetVerdict>> pending) {
    std::optional<InternetVerdict> made;
    // Kept for the waiters, who await the shared result and not this coroutine; its own task
    // object is discarded, so an exception leaving here would reach nobody.
    std::exception_ptr error;
    try {
        made = co_await probeInternet(d, std::move(settings));
    } catch (...) {
        error = std::current_exception();
    }
    // Cleared before the waiters run, so a waiter that asks again starts a fresh probe.
    if (d->pending == pending)
        d->pending.reset();
    if (error)
        pending->setError(error);
    else
        pending->setValue(*made);
}

QCoro::Task<InternetVerdict> State::verdict(std::shared_ptr<State> d, AppSettings settings,
                                            bool force) {
    // force skips only the cache. A probe that is already running is still joined below, so even a
    // forced verdict can come from a probe that began before the call.
    if (!force && d->lastVerdict && d->msSince(d->lastVerdictSteadyNs) < kVerdictCacheMs)
        co_return *d->lastVerdict;
    std::shared_ptr<SharedResult<InternetVerdict>> pending = d->pending;
    if (!pending) {
        pending = std::make_shared<SharedResult<InternetVerdict>>(d->resumer);
        // Stored before runPending is called: tasks start eagerly, so the probe may finish inside
        // that call, and its clean-up must find this result here to clear it. The local pointer
        // keeps the result for the await below.
        d->pending = pending;
        // Runs on by itself; its task object may go, the coroutine finishes anyway.
        runPending(d, std::move(settings), pending);
    }
    co_return co_await *pending;
}

QCoro::Task<ServiceEvaluation> State::evaluateService(std::shared_ptr<State> d,
                                                      ServiceConfig config, AppSettings settings) {
    const qint64 timeoutMs = clampedConnectTimeoutMs(settings.connectTimeoutSeconds);
    const CheckResult first = co_await d->checker->check(config.host, config.port, timeoutMs);
    d->noteResolution(config.host, first);
    if (first.ok)
        co_return ServiceEvaluation{ServiceStatus::up, first.latencyMs, std::nullopt};
    co_return co_await evaluateAfterFirstAttempt(std::move(d), std::move(config.host), config.port,
                                                 std::move(settings), first.reason);
}

// Everything after a failed first attempt: consult the verdict, retry, consult it again.
QCoro::Task<ServiceEvaluation>
State::evaluateAfterFirstAttempt(std::shared_ptr<State> d, QString host, int port,
                                 AppSettings settings, std::optional<FailureReason> firstFailure) {
    const qint64 timeoutMs = clampedConnectTimeoutMs(settings.connectTimeoutSeconds);
    // Not forced, so services that fail at about the same time share one verdict.
    InternetVerdict v = co_await verdict(d, settings, false);
    // Degraded ends here too: without a clean online verdict the service is neither retried nor
    // called down.
    if (v.state != InternetState::online)
        co_return ServiceEvaluation{ServiceStatus::networkDown, std::nullopt, v, firstFailure};

    const CheckResult retry = co_await d->checker->check(host, port, timeoutMs);
    d->noteResolution(host, retry);
    if (retry.ok)
        co_return ServiceEvaluation{ServiceStatus::up, retry.latencyMs, v, std::nullopt};

    // Forced, because the verdict above may come from the cache or the connection may have dropped
    // during the retry.
    v = co_await verdict(d, settings, true);
    // The default is networkDown; down needs an online verdict, no trouble within the window and
    // no lost name. With an offline verdict 10 s ago, the status stays networkDown although this
    // verdict is online.
    ServiceStatus status = ServiceStatus::networkDown;
    if (v.state == InternetState::online && !d->recentlyUnstable()) {
        // A name that resolved earlier and now fails points to name resolution rather than to the
        // service. A host that has never resolved, such as a mistyped one, does become down.
        const bool nameLost =
            retry.failure == CheckFailure::dnsFailure && d->resolvedHosts.contains(host);
        status = nameLost ? ServiceStatus::networkDown : ServiceStatus::down;
    }
    co_return ServiceEvaluation{status, std::nullopt, v, retry.reason};
}

ConnectivityMonitor::ConnectivityMonitor(std::shared_ptr<Clock> clock,
                                         std::shared_ptr<PortChecker> checker)
    : d(std::make_unique<Private>()) {
    d->state = std::make_shared<State>();
    // The resumer takes its copy of clock first, as the next line moves the pointer away.
    d->state->resumer = std::make_shared<SlicedResumer>(clock);
    d->state->clock = std::move(clock);
    d->state->checker = std::move(checker);
}

ConnectivityMonitor::~ConnectivityMonitor() = default;

QCoro::Task<InternetVerdict> ConnectivityMonitor::verdict(AppSettings settings, bool force) {
    return State::verdict(d->state, std::move(settings), force);
}

QCoro::Task<ServiceEvaluation> ConnectivityMonitor::evaluateService(ServiceConfig config,
                                                                    AppSettings settings) {
    return State::evaluateService(d->state, std::move(config), std::move(settings));
}

// Successes matter as well: if a caller left them out, a later failed lookup of that host could be
// reported as down instead of networkDown.
void ConnectivityMonitor::noteAttempt(const QString& host, const CheckResult& result) {
    d->state->noteResolution(host, result);
}

QCoro::Task<ServiceEvaluation>
ConnectivityMonitor::evaluateAfterFirstAttempt(QString host, int port, AppSettings settings,
                                               std::optional<FailureReason> firstFailure) {
    return State::evaluateAfterFirstAttempt(d->state, std::move(host), port, std::move(settings),
                                            firstFailure);
}

bool ConnectivityMonitor::recentlyUnstable() const {
    return d->state->recentlyUnstable();
}

// Returned whatever its age; the cache limit applies only inside State::verdict. Absent until a
// first probe has finished.
std::optional<InternetVerdict> ConnectivityMonitor::lastVerdict() const {
    return d->state->lastVerdict;
}

// A reference to the live set, not a copy: later probes add to it, and it must not be used once
// the state is gone.
const QSet<QString>& ConnectivityMonitor::answeredServers() const {
    return d->state->answeredServers;
}

const QSet<QString>& ConnectivityMonitor::resolvedHosts() const {
    return d->state->resolvedHosts;
}
