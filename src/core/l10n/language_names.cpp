/*
 * Guards the throwing lookup with an exact code check, so "de-AT" gives an empty name.
 */
#include "l10n/language_names.h"

#include "l10n/lookup_app_localizations.h"

QString languageDisplayName(const QString& code) {
    if (!supportedLanguages().contains(code)) {
        return QString();
    }
    return lookupAppLocalizations(code)->languageName();
}
