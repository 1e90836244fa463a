#pragma once

#include "models/app_settings.h"
#include "models/service_config.h"
#include "probe/check_result.h"
#include "probe/port_checker.h"
#include <QSet>
#include <memory>
#include <qcoro/qcorotask.h>

class Clock;

// The Internet verdict (cached 3 s, one shared probe for all callers) and the evaluation of one
// service (retry once, consult the verdict before blaming the service).
class ConnectivityMonitor {
public:
    ConnectivityMonitor(std::shared_ptr<Clock> clock, std::shared_ptr<PortChecker> checker);
    ~ConnectivityMonitor();

    QCoro::Task<InternetVerdict> verdict(AppSettings settings, bool force = false);
    QCoro::Task<ServiceEvaluation> evaluateService(ServiceConfig config, AppSettings settings);
    // The same evaluation for a caller that made the first attempt itself (with the checker this
    // monitor uses, the clamped time-out of settings, the service's host and port): call
    // noteAttempt with its result, and when it failed, evaluateAfterFirstAttempt for the rest,
    // with the first attempt's reason (the evaluation's reason when the service is not retried).
    // Saves a coroutine frame per check for the usual case of a service that answers.
    void noteAttempt(const QString& host, const CheckResult& result);
    QCoro::Task<ServiceEvaluation>
    evaluateAfterFirstAttempt(QString host, int port, AppSettings settings,
                              std::optional<FailureReason> firstFailure = std::nullopt);
    bool recentlyUnstable() const;

    std::optional<InternetVerdict> lastVerdict() const;
    const QSet<QString>& answeredServers() const;
    const QSet<QString>& resolvedHosts() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
