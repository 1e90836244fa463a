#include "desktop_platform.h"

#include "l10n/app_localizations.h"

// Apple builds keep the texts that name macOS: the menu bar, and login items from macOS 13 on.
namespace DesktopPlatform {

QString name() {
    return QStringLiteral("macos");
}

double standardDpi() {
    return 72;
}

QString launchAtLoginSubtitle(const AppLocalizations& texts) {
    return texts.autoStartSubtitle();
}

QString backgroundOperationText(const AppLocalizations& texts) {
    return texts.backgroundOperationText();
}

} // namespace DesktopPlatform
