/*
 * Maps a service's status to its colour and its localised label, so that every painter using them
 * shows a status alike.
 */
#include "service_status_style.h"

#include "color_scheme.h"
#include "l10n/app_localizations.h"

QColor statusColor(ServiceStatus status, const ColorScheme& scheme) {
    switch (status) {
    case ServiceStatus::checking:
        return scheme.primary;
    case ServiceStatus::up:
        return QColor(0x4C, 0xAF, 0x50);
    case ServiceStatus::down:
        return QColor(0xF4, 0x43, 0x36);
    case ServiceStatus::networkDown:
        return QColor(0xFF, 0x98, 0x00);
    // Both states share the scheme's neutral outline colour below.
    case ServiceStatus::unknown:
    case ServiceStatus::paused:
        break;
    }
    return scheme.outline;
}

QString statusLabel(ServiceStatus status, const AppLocalizations& texts) {
    switch (status) {
    case ServiceStatus::unknown:
        return texts.statusUnknown();
    case ServiceStatus::checking:
        return texts.statusChecking();
    case ServiceStatus::up:
        return texts.statusUp();
    case ServiceStatus::down:
        return texts.statusDown();
    case ServiceStatus::networkDown:
        return texts.statusNetworkDown();
    case ServiceStatus::paused:
        return texts.statusPaused();
    }
    // Reached only by a value that is no enumerator, which is possible because the delegates cast
    // the model's int to ServiceStatus. Without a default label, compilers can warn when a new
    // status is not handled.
    return texts.statusUnknown();
}
