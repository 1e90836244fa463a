/*
 * Turns a locale name into a catalogue: the name is cut to its language code, checked against the
 * built-in translation files and paired with that language's translator. The two lookup functions
 * take the same steps and part only on an unsupported language, where one throws and the other
 * goes on in English. Each successful call builds a new AppLocalizations that the caller owns.
 */
#include "l10n/lookup_app_localizations.h"

#include "l10n/translation_files.h"

namespace {

std::string unsupportedMessage(const QString& locale) {
    const QString text =
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"") + locale +
        QStringLiteral("\". This is a bug in Vigilo: only the languages ") +
        supportedLanguages().join(QStringLiteral(", ")) +
        QStringLiteral(" have a catalogue, so please report how this locale was requested.");
    return text.toStdString();
}

} // namespace

UnsupportedLocaleError::UnsupportedLocaleError(const QString& locale)
    : std::runtime_error(unsupportedMessage(locale)) {}

const QStringList& supportedLanguages() {
    return translatedLanguages();
}

QString languageCodeOf(const QString& locale) {
    qsizetype end = 0;
    // Stops at the first separator of whichever kind. A name without one is taken whole, and an
    // empty name or a leading separator gives an empty code.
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
    if (!supportedLanguages().contains(language)) {
        // The exception carries the locale as it was passed, not the shortened code, so the
        // message shows what was really requested.
        throw UnsupportedLocaleError(locale);
    }
    return std::make_unique<AppLocalizations>(language, translatorFor(language));
}

std::unique_ptr<AppLocalizations> lookupAppLocalizationsOrEnglish(const QString& locale) {
    const QString language = languageCodeOf(locale);
    if (!supportedLanguages().contains(language)) {
        const QString english = QStringLiteral("en");
        return std::make_unique<AppLocalizations>(english, translatorFor(english));
    }
    return std::make_unique<AppLocalizations>(language, translatorFor(language));
}
