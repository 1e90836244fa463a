#pragma once

#include "l10n/app_localizations.h"
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

// Language of the user interface: the user's choice (AppSettings.localeCode) when set, else
// the first of the system's preferred languages (the rest of the list is never looked at).
// Region and script of the system language are ignored. Returns "de", "en", "es" or "pl";
// English when nothing matches. A stored choice other than the four codes (a hand-edited
// store) also gives English.
QString resolveUiLanguage(const QString& localeCode, const QStringList& preferred);

// The primary locale of a system locale: the first of its preferred interface languages (on
// Linux LANGUAGE comes before LC_ALL, LC_MESSAGES and LANG), else its name; empty for the C
// locale. The interface, the tray and the background round all follow this one, so they never
// disagree about the language.
QString primaryLocaleName(const QLocale& system);

// primaryLocaleName of this machine's locale.
QString systemPrimaryLocaleName();

// This machine's preferred interface languages, most preferred first ("de-AT", ...). Read
// afresh on every call, so a change of the system language is seen without a restart.
QStringList systemPreferredLanguages();

// resolveUiLanguage with this machine's preferred languages.
QString resolveUiLanguageForSystem(const QString& localeCode);

// Language of the catalogue for callers outside the user interface (background round,
// keep-alive texts, tray labels): the user's choice when set, else the language of the
// system's primary locale (for example "de_AT" or "de-AT"). Agrees with resolveUiLanguage.
QString catalogueLanguage(const QString& localeCode, const QString& systemLocaleName);

// The catalogue of catalogueLanguage with this machine's primary locale (systemPrimaryLocaleName),
// the same one the user interface follows.
std::unique_ptr<AppLocalizations> catalogueOutsideUi(const QString& localeCode);
