/*
 * Settles which supported language to use, from the stored choice first and the system's locale
 * second. Interface callers and other callers both end in resolveUiLanguage: the former hand it
 * the system's whole preferred list, the latter a list of at most the one primary name.
 */
#include "l10n/locale_resolution.h"

#include "l10n/lookup_app_localizations.h"
#include <QLocale>

namespace {

const QString kEnglish = QStringLiteral("en");

} // namespace

QString resolveUiLanguage(const QString& localeCode, const QStringList& preferred) {
    // A stored choice is compared as it stands, so "de" is kept but "de-AT" gives English; system
    // names further down are first cut to their language code.
    if (!localeCode.isEmpty()) {
        // The settings offer exactly the four codes; anything else was not chosen by the user.
        return supportedLanguages().contains(localeCode) ? localeCode : kEnglish;
    }
    if (preferred.isEmpty()) {
        return kEnglish;
    }
    // With {"fr-FR", "de-DE"} the code is "fr", which gives English although German comes next.
    const QString requested = languageCodeOf(preferred.first());
    for (const QString& language : supportedLanguages()) {
        if (language == requested) {
            return language;
        }
    }
    return kEnglish;
}

QString catalogueLanguage(const QString& localeCode, const QString& systemLocaleName) {
    return resolveUiLanguage(
        localeCode, systemLocaleName.isEmpty() ? QStringList{} : QStringList{systemLocaleName});
}

QString primaryLocaleName(const QLocale& system) {
    const QStringList preferred = system.uiLanguages();
    if (!preferred.isEmpty())
        return preferred.first();
    // QLocale names the C locale "C", which is no language, so it is reported as empty.
    return system.language() == QLocale::C ? QString() : system.name();
}

QString systemPrimaryLocaleName() {
    return primaryLocaleName(QLocale::system());
}

QStringList systemPreferredLanguages() {
    // QLocale::system().name() is fixed at start-up; the language list follows the environment.
    return QLocale::system().uiLanguages();
}

QString resolveUiLanguageForSystem(const QString& localeCode) {
    return resolveUiLanguage(localeCode, systemPreferredLanguages());
}

std::unique_ptr<AppLocalizations> catalogueOutsideUi(const QString& localeCode) {
    return lookupAppLocalizationsOrEnglish(
        catalogueLanguage(localeCode, systemPrimaryLocaleName()));
}
