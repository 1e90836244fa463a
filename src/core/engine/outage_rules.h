#pragma once

#include "models/app_settings.h"
#include "models/incident.h"
#include "models/internet_runtime.h"
#include "models/log_entry.h"
#include "models/service_config.h"
#include "models/service_runtime.h"
#include "notify/desktop_notification.h"
#include "probe/check_result.h"
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

class AppLocalizations;

// The rules that turn an evaluated status into incidents and log entries. They work on records
// passed in, so the engine and the background round apply exactly the same rules.

enum class OutageEvent { none, started, ongoing, recovered };

using LogAppender = std::function<void(const LogEntry&)>;

// Applies a new status to the runtime; opens or ends an incident and appends log entries.
OutageEvent applyServiceResult(QList<Incident>& incidents, const LogAppender& log,
                               ServiceStatus status, qint64 nowMs, ServiceStatus previous,
                               ServiceRuntime& runtime, const ServiceConfig& config);

// Marks the runtime paused and ends its open incident with a servicePaused entry. True when an
// incident was closed.
bool closeIncidentOnPause(QList<Incident>& incidents, const LogAppender& log, qint64 nowMs,
                          ServiceRuntime& runtime, const ServiceConfig& config);

// The incident the runtime refers to, if it exists and has not ended.
Incident* openIncidentOf(const ServiceRuntime& runtime, QList<Incident>& incidents);
const Incident* openIncidentOf(const ServiceRuntime& runtime, const QList<Incident>& incidents);

// Makes open service incidents consistent after a restart or after another process wrote the
// state. True when anything changed.
bool repairOpenIncidents(QList<Incident>& incidents, const QList<LogEntry>& logs,
                         QHash<QString, ServiceRuntime>& runtimes,
                         const QList<ServiceConfig>& services);

// A notification to show once the records are saved.

// What applying an Internet verdict changed, so the caller knows what to save and show.
struct InternetVerdictOutcome {
    bool statusChanged = false;    // the Internet runtime's status moved: save it, notify views
    bool incidentsChanged = false; // an Internet incident was opened or ended: save incidents
    std::optional<DesktopNotification> notification; // "lost" or "back", key "__internet__"
};

namespace outage {

// The best known end of an outage that nobody closed.
qint64 estimatedEnd(const Incident& incident, const ServiceConfig* config,
                    const ServiceRuntime* runtime, const QList<LogEntry>& logs);

// The Internet-watch rules over plain records. Log entries, the Internet incident and the
// notification follow notifyNoInternet / noInternetIncidents; the "back" notification follows
// runtime.notified. Nothing is saved or shown here.
InternetVerdictOutcome applyInternetVerdict(QList<Incident>& incidents, InternetRuntime& runtime,
                                            const AppLocalizations& texts, const LogAppender& log,
                                            const AppSettings& settings,
                                            const InternetVerdict& verdict);

} // namespace outage

// Notification texts shared by the engine and the background round; key = the service id.
DesktopNotification serviceDownNotification(const AppLocalizations& texts,
                                            const ServiceConfig& config);
DesktopNotification serviceBackNotification(const AppLocalizations& texts,
                                            const ServiceConfig& config);
