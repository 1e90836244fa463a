/*
 * Picks the maker's country, treating an empty entry like a missing one.
 */
#include "update/maker_details.h"

QString MakerDetails::country(const QString& language) const {
    const QString own = countryByLanguage.value(language);
    return own.isEmpty() ? countryByLanguage.value(QStringLiteral("en")) : own;
}
