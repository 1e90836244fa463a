#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

// The translation files built into the program (resources/translations/vigilo_<code>.ts,
// compiled to :/i18n/vigilo_<code>.qm). A language exists exactly when its file is built in.

// Language codes of the built-in translation files, sorted ("de", "en", "es", "pl").
const QStringList& translatedLanguages();

// The loaded translation file of a language, shared by every catalogue of that language and
// loaded once; null when the language has no built-in file.
std::shared_ptr<const QTranslator> translatorFor(const QString& language);
