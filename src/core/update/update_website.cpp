/*
 * Builds the website's https addresses from a host and checks addresses against that host. The
 * constructor trims and lower-cases the host, so later comparisons can be plain text matches.
 */
#include "update/update_website.h"

#include "update/deployment.h"
#include <QUrlQuery>

UpdateWebsite::UpdateWebsite(QString host) : host_(std::move(host).trimmed().toLower()) {}

UpdateWebsite UpdateWebsite::ofThisBuild() {
    return UpdateWebsite(Deployment::ofThisBuild().websiteHost);
}

QUrl UpdateWebsite::onWebsite(const char* path) const {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host_);
    url.setPath(QString::fromLatin1(path));
    return url;
}

QUrl UpdateWebsite::manifestUrl() const {
    return onWebsite(kManifestPath);
}

QUrl UpdateWebsite::defaultDownloadPage() const {
    return onWebsite(kDefaultDownloadPath);
}

std::optional<QUrl> UpdateWebsite::trustedUri(const QString& value) const {
    // With an empty host_ the suffix test below would shrink to "ends with a dot".
    if (host_.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    // port() is -1 when the address names no port, so even an explicit ":443" is refused.
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || !url.userInfo().isEmpty() ||
        url.port() != -1) {
        return std::nullopt;
    }
    const QString host = url.host().toLower();
    if (host != host_ && !host.endsWith(QLatin1Char('.') + host_)) {
        return std::nullopt;
    }
    return url;
}

QUrl UpdateWebsite::localizedPage(const QUrl& url, const QString& language) {
    static const QStringList withParameter = {QStringLiteral("en"), QStringLiteral("de"),
                                              QStringLiteral("es")};
    QUrlQuery query(url);
    if (!withParameter.contains(language) || query.hasQueryItem(QStringLiteral("lang"))) {
        return url;
    }
    // Existing parameters are kept: "?a=1" becomes "?a=1&lang=de".
    query.addQueryItem(QStringLiteral("lang"), language);
    QUrl localized = url;
    localized.setQuery(query);
    return localized;
}
