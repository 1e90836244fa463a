#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The maker's website as the update check sees it: where the version manifest and the default
// download page are, and which addresses a manifest may send the user to. The host is fixed when
// the program is built; without one the program has no update check.
class UpdateWebsite {
public:
    static constexpr const char* kManifestPath = "/vigilo/version.json";
    static constexpr const char* kDefaultDownloadPath = "/vigilo/install";

    explicit UpdateWebsite(QString host);
    // The website of this build (the VIGILO_WEBSITE_HOST build option).
    static UpdateWebsite ofThisBuild();

    QString host() const { return host_; }
    bool isConfigured() const { return !host_.isEmpty(); }
    QUrl manifestUrl() const;
    QUrl defaultDownloadPage() const;
    // value, trimmed, when it is an https address without user information or explicit port on
    // the website's host or one of its subdomains; otherwise nothing.
    std::optional<QUrl> trustedUri(const QString& value) const;
    // url with lang=<language> added for "en", "de" and "es" unless it already carries a lang
    // parameter; Polish is the website's default, so url stays as it is.
    static QUrl localizedPage(const QUrl& url, const QString& language);

private:
    QUrl onWebsite(const char* path) const;

    QString host_;
};
