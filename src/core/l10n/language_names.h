#pragma once

#include <QString>

// Name of a supported language in that language ("Deutsch", "English", "Español", "Polski"),
// taken from its translation file and shown the same whatever the interface language; empty
// for any other code.
QString languageDisplayName(const QString& code);
