/*
 * Parses version texts, orders versions and writes them back as text. tryParse fills three numbers
 * and a pre-release text. compareTo weighs the numbers first and turns to the pre-release when
 * they tie, passing its dot-separated identifiers in pairs to compareIdentifiers.
 */
#include "update/app_version.h"

#include <QHashFunctions>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Narrowing a 64-bit difference to int could change its sign, so it is reduced to -1, 0 or 1.
int sign(qint64 difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

bool allDigits(const QString& identifier) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(identifier).hasMatch();
}

int compareIdentifiers(const QString& a, const QString& b) {
    const bool aNumeric = allDigits(a);
    const bool bNumeric = allDigits(b);
    if (aNumeric && bNumeric) {
        // "beta.2" comes before "beta.10" because 2 - 10 is negative; as text, "10" would come
        // first.
        return sign(a.toLongLong() - b.toLongLong());
    }
    if (aNumeric != bNumeric) {
        return aNumeric ? -1 : 1;
    }
    return sign(a.compare(b, Qt::CaseSensitive));
}

} // namespace

std::optional<AppVersion> AppVersion::tryParse(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^v?(\\d{1,9})(?:\\.(\\d{1,9}))?(?:\\.(\\d{1,9}))?"
        "(?:-([0-9A-Za-z-]+(?:\\.[0-9A-Za-z-]+)*))?(?:\\+[0-9A-Za-z-]+(?:\\.[0-9A-Za-z-]+)*)?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    AppVersion version;
    // An unmatched group is captured as an empty text, which toLongLong turns into 0, so "v2"
    // gives 2.0.0.
    version.major = match.captured(1).toLongLong();
    version.minor = match.captured(2).toLongLong();
    version.patch = match.captured(3).toLongLong();
    version.preRelease = match.captured(4);
    return version;
}

int AppVersion::compareTo(const AppVersion& other) const {
    for (const auto& [mine, theirs] : {std::pair{major, other.major}, std::pair{minor, other.minor},
                                       std::pair{patch, other.patch}}) {
        if (mine != theirs) {
            // Parsed numbers have at most nine digits, so their difference cannot overflow.
            return sign(mine - theirs);
        }
    }
    if (preRelease == other.preRelease) {
        return 0;
    }
    // The texts differ here, so at most one is empty.
    if (preRelease.isEmpty()) {
        return 1;
    }
    if (other.preRelease.isEmpty()) {
        return -1;
    }
    const QStringList mineParts = preRelease.split(QLatin1Char('.'));
    const QStringList theirParts = other.preRelease.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < qMin(mineParts.size(), theirParts.size()); ++i) {
        if (const int order = compareIdentifiers(mineParts[i], theirParts[i])) {
            return order;
        }
    }
    // The shared identifiers are equal, so length decides: "beta" against "beta.2" gives 1 - 2,
    // hence -1.
    return sign(mineParts.size() - theirParts.size());
}

QString AppVersion::toString() const {
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!preRelease.isEmpty()) {
        text += QLatin1Char('-') + preRelease;
    }
    return text;
}

size_t qHash(const AppVersion& version, size_t seed) {
    // Hashes the same four fields that the defaulted == compares, so equal versions get equal
    // hashes for one seed.
    return qHashMulti(seed, version.major, version.minor, version.patch, version.preRelease);
}
