/*
 * Runs one background check round on the stored state. runBackgroundCheckRound marks the start in
 * the store, hands checkRound a deadline, clears the mark and turns the outcome into one line of
 * text. checkRound loads everything into a Round, which the concurrent checkService coroutines
 * share by reference, and applies the internet verdict after them. A check changes that shared
 * state and saves it without waiting in between, so no other check meets a half-applied result.
 * Waits for probes and notifications go through awaitWithin with the time left at that moment.
 */
#include "background/background_round.h"

#include "background/deadline_race.h"
#include "clock/clock.h"
#include "engine/outage_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"
#include "l10n/lookup_app_localizations.h"
#include "models/json_error.h"
#include "notify/notification_service.h"
#include "storage/storage.h"
#include "storage/tolerant_loader.h"
#include <QSet>
#include <QStringList>
#include <exception>
#include <vector>

namespace {

// Rounds down to whole milliseconds: 1,999,999 ns gives 1.
qint64 steadyMs(const Clock& clock) {
    return clock.steadyNs() / 1'000'000;
}

// The round's own copies of the stored state and its round-local values. Service checks run
// concurrently and share it; it changes only between waits.
struct Round {
    Round(Storage& storage, Clock& clock, ConnectivityMonitor& monitor, qint64 deadlineMs)
        : storage(storage), clock(clock), monitor(monitor), deadlineMs(deadlineMs) {}

    Storage& storage;
    Clock& clock;
    ConnectivityMonitor& monitor;
    qint64 deadlineMs = 0; // on the steady clock: a change of the system time must not move it

    AppSettings settings;
    QList<ServiceConfig> services;
    QHash<QString, ServiceRuntime> runtimes;
    QList<Incident> incidents;
    QList<LogEntry> logs;
    InternetRuntime internet;
    std::unique_ptr<AppLocalizations> texts;
    // Set by the repair, a check or an internet verdict. It stays set after save(), so the save at
    // the round's end runs even when little or nothing new is left to write.
    bool dirty = false;
    // The newest internet verdict the checks brought along; when there is none, checkRound asks
    // the monitor itself.
    std::optional<InternetVerdict> bestVerdict;
    BackgroundRoundSummary summary;
    std::shared_ptr<NotificationService> notifications;
    EarlyStop* stop = nullptr; // null: the round ends only at its deadline

    // What changed since the last save: only that is written.
    QSet<QString> changedRuntimes;
    QSet<QString> changedIncidents;
    // Kept apart from logs, whose trimming to kMaxLogs could otherwise drop an entry before it was
    // written.
    QList<LogEntry> newLogs;
    bool allRecordsChanged = false; // the repair may touch any runtime and incident
    bool internetChanged = false;

    // With the deadline at 25,000 and the clock at 25,300 this gives 0, not -300.
    qint64 timeLeft() const { return std::max<qint64>(0, deadlineMs - steadyMs(clock)); }

    void appendLog(const LogEntry& entry) {
        logs.append(entry);
        newLogs.append(entry);
        if (logs.size() > kMaxLogs)
            logs.remove(0, logs.size() - kMaxLogs);
    }

    LogAppender appender() {
        return [this](const LogEntry& entry) { appendLog(entry); };
    }

    // Runs rules that may open or end incidents and notes which ones they touched: the one open
    // before, the one open after, and any appended.
    template <typename Rules>
    auto touchingIncidents(std::optional<QString> openBefore,
                           const std::function<std::optional<QString>()>& openAfter, Rules rules) {
        // New incidents are found by position, so the rules must append at the end and not shorten
        // the list. openBefore is a copy made before they run: an incident they close is still
        // noted, although the runtime's own id may have changed by then.
        const qsizetype countBefore = incidents.size();
        auto result = rules();
        if (openBefore)
            changedIncidents.insert(*openBefore);
        // openAfter is a function because the id has to be read after the rules have run.
        if (const auto open = openAfter())
            changedIncidents.insert(*open);
        for (qsizetype i = countBefore; i < incidents.size(); ++i)
            changedIncidents.insert(incidents[i].id);
        return result;
    }

    // Writes what changed since the last save, in one transaction.
    void save() {
        // The change marks are cleared only after the commit. If a write throws, they stay set,
        // and the save of another check still running writes these changes along with its own.
        auto transaction = storage.transaction();
        if (allRecordsChanged) {
            storage.saveStatuses(runtimes);
            storage.saveIncidents(incidents);
        } else {
            for (const QString& id : std::as_const(changedRuntimes))
                storage.saveRuntime(id, runtimes.value(id));
            for (const Incident& incident : std::as_const(incidents)) {
                if (changedIncidents.contains(incident.id))
                    storage.saveIncident(incident);
            }
        }
        for (const LogEntry& entry : std::as_const(newLogs))
            storage.appendLog(entry);
        if (internetChanged)
            storage.saveInternetRuntime(internet);
        transaction.commit();
        changedRuntimes.clear();
        changedIncidents.clear();
        newLogs.clear();
        allRecordsChanged = false;
        internetChanged = false;
    }

    void noteVerdict(const std::optional<InternetVerdict>& verdict) {
        // On equal times the later arrival wins: of two verdicts at 1000, the second is kept. An
        // empty verdict changes nothing.
        if (verdict && (!bestVerdict || verdict->atMs >= bestVerdict->atMs))
            bestVerdict = verdict;
    }
};

// Returns a value because awaitWithin stores the task's result in an optional, which cannot hold
// void. The service is taken as a shared_ptr so that it outlives a wait that was given up while
// the task goes on alone.
QCoro::Task<bool> shown(std::shared_ptr<NotificationService> notifications, DesktopNotification n) {
    if (notifications)
        co_await notifications->show(std::move(n));
    co_return true;
}

// Waits for the notification no longer than the round has left: a hung notification server must
// not keep the round, and its writes, going past the deadline.
QCoro::Task<> show(Round& round, DesktopNotification n) {
    co_await awaitWithin(round.clock, round.timeLeft(), shown(round.notifications, std::move(n)),
                         round.stop);
}

// config is a copy in the coroutine's frame, but round is a reference and must outlive the check;
// checkAll sees to that by awaiting every check it started.
QCoro::Task<> checkService(Round& round, ServiceConfig config) {
    const auto stored = round.runtimes.constFind(config.id);
    ServiceStatus previous =
        stored == round.runtimes.constEnd() ? ServiceStatus::unknown : stored->status;
    // "Checking" is no result, so it can serve neither as the status the rules compare with nor as
    // the one a failed probe falls back on.
    if (previous == ServiceStatus::checking)
        previous = ServiceStatus::unknown;

    std::optional<ServiceEvaluation> evaluation;
    bool failed = false;
    if (round.stop && round.stop->stopped()) {
        ++round.summary.late; // asked to end: no new probe
        co_return;
    }
    try {
        evaluation =
            co_await awaitWithin(round.clock, round.timeLeft(),
                                 round.monitor.evaluateService(config, round.settings), round.stop);
        if (!evaluation) {
            // Too late: the service stays exactly as stored.
            ++round.summary.late;
            co_return;
        }
    } catch (...) {
        // The old status goes in as the new one, so the rules see no change of status. The service
        // still counts as checked and gets a new check time, unlike a late one.
        evaluation = ServiceEvaluation{previous, std::nullopt, std::nullopt};
        failed = true;
    }

    round.noteVerdict(evaluation->verdict);
    // Wall-clock time, because it is stored; only the deadline runs on the steady clock.
    const qint64 now = round.clock.nowMs();
    // Looked up only now: other checks may have added entries to the map meanwhile.
    ServiceRuntime& runtime = round.runtimes[config.id];
    // There must be no co_await from here until the save: another check could insert into the hash
    // meanwhile and leave this reference dangling.
    runtime.lastCheckMs = now;
    runtime.latencyMs = evaluation->latencyMs;
    runtime.lastFailure = evaluation->failure; // the reason an outage it opens records
    round.dirty = true;
    round.changedRuntimes.insert(config.id);
    const OutageEvent event = round.touchingIncidents(
        runtime.openIncidentId, [&] { return runtime.openIncidentId; },
        [&] {
            return applyServiceResult(round.incidents, round.appender(), evaluation->status, now,
                                      previous, runtime, config);
        });
    const bool acknowledged = runtime.alarmAcknowledged;
    // Saved before a notification is shown, so the result is in the store even if the notification
    // takes up all the time left.
    round.save();

    ++round.summary.checked;
    // An evaluation that ends in some other status, such as unknown, is counted in checked alone.
    if (failed)
        ++round.summary.unchanged;
    else if (evaluation->status == ServiceStatus::up)
        ++round.summary.up;
    else if (evaluation->status == ServiceStatus::down)
        ++round.summary.down;
    else if (evaluation->status == ServiceStatus::networkDown)
        ++round.summary.networkDown;

    // The notify setting decides only what is shown; the outcome of the rules has been saved
    // either way.
    switch (event) {
    case OutageEvent::started:
        if (config.notify)
            co_await show(round, serviceDownNotification(*round.texts, config));
        break;
    case OutageEvent::ongoing:
        // No repeat timer out here: every round repeats an unacknowledged alarm.
        if (config.notify && config.repeatAlarm && !acknowledged)
            co_await show(round, serviceDownNotification(*round.texts, config));
        break;
    case OutageEvent::recovered:
        if (config.notify)
            co_await show(round, serviceBackNotification(*round.texts, config));
        break;
    case OutageEvent::none:
        break;
    }
}

// Runs every check to its end, then rethrows the first failure among them.
QCoro::Task<> checkAll(Round& round) {
    // QCoro tasks start running when they are created, up to their first wait, so the probes
    // overlap; the loop below only collects them.
    std::vector<QCoro::Task<>> checks;
    for (const ServiceConfig& config : round.services) {
        if (config.enabled)
            checks.push_back(checkService(round, config));
    }
    std::exception_ptr firstError;
    for (auto& check : checks) {
        // A failure must not end the loop: checks not yet awaited would run on with a reference to
        // a Round that is gone once checkRound has thrown.
        try {
            co_await check;
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

// Rethrowing is the way to reach the exception behind the pointer, which must not be null.
QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Runs of white space shrink to one space and the ends are trimmed: "no\n  file " becomes "no
// file".
QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

} // namespace

// Counts of zero are left out, and late services are part of the total: checked 3, up 2, down 1
// and late 1 give "4 services checked: 2 up, 1 down, 1 not finished before the deadline." With no
// service at all it is "0 services checked."
QString BackgroundRoundSummary::text() const {
    QStringList parts;
    if (up)
        parts << QStringLiteral("%1 up").arg(up);
    if (down)
        parts << QStringLiteral("%1 down").arg(down);
    if (networkDown)
        parts << QStringLiteral("%1 without network").arg(networkDown);
    if (unchanged)
        parts << QStringLiteral("%1 could not be evaluated").arg(unchanged);
    if (late)
        parts << (stopped ? QStringLiteral("%1 not finished before the stop")
                          : QStringLiteral("%1 not finished before the deadline"))
                     .arg(late);
    if (unreadable)
        parts << QStringLiteral("%1 stored %2 set aside as unreadable")
                     .arg(unreadable)
                     .arg(unreadable == 1 ? "value" : "values");
    const int total = checked + late;
    QString line =
        QStringLiteral("%1 %2 checked").arg(total).arg(total == 1 ? "service" : "services");
    if (!parts.isEmpty())
        line += QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    return line + QLatin1Char('.');
}

QCoro::Task<BackgroundRoundSummary> checkRound(Storage& storage, Clock& clock,
                                               ConnectivityMonitor& monitor, qint64 deadlineMs,
                                               QString systemLocaleName,
                                               std::shared_ptr<NotificationService> notifications,
                                               EarlyStop* stop) {
    Round round(storage, clock, monitor, deadlineMs);
    round.notifications = std::move(notifications);
    round.stop = stop;
    // As tolerant as the window: a broken key or record is set aside, never the whole round.
    const qint64 loadedMs = clock.nowMs();
    // Shared by all the loaders; its problems make up the unreadable count.
    LoadReport report;
    round.settings = loadSettingsTolerant(storage, loadedMs, report);
    round.services = loadServicesTolerant(storage, loadedMs, report);
    round.runtimes = loadStatusesTolerant(storage, loadedMs, report);
    round.incidents = loadIncidentsTolerant(storage, loadedMs, report);
    round.logs = loadLogsTolerant(storage, loadedMs, report);
    round.texts = lookupAppLocalizationsOrEnglish(
        catalogueLanguage(round.settings.localeCode, systemLocaleName));
    round.internet = loadInternetRuntimeTolerant(storage, loadedMs, report);
    round.summary.unreadable = report.problems.size();
    // With both settings off, a verdict that a check brought along is not applied either.
    const bool watchInternet =
        round.settings.notifyNoInternet || round.settings.noInternetIncidents;

    // Has to come before the checks, which go by each runtime's open incident id. If it changed
    // something, the next save writes all runtimes and incidents, and later ones again only what
    // was touched.
    round.dirty = repairOpenIncidents(round.incidents, round.logs, round.runtimes, round.services);
    round.allRecordsChanged = round.dirty;
    co_await checkAll(round);

    if (watchInternet) {
        if (!round.bestVerdict) {
            try {
                // When time runs out or a stop comes first, the answer is empty and noteVerdict
                // ignores it, so the stored internet state stays as it was.
                round.noteVerdict(co_await awaitWithin(
                    clock, round.timeLeft(), monitor.verdict(round.settings), round.stop));
            } catch (...) {
                // A failed verdict is no verdict.
            }
        }
        if (round.bestVerdict) {
            const InternetVerdictOutcome outcome = round.touchingIncidents(
                round.internet.openIncidentId, [&] { return round.internet.openIncidentId; },
                [&] {
                    return outage::applyInternetVerdict(round.incidents, round.internet,
                                                        *round.texts, round.appender(),
                                                        round.settings, *round.bestVerdict);
                });
            round.dirty = true;
            round.internetChanged = true;
            round.save();
            if (outcome.notification)
                co_await show(round, *outcome.notification);
        }
    }
    // When the repair changed something but every service was late, this may be the only save of
    // the round.
    if (round.dirty)
        round.save();
    // Read after the last wait, so a stop that came during a notification counts too.
    round.summary.stopped = stop && stop->stopped();
    co_return round.summary;
}

QCoro::Task<BackgroundRoundResult>
runBackgroundCheckRound(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                        std::shared_ptr<PortChecker> checker, QString systemLocaleName,
                        std::shared_ptr<NotificationService> notifications,
                        std::shared_ptr<EarlyStop> stop) {
    Storage storage(store);
    BackgroundRoundResult result;
    try {
        storage.reload();
        storage.saveBackgroundRoundStart(clock->nowMs());
    } catch (...) {
        // Without its mark the round must not go on: a foreground engine would not know that it
        // has to wait.
        result.message = oneLine(QStringLiteral("Background round not started: ") +
                                 errorText(std::current_exception()));
        co_return result;
    }

    std::exception_ptr failure;
    BackgroundRoundSummary summary;
    {
        // The enclosing block destroys the monitor before the mark is cleared.
        ConnectivityMonitor monitor(clock, checker);
        // Counted from after the mark was written: a steady clock at 10,000 ms gives a deadline of
        // 35,000.
        const qint64 deadlineMs = steadyMs(*clock) + kBackgroundRoundDeadlineMs;
        try {
            summary = co_await checkRound(storage, *clock, monitor, deadlineMs, systemLocaleName,
                                          notifications, stop.get());
        } catch (...) {
            // Kept for later, since the mark has to be cleared before the failure is reported.
            failure = std::current_exception();
        }
    }

    QString clearError;
    try {
        storage.saveBackgroundRoundStart(std::nullopt);
    } catch (...) {
        clearError = errorText(std::current_exception());
    }

    // The round's own failure is named first. A round that went well still counts as failed when
    // its mark could not be cleared.
    if (failure) {
        result.message = QStringLiteral("Background round failed: ") + errorText(failure);
    } else if (!clearError.isEmpty()) {
        result.message = QStringLiteral("Background round could not clear its mark: ") + clearError;
    } else {
        result.success = true;
        result.message = (summary.stopped ? QStringLiteral("Background round stopped early: ")
                                          : QStringLiteral("Background round: ")) +
                         summary.text();
    }
    if (failure && !clearError.isEmpty())
        result.message +=
            QStringLiteral(" (its mark could not be cleared either: %1)").arg(clearError);
    result.message = oneLine(result.message);
    co_return result;
}
