#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A version of the program: major.minor.patch with an optional pre-release ("2.0.0-beta.2").
// Build metadata ("+7") is dropped when parsing, so 2.0.0+7 equals 2.0.0.
struct AppVersion {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;
    // The part after "-"; empty for a release.
    QString preRelease;

    // Accepts an optional "v", one to three numbers of at most nine digits, a pre-release and
    // build metadata; surrounding blanks are ignored. Missing numbers are 0.
    static std::optional<AppVersion> tryParse(const QString& text);
    // Negative, zero or positive. A release orders after its pre-releases; pre-release
    // identifiers compare as numbers when both are digits, digits before letters, else as text,
    // and a longer list after its prefix.
    int compareTo(const AppVersion& other) const;
    // "2.1.0", "2.0.0-rc.1".
    QString toString() const;

    bool operator==(const AppVersion&) const = default;
};

size_t qHash(const AppVersion& version, size_t seed = 0);
