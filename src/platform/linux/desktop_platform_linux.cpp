#include "desktop_platform.h"

#include "l10n/app_localizations.h"

// Freedesktop desktops: the tray instead of the menu bar, and launch at login through the XDG
// autostart folder, which every version of them has.
namespace DesktopPlatform {

QString name() {
    return QStringLiteral("linux");
}

double standardDpi() {
    return 96;
}

QString launchAtLoginSubtitle(const AppLocalizations& texts) {
    return texts.autoStartSubtitleLinux();
}

QString backgroundOperationText(const AppLocalizations& texts) {
    return texts.backgroundOperationTextLinux();
}

} // namespace DesktopPlatform
