#pragma once

#include "update/https_text_fetcher.h"
#include "update/update_check_result.h"
#include "update/update_website.h"
#include <QString>
#include <QUrl>
#include <functional>
#include <qcoro/qcorotask.h>

// The update check that the user starts by hand: reads the website's version manifest and
// compares it with the installed version. Nothing is downloaded or installed.
class UpdateService {
public:
    using Fetch = std::function<QCoro::Task<QString>(QUrl, HttpsTextFetcher::Headers)>;

    struct Parts {
        Fetch fetch;
        // Opens a URL in the web browser; false when that failed.
        std::function<bool(const QUrl&)> openInBrowser;
        // The installed version as the platform reports it; may throw.
        std::function<QString()> installedVersion;
        // Operating system in the user agent: "linux", "macos".
        QString platformName;
        UpdateWebsite website;
    };

    explicit UpdateService(Parts parts);

    // Throws UpdateCheckException.
    QCoro::Task<UpdateCheckResult> check() const;
    // Never throws: false when the browser could not be opened.
    bool openDownloadPage(const QUrl& url) const;
    const UpdateWebsite& website() const { return parts_.website; }

    // "Vigilo/1.4.2 (linux; direct)".
    static QString userAgent(const QString& installedVersion, const QString& platformName);

private:
    Parts parts_;
};
