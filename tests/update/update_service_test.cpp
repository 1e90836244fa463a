/*
 * Checks the update decision: the service reads the installed version, fetches the manifest,
 * compares the two and reports a result or an UpdateCheckException. Most tests replace the fetch
 * with a small coroutine that returns a text or throws, so they need no network; one runs the real
 * fetcher against the loopback HTTPS server. The helpers build a service around such a fetch and
 * wait for its check to end, leaving value or error in the outcome for the test to inspect.
 */
#include "clock/virtual_clock.h"
#include "https_test_server.h"
#include "task_outcome.h"
#include "update/update_check_exception.h"
#include "update/update_format_error.h"
#include "update/update_service.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QString kHost = QStringLiteral("vigilo.example");

// Takes the text by value so that the coroutine keeps its own copy, whatever happens to the
// caller's string.
QCoro::Task<QString> answerWith(QString text) {
    co_return text;
}

template <typename E> QCoro::Task<QString> failWith(E error) {
    throw error;
    // Never reached, but its co_return makes this function a coroutine. Without it the error would
    // be thrown straight at the caller instead of being stored in the task and rethrown when that
    // is awaited.
    co_return QString();
}

// Fills in what stays the same between tests: an opener that reports success, the linux platform
// and the website's host. The installed version is a callback because the service asks for it, and
// asking may fail, as a later test shows.
UpdateService serviceWith(QString installed, UpdateService::Fetch fetch) {
    return UpdateService({std::move(fetch), [](const QUrl&) { return true; },
                          [installed] { return installed; }, QStringLiteral("linux"),
                          UpdateWebsite(kHost)});
}

std::shared_ptr<TaskOutcome<UpdateCheckResult>> check(const UpdateService& service) {
    auto outcome = startOutcome(service.check());
    // Waits before returning, so a temporary service passed as the argument lives until its check
    // has ended.
    EXPECT_TRUE(finishes(outcome));
    return outcome;
}

} // namespace

TEST(UpdateService, UserAgentNamesVersionAndPlatform) {
    EXPECT_EQ(UpdateService::userAgent(QStringLiteral("1.4.2"), QStringLiteral("macos")),
              QStringLiteral("Vigilo/1.4.2 (macos; direct)"));
}

TEST(UpdateService, OffersAnUpdateOnlyForANewerVersion) {
    // Numbers compare as numbers, so " 1.4 " against "v1.10" is 4 against 10 and offers an update.
    // Build metadata makes nothing newer (1.4.2+9), and a release follows its own pre-releases.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.4.2", "1.4.3", true},        {"1.4.2", "1.4.2", false},
        {"1.4.2", "1.4.1", false},       {"1.4.2", "1.4.2+9", false},
        {"1.5.0-beta.2", "1.5.0", true}, {"1.5.0", "1.5.0-rc.1", false},
        {" 1.4 ", "v1.10", true},
    };
    for (const auto& [installed, manifest, available] : cases) {
        // Filled by the fetch through references, and read only after check() has waited for the
        // task.
        QUrl asked;
        HttpsTextFetcher::Headers sent;
        const UpdateService service =
            serviceWith(QString::fromLatin1(installed),
                        [&asked, &sent, manifest](QUrl url, HttpsTextFetcher::Headers headers) {
                            asked = url;
                            sent = headers;
                            return answerWith(QStringLiteral(R"({"version":"%1"})").arg(manifest));
                        });
        const auto outcome = check(service);
        ASSERT_TRUE(outcome->value) << installed << " " << manifest;
        EXPECT_EQ(outcome->value->updateAvailable(), available) << installed << " " << manifest;
        EXPECT_EQ(asked, QUrl(QStringLiteral("https://vigilo.example/vigilo/version.json")));
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[0].first, QByteArray("user-agent"));
        // The header carries the installed text trimmed but not normalized: " 1.4 " is sent as
        // Vigilo/1.4, not as Vigilo/1.4.0.
        EXPECT_EQ(sent[0].second, QStringLiteral("Vigilo/%1 (linux; direct)")
                                      .arg(QString::fromLatin1(installed).trimmed())
                                      .toUtf8());
        EXPECT_EQ(sent[1], (QPair<QByteArray, QByteArray>("accept", "application/json")));
    }
}

TEST(UpdateService, EveryFailureBecomesOneTypedError) {
    struct Case {
        const char* name;
        QString installed;
        UpdateService::Fetch fetch;
        UpdateCheckFailure kind;
        QString message;
    };
    // Capturing the bare pointer is enough because the arguments are string literals, which live
    // as long as the program.
    const auto answering = [](const char* text) {
        return
            [text](QUrl, HttpsTextFetcher::Headers) { return answerWith(QString::fromUtf8(text)); };
    };
    // The first row pairs a valid manifest with the installed version "dev", so the failure can
    // only come from the installed side, and its message is the text that did not parse.
    const Case cases[] = {
        {"unparsable installed version", QStringLiteral("dev"), answering(R"({"version":"1"})"),
         UpdateCheckFailure::unknownInstalledVersion, QStringLiteral("dev")},
        {"fetch error passes", QStringLiteral("1.0.0"),
         [](QUrl, HttpsTextFetcher::Headers) {
             // An error that already has the right type keeps its kind and message.
             return failWith(
                 UpdateCheckException(UpdateCheckFailure::badResponse, QStringLiteral("HTTP 503")));
         },
         UpdateCheckFailure::badResponse, QStringLiteral("HTTP 503")},
        {"format error", QStringLiteral("1.0.0"),
         [](QUrl, HttpsTextFetcher::Headers) {
             // The message is kept, but the error type changes: callers see an
             // UpdateCheckException of kind badResponse.
             return failWith(UpdateFormatError(QStringLiteral("bad bytes")));
         },
         UpdateCheckFailure::badResponse, QStringLiteral("bad bytes")},
        {"other failure", QStringLiteral("1.0.0"),
         [](QUrl, HttpsTextFetcher::Headers) {
             // A plain runtime_error is taken as a network failure, with its what() text as the
             // message.
             return failWith(std::runtime_error("socket gone"));
         },
         UpdateCheckFailure::network, QStringLiteral("socket gone")},
        {"not an object", QStringLiteral("1.0.0"), answering("[]"), UpdateCheckFailure::badResponse,
         QStringLiteral("The update manifest is not a JSON object.")},
        {"bad version", QStringLiteral("1.0.0"), answering(R"({"version":"soon"})"),
         UpdateCheckFailure::badResponse,
         QStringLiteral("The update manifest has no valid version.")},
    };
    for (const Case& c : cases) {
        const auto outcome = check(serviceWith(c.installed, c.fetch));
        const auto error = outcome->errorAs<UpdateCheckException>();
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->kind(), c.kind) << c.name;
        EXPECT_EQ(error->message(), c.message) << c.name;
    }
    // Kept out of the table because only the kind is compared here; the table also fixes the
    // message.
    const auto invalidJson = check(serviceWith(QStringLiteral("1.0.0"), answering("{")));
    EXPECT_EQ(invalidJson->errorAs<UpdateCheckException>()->kind(),
              UpdateCheckFailure::badResponse);
}

TEST(UpdateService, AMissingInstalledVersionIsUnknown) {
    // The version callback throws instead of returning text. The check must turn this into
    // unknownInstalledVersion and carry the exception's text along, here "no bundle".
    const UpdateService service(
        {[](QUrl, HttpsTextFetcher::Headers) { return answerWith(QString()); }, nullptr,
         []() -> QString { throw std::runtime_error("no bundle"); }, QStringLiteral("linux"),
         UpdateWebsite(kHost)});
    const auto error = check(service)->errorAs<UpdateCheckException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), UpdateCheckFailure::unknownInstalledVersion);
    EXPECT_EQ(error->toString(),
              QStringLiteral("UpdateCheckException(unknownInstalledVersion: no bundle)"));
    // This service was built with a null opener, so opening a page reports false instead of
    // calling an empty function.
    EXPECT_FALSE(service.openDownloadPage(QUrl(QStringLiteral("https://vigilo.example/"))));
}

TEST(UpdateService, ChecksAgainstAManifestServedOverHttps) {
    HttpsTestServer server("trusted");
    server.handler = [](const QByteArray&, QSslSocket& socket) {
        socket.write(HttpsTestServer::answer(
            200, R"({"version":"1.5.0","download":"https://www.vigilo.example/get",)"
                 R"("published_at":"2024-01-31"})"));
    };
    // The virtual clock is never advanced, so the fetcher's time limit cannot run out however slow
    // the machine is.
    auto fetcher = std::make_shared<HttpsTextFetcher>(std::make_shared<VirtualClock>());
    fetcher->addTrustedCertificates({HttpsTestServer::certificate("trusted")});
    // The website's host stands for the loopback server.
    const UpdateService service = serviceWith(
        QStringLiteral("1.4.2"), [fetcher, &server](QUrl url, HttpsTextFetcher::Headers headers) {
            EXPECT_EQ(url.host(), kHost);
            // Replaces host and port but keeps the path the service asked for. The lambda shares
            // ownership of the fetcher, so it lasts as long as the service that calls it.
            return fetcher->get(server.url(url.path()), headers);
        });
    const auto outcome = check(service);
    ASSERT_TRUE(outcome->value);
    EXPECT_TRUE(outcome->value->updateAvailable());
    // The download page is on a subdomain of the website's host and is taken over as given.
    EXPECT_EQ(outcome->value->release.downloadPage.toString(),
              QStringLiteral("https://www.vigilo.example/get"));
    EXPECT_EQ(outcome->value->release.publishedAt, QDate(2024, 1, 31));
}

TEST(UpdateCheckException, TextFormNamesKindAndMessage) {
    EXPECT_EQ(
        UpdateCheckException(UpdateCheckFailure::network, QStringLiteral("timed out")).toString(),
        QStringLiteral("UpdateCheckException(network: timed out)"));
    // With an empty message the colon is dropped as well, leaving just the kind in the brackets.
    EXPECT_EQ(UpdateCheckException(UpdateCheckFailure::badResponse, QString()).toString(),
              QStringLiteral("UpdateCheckException(badResponse)"));
}
