#pragma once

#include <QHash>
#include <QString>

// Who makes this build, as the about-the-author page shows it. Every value is fixed when the
// program is built; an empty value is left out of the page.
struct MakerDetails {
    QString organisation;
    QString author;
    QString email;
    QString phone;
    // The maker's country by interface language ("de", "en", "es", "pl").
    QHash<QString, QString> countryByLanguage;

    // The country in language, else in English, else empty.
    QString country(const QString& language) const;
};
