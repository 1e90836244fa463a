#pragma once

#include "models/app_settings.h"
#include "models/incident.h"
#include "models/service_config.h"
#include <QList>

// The order in which the services page shows the services, by the sort mode and direction of
// the settings: the stored order (manual), the display name (case-insensitive, code unit by code
// unit), or the latest incident start (services without incidents last, in either direction).
// Ties keep the stored order. The stored order itself is not changed.
QList<ServiceConfig> orderedServices(const QList<ServiceConfig>& services,
                                     const QList<Incident>& incidents, const AppSettings& settings);
