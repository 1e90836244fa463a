/*
 * Runs the update check and opens the download page. check() reads and parses the installed
 * version, fetches the manifest through the supplied function and hands the answer to ReleaseInfo.
 * Standard exceptions raised on the way are mapped to UpdateCheckException with a kind that tells
 * which stage failed.
 */
#include "update/update_service.h"

#include "update/update_check_exception.h"
#include "update/update_format_error.h"
#include <exception>

UpdateService::UpdateService(Parts parts) : parts_(std::move(parts)) {}

QString UpdateService::userAgent(const QString& installedVersion, const QString& platformName) {
    return QStringLiteral("Vigilo/%1 (%2; direct)").arg(installedVersion, platformName);
}

QCoro::Task<UpdateCheckResult> UpdateService::check() const {
    QString versionText;
    try {
        versionText = parts_.installedVersion();
    } catch (const std::exception& error) {
        throw UpdateCheckException(UpdateCheckFailure::unknownInstalledVersion,
                                   QString::fromUtf8(error.what()));
    }
    // Parsed before the fetch, so an unreadable installed version ends the check without a network
    // request.
    const std::optional<AppVersion> installed = AppVersion::tryParse(versionText);
    if (!installed) {
        throw UpdateCheckException(UpdateCheckFailure::unknownInstalledVersion, versionText);
    }
    const HttpsTextFetcher::Headers headers = {
        {QByteArrayLiteral("user-agent"),
         userAgent(versionText.trimmed(), parts_.platformName).toUtf8()},
        {QByteArrayLiteral("accept"), QByteArrayLiteral("application/json")},
    };
    QString answer;
    try {
        answer = co_await parts_.fetch(parts_.website.manifestUrl(), headers);
    } catch (const UpdateCheckException&) {
        // UpdateCheckException is itself a std::exception; without this handler the last one would
        // catch it and relabel a badResponse as network.
        throw;
    } catch (const UpdateFormatError& error) {
        throw UpdateCheckException(UpdateCheckFailure::badResponse, error.message);
    } catch (const std::exception& error) {
        throw UpdateCheckException(UpdateCheckFailure::network, QString::fromUtf8(error.what()));
    }
    try {
        // The fetched text can still be a bad manifest, which counts as a bad response like
        // undecodable bytes.
        co_return UpdateCheckResult{*installed, ReleaseInfo::fromJson(answer, parts_.website)};
    } catch (const UpdateFormatError& error) {
        throw UpdateCheckException(UpdateCheckFailure::badResponse, error.message);
    }
}

bool UpdateService::openDownloadPage(const QUrl& url) const {
    try {
        // An unset function is tested first and gives false.
        return parts_.openInBrowser && parts_.openInBrowser(url);
    } catch (...) {
        return false;
    }
}
