#pragma once

#include "l10n/app_localizations.h"
#include <QString>

// The about-the-app text in the catalogue's language: ten blocks "heading\nbody" separated by
// blank lines, the contact address at its end.
QString aboutAppText(const AppLocalizations& l10n, const QString& contactEmail);
// The same with the background-operation paragraph given: the platform's wording of it.
QString aboutAppText(const AppLocalizations& l10n, const QString& backgroundParagraph,
                     const QString& contactEmail);

// The privacy policy as the privacy page shows it.
class PrivacyPolicy {
public:
    PrivacyPolicy() = delete;
    // Points 1 to 6 with point 4a (the update check) directly after point 4, or at the end when
    // no point 4 is found.
    static QString bodyFor(const AppLocalizations& l10n, const QString& website);
    // The points of policy (separated by blank lines) with updatePoint put after point 4.
    static QString withUpdatePoint(const QString& policy, const QString& updatePoint);
};
