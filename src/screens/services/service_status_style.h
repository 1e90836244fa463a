#pragma once

#include "models/enums.h"
#include <QColor>
#include <QString>

class AppLocalizations;
struct ColorScheme;

// How a service's status looks, shared by the list rows and the grid tiles.
QColor statusColor(ServiceStatus status, const ColorScheme& scheme);
QString statusLabel(ServiceStatus status, const AppLocalizations& texts);
