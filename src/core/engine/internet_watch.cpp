#include "engine/internet_watch.h"

#include "clock/clock.h"
#include "engine/outage_rules.h"
#include "engine/state_writer.h"
#include "probe/connectivity_monitor.h"

namespace {

constexpr qint64 kWatchPeriodMs = 30'000;
constexpr int kMinOfflinePeriodSeconds = 5;

} // namespace

InternetWatch::InternetWatch(MonitoringState& state, StateWriter& writer,
                             std::shared_ptr<ConnectivityMonitor> monitor,
                             std::shared_ptr<Clock> clock, Owner owner)
    : state_(state), writer_(writer), monitor_(std::move(monitor)), clock_(std::move(clock)),
      owner_(std::move(owner)), timer_(clock_->createTimer()),
      alive_(std::make_shared<bool>(true)) {}

InternetWatch::~InternetWatch() {
    *alive_ = false;
}

bool InternetWatch::wanted() const {
    return state_.settings.notifyNoInternet || state_.settings.noInternetIncidents;
}

void InternetWatch::setDeferring(bool deferring) {
    deferring_ = deferring;
    ++generation_;
}

void InternetWatch::applyVerdict(const std::optional<InternetVerdict>& verdict) {
    if (!verdict)
        return;
    InternetRuntime& runtime = state_.internetRuntime;
    // Verdicts count in the order they were made: one that comes back after a newer one was
    // applied (a slow check's) is stale and dropped. A wall clock set back makes every verdict
    // look old; the latest applied one is then in the future, and the order starts afresh.
    if (runtime.lastCheckMs && verdict->atMs < *runtime.lastCheckMs &&
        *runtime.lastCheckMs <= clock_->nowMs())
        return;
    QList<LogEntry> entries;
    const std::optional<QString> openBefore = runtime.openIncidentId;
    const InternetVerdictOutcome outcome = outage::applyInternetVerdict(
        state_.incidents, runtime, owner_.texts(),
        [&entries](const LogEntry& entry) { entries.append(entry); }, state_.settings, *verdict);
    if (!outcome.statusChanged)
        return; // the last check time stays in memory until the next change is saved
    if (outcome.incidentsChanged) { // the Internet incident that opened or ended
        if (openBefore)
            writer_.markIncident(*openBefore);
        if (runtime.openIncidentId && runtime.openIncidentId != openBefore)
            writer_.markIncident(*runtime.openIncidentId);
    }
    for (const LogEntry& entry : std::as_const(entries))
        owner_.log(entry);
    if (outcome.notification)
        owner_.show(*outcome.notification);
    writer_.markInternetRuntime();
    owner_.changed();
}

void InternetWatch::sync() {
    if (deferring_)
        return;
    const bool want = wanted();
    if (want == active_)
        return;
    active_ = want;
    if (!want) {
        timer_->stop();
        return;
    }
    // An offline state noted while the watch was off is reported anew if it still holds.
    InternetRuntime& runtime = state_.internetRuntime;
    if (runtime.status == InternetStatus::offline && !runtime.openIncidentId && !runtime.notified)
        runtime.status = InternetStatus::unknown;
    auto check = runCheck();
}

QCoro::Task<> InternetWatch::runCheck() {
    if (!wanted() || deferring_)
        co_return;
    const quint64 g = generation_;
    const auto alive = alive_;
    const auto monitor = monitor_;
    try {
        const InternetVerdict verdict = co_await monitor->verdict(state_.settings);
        if (!*alive || generation_ != g)
            co_return;
        applyVerdict(verdict);
    } catch (...) {
        // An error while obtaining or applying a verdict only costs this check.
        if (!*alive)
            co_return;
    }
    scheduleCheck();
}

void InternetWatch::scheduleCheck() {
    timer_->stop();
    if (!wanted() || deferring_)
        return;
    const qint64 delay =
        state_.internetRuntime.status == InternetStatus::offline
            ? qint64(std::max(kMinOfflinePeriodSeconds, state_.settings.downRetryIntervalSeconds)) *
                  1000
            : kWatchPeriodMs;
    timer_->start(delay, false, [this] { auto check = runCheck(); });
}
