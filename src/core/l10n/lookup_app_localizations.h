#pragma once

#include "l10n/app_localizations.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

// Raised by lookupAppLocalizations for a language without a catalogue.
class UnsupportedLocaleError : public std::runtime_error {
public:
    explicit UnsupportedLocaleError(const QString& locale);
};

// The supported languages, in resolution order: those with a built-in translation file,
// sorted by code (de, en, es, pl).
const QStringList& supportedLanguages();

// Language code of a locale name: the part before any "-", "_", "." or "@", in lower case
// ("de-AT", "de_AT.UTF-8" → "de").
QString languageCodeOf(const QString& locale);

// True exactly when the locale's language code is one of the supported languages.
bool isSupportedLocale(const QString& locale);

// A new catalogue for the locale's language; region and script are ignored.
// Throws UnsupportedLocaleError for any other language.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& locale);

// As lookupAppLocalizations, but English for an unsupported language. For callers outside the
// user interface, which never report the failure.
std::unique_ptr<AppLocalizations> lookupAppLocalizationsOrEnglish(const QString& locale);
