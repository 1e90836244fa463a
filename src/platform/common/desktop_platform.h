#pragma once

#include <QString>

class AppLocalizations;

// What differs between the desktops in the program's wording and in what it tells the maker's
// website. Each platform folder answers for itself.
namespace DesktopPlatform {
// The operating system as the update check names it in its user agent: "linux", "macos".
QString name();
// The screen resolution at which text is drawn at its nominal size: 96 dpi here, 72 on Apple
// systems. The logical resolution over it is how far the user has scaled text up.
double standardDpi();
// The line under the launch-at-login switch.
QString launchAtLoginSubtitle(const AppLocalizations& texts);
// The about-the-app paragraph on what closing the window does.
QString backgroundOperationText(const AppLocalizations& texts);
} // namespace DesktopPlatform
