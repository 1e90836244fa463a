#include "l10n/language_names.h"

QString languageDisplayName(const QString& code) {
    if (code == QLatin1String("de")) {
        return QStringLiteral("Deutsch");
    }
    if (code == QLatin1String("en")) {
        return QStringLiteral("English");
    }
    if (code == QLatin1String("es")) {
        return QStringLiteral("Español");
    }
    if (code == QLatin1String("pl")) {
        return QStringLiteral("Polski");
    }
    return QString();
}
