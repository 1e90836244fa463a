/*
 * Sorts a whole number into its plural category; the language name is matched exactly, so only a
 * bare "pl" or "es" gets its own rules.
 */
#include "l10n/plural_rules.h"

PluralCategory pluralCategory(const QString& localeName, qint64 count) {
    const qint64 n = count < 0 ? -count : count;
    if (n == 1) {
        return PluralCategory::one;
    }
    if (localeName == QLatin1String("pl")) {
        const qint64 mod10 = n % 10;
        const qint64 mod100 = n % 100;
        // The last digit decides, except in the teens: 22 and 104 are few, 12 and 113 are many.
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) {
            return PluralCategory::few;
        }
        // Whole numbers never reach "other" in Polish; that form is for fractions.
        return PluralCategory::many;
    }
    if (localeName == QLatin1String("es")) {
        // 2000000 is many and 2000001 is other; 0 also divides evenly, so it is ruled out first.
        if (n != 0 && n % 1000000 == 0) {
            return PluralCategory::many;
        }
        return PluralCategory::other;
    }
    return PluralCategory::other;
}
