/*
 * Turns the manifest text into a ReleaseInfo. A manifest that is not a JSON object or lacks a
 * readable version is refused with UpdateFormatError, while a bad page address or date is
 * tolerated. The helpers report unusable members as nullopt, and the website decides which
 * addresses are accepted.
 */
#include "update/release_info.h"

#include "update/update_format_error.h"
#include "update/update_website.h"
#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace {

// A missing member and one of another type look the same to the caller: "download": 5 counts as no
// download at all.
std::optional<QString> stringMember(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

std::optional<QDate> dateOf(const std::optional<QString>& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    if (!text) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = pattern.match(text->trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // QDate refuses a day the month does not have (2024-02-30).
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

ReleaseInfo ReleaseInfo::fromJson(const QString& text, const UpdateWebsite& website) {
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text.toStdString());
    } catch (const nlohmann::json::exception& error) {
        // Rethrown as the update code's own error type, so callers need not know the JSON library.
        throw UpdateFormatError(QString::fromUtf8(error.what()));
    }
    if (!value.is_object()) {
        throw UpdateFormatError(QStringLiteral("The update manifest is not a JSON object."));
    }
    const std::optional<QString> versionText = stringMember(value, "version");
    const std::optional<AppVersion> version =
        versionText ? AppVersion::tryParse(*versionText) : std::nullopt;
    if (!version) {
        throw UpdateFormatError(QStringLiteral("The update manifest has no valid version."));
    }
    ReleaseInfo info;
    info.version = *version;
    std::optional<QUrl> page;
    // The order of the keys is their priority, and !page keeps the first accepted address. If the
    // website refuses "download" but accepts "page", the latter is used.
    for (const char* key : {"download", "page"}) {
        if (const auto candidate = stringMember(value, key); candidate && !page) {
            page = website.trustedUri(*candidate);
        }
    }
    info.downloadPage = page ? *page : website.defaultDownloadPage();
    // An absent or malformed date leaves publishedAt empty and does not reject the release.
    info.publishedAt = dateOf(stringMember(value, "published_at"));
    return info;
}
