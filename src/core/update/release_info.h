#pragma once

#include "update/app_version.h"
#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

class UpdateWebsite;

// The version manifest of the website: the newest version, its download page and its date.
struct ReleaseInfo {
    AppVersion version;
    QUrl downloadPage;
    std::optional<QDate> publishedAt;

    // Reads {"version": …, "download": …, "page": …, "published_at": "YYYY-MM-DD"}; other keys
    // are ignored. The download page is "download" when the website trusts it, else "page",
    // else the website's default page. Throws UpdateFormatError.
    static ReleaseInfo fromJson(const QString& text, const UpdateWebsite& website);
};
