#pragma once

#include "models/app_settings.h"
#include "models/incident.h"
#include "models/internet_runtime.h"
#include "models/log_entry.h"
#include "models/service_config.h"
#include "models/service_runtime.h"
#include <QHash>
#include <QList>

// The records the engine owns and keeps in memory for the life of the process. The engine
// changes them; its parts (the state writer among them) read them.
struct MonitoringState {
    QList<ServiceConfig> services; // in the user's order
    AppSettings settings;
    QList<Incident> incidents; // oldest first
    QList<LogEntry> log;       // oldest first, at most kMaxLogs
    QHash<QString, ServiceRuntime> runtimes;
    InternetRuntime internetRuntime;
};
