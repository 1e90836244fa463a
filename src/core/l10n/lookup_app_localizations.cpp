#include "l10n/lookup_app_localizations.h"

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_pl.h"

namespace {

std::string unsupportedMessage(const QString& locale) {
    const QString text =
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"") + locale +
        QStringLiteral("\". This is a bug in Vigilo: only the languages de, en, es and pl have "
                       "a catalogue, so please report how this locale was requested.");
    return text.toStdString();
}

} // namespace

UnsupportedLocaleError::UnsupportedLocaleError(const QString& locale)
    : std::runtime_error(unsupportedMessage(locale)) {}

const QStringList& supportedLanguages() {
    static const QStringList languages = {QStringLiteral("de"), QStringLiteral("en"),
                                          QStringLiteral("es"), QStringLiteral("pl")};
    return languages;
}

QString languageCodeOf(const QString& locale) {
    qsizetype end = 0;
    while (end < locale.size()) {
        const QChar c = locale.at(end);
        if (c == u'-' || c == u'_' || c == u'.' || c == u'@') {
            break;
        }
        ++end;
    }
    return locale.left(end).toLower();
}

bool isSupportedLocale(const QString& locale) {
    return supportedLanguages().contains(languageCodeOf(locale));
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& locale) {
    const QString language = languageCodeOf(locale);
    if (language == QLatin1String("de")) {
        return std::make_unique<AppLocalizationsDe>();
    }
    if (language == QLatin1String("en")) {
        return std::make_unique<AppLocalizationsEn>();
    }
    if (language == QLatin1String("es")) {
        return std::make_unique<AppLocalizationsEs>();
    }
    if (language == QLatin1String("pl")) {
        return std::make_unique<AppLocalizationsPl>();
    }
    throw UnsupportedLocaleError(locale);
}

std::unique_ptr<AppLocalizations> lookupAppLocalizationsOrEnglish(const QString& locale) {
    try {
        return lookupAppLocalizations(locale);
    } catch (const UnsupportedLocaleError&) {
        return std::make_unique<AppLocalizationsEn>();
    }
}
