#pragma once

#include <QString>

// CLDR plural categories.
enum class PluralCategory { zero, one, two, few, many, other };

// Plural category of a whole number under the CLDR cardinal rules of a language ("de", "en",
// "es", "pl"; any other language uses the one/other rule of English). Exactly 1 is always
// "one". Negative numbers are classified by their absolute value, as CLDR does.
PluralCategory pluralCategory(const QString& localeName, qint64 count);
