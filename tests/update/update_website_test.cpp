/*
 * Checks how an update manifest, given as JSON text, becomes a version, a download page and a
 * publication date, and which web addresses are accepted on the way. The tests run mostly from
 * tables of input and expected result, streaming the input into the failure message so that a
 * broken row can be identified. One constant website object supplies the host against which
 * manifest links are judged, as well as the fallback page. Bad links and dates are tolerated,
 * whereas a bad version or malformed JSON raises an exception.
 */
#include "update/release_info.h"
#include "update/update_format_error.h"
#include "update/update_website.h"
#include <gtest/gtest.h>

namespace {

// Shared by the tests and never modified. The expected URLs below spell out this host, so changing
// it means changing them too.
const UpdateWebsite kWebsite(QStringLiteral("vigilo.example"));

} // namespace

TEST(UpdateWebsite, EndpointsAreHttpsOnTheWebsiteHost) {
    EXPECT_EQ(kWebsite.manifestUrl(),
              QUrl(QStringLiteral("https://vigilo.example/vigilo/version.json")));
    EXPECT_EQ(kWebsite.defaultDownloadPage(),
              QUrl(QStringLiteral("https://vigilo.example/vigilo/install")));
    EXPECT_FALSE(UpdateWebsite(QString()).isConfigured());
    EXPECT_TRUE(kWebsite.isConfigured());
}

TEST(UpdateWebsite, TrustsOnlyPlainHttpsAddressesOnItsHostOrSubdomains) {
    // The accepted rows show that surrounding spaces and host case don't matter. An explicit port
    // is refused even when it is 443, the https default, and so is user info with or without a
    // password. Subdomains must match at a dot: a.b.vigilo.example passes, while
    // evilvigilo.example merely ends in the same letters and fails.
    const std::pair<const char*, bool> cases[] = {
        {"https://vigilo.example/download", true},
        {"  https://VIGILO.example/x?y=1  ", true},
        {"https://www.vigilo.example/x", true},
        {"https://a.b.vigilo.example/", true},
        {"http://vigilo.example/x", false},
        {"https://vigilo.example:443/x", false},
        {"https://user@vigilo.example/x", false},
        {"https://user:pw@vigilo.example/x", false},
        {"https://evilvigilo.example/x", false},
        {"https://vigilo.example.evil.test/x", false},
        {"https://other.test/x", false},
        {"ftp://vigilo.example/x", false},
        {"vigilo.example/x", false},
        {"", false},
    };
    for (const auto& [value, trusted] : cases) {
        EXPECT_EQ(kWebsite.trustedUri(QString::fromLatin1(value)).has_value(), trusted) << value;
    }
    EXPECT_FALSE(UpdateWebsite(QString()).trustedUri(QStringLiteral("https://x.test/")));
}

TEST(UpdateWebsite, LocalizedPageAddsLangExceptForPolishOrAnExistingLang) {
    const QUrl page(QStringLiteral("https://vigilo.example/install?a=1"));
    // An existing query has to survive, so a=1 gains &lang=en, while a bare address gains
    // ?lang=de. Polish adds nothing, and a lang already in the address wins: lang=pl stays even
    // when en is requested.
    const std::tuple<QUrl, const char*, const char*> cases[] = {
        {page, "en", "https://vigilo.example/install?a=1&lang=en"},
        {page, "de", "https://vigilo.example/install?a=1&lang=de"},
        {page, "es", "https://vigilo.example/install?a=1&lang=es"},
        {page, "pl", "https://vigilo.example/install?a=1"},
        {QUrl(QStringLiteral("https://vigilo.example/install?lang=pl")), "en",
         "https://vigilo.example/install?lang=pl"},
        {QUrl(QStringLiteral("https://vigilo.example/install")), "de",
         "https://vigilo.example/install?lang=de"},
    };
    for (const auto& [url, language, expected] : cases) {
        EXPECT_EQ(UpdateWebsite::localizedPage(url, QString::fromLatin1(language)).toString(),
                  QString::fromLatin1(expected))
            << language;
    }
}

TEST(ReleaseInfo, ReadsVersionPageAndDate) {
    // The leading v and the +3 build suffix are dropped from the version while the rc.1
    // pre-release part stays. The date is padded with spaces to show that it is trimmed, and the
    // unknown member x must not cause a failure.
    const ReleaseInfo info = ReleaseInfo::fromJson(
        QStringLiteral(R"({"version":"v1.5.0-rc.1+3","download":"https://dl.vigilo.example/a",)"
                       R"("page":"https://vigilo.example/p","published_at":" 2024-01-31 ","x":1})"),
        kWebsite);
    EXPECT_EQ(info.version.toString(), QStringLiteral("1.5.0-rc.1"));
    EXPECT_EQ(info.downloadPage, QUrl(QStringLiteral("https://dl.vigilo.example/a")));
    EXPECT_EQ(info.publishedAt, QDate(2024, 1, 31));
}

TEST(ReleaseInfo, UntrustedDownloadFallsBackToPageThenToTheDefault) {
    // The order is download, then page, then the website's default. In the third row port 8443
    // rules out the download and the user name rules out the page, leaving /vigilo/install. Values
    // of the wrong JSON type, such as 5 or an array, are skipped like refused links instead of
    // throwing.
    const std::pair<const char*, const char*> cases[] = {
        {R"("download":"https://other.test/a","page":"https://vigilo.example/p")",
         "https://vigilo.example/p"},
        {R"("download":"http://vigilo.example/a","page":"https://vigilo.example/p")",
         "https://vigilo.example/p"},
        {R"("download":"https://vigilo.example:8443/a","page":"https://u@vigilo.example/p")",
         "https://vigilo.example/vigilo/install"},
        {R"("download":5,"page":["https://vigilo.example/p"])",
         "https://vigilo.example/vigilo/install"},
        {R"("page":"https://vigilo.example/p")", "https://vigilo.example/p"},
    };
    for (const auto& [members, expected] : cases) {
        // The version is fixed and valid because fromJson throws without one, and the link rules
        // could then not be observed.
        const QString json =
            QStringLiteral(R"({"version":"1.0.0",%1})").arg(QLatin1String(members));
        EXPECT_EQ(ReleaseInfo::fromJson(json, kWebsite).downloadPage.toString(),
                  QString::fromLatin1(expected))
            << members;
    }
}

TEST(ReleaseInfo, OnlyRealCalendarDatesArePublicationDates) {
    // Each value carries its own JSON quotes, so 20240203 without them arrives as a number.
    // 2024-02-29 exists because 2024 is a leap year, while the same day in 2023 does not. Months
    // and days need two digits, and a trailing time is refused.
    const std::pair<const char*, std::optional<QDate>> cases[] = {
        {R"("2024-02-29")", QDate(2024, 2, 29)},
        {R"("2024-02-30")", std::nullopt},
        {R"("2023-02-29")", std::nullopt},
        {R"("2024-2-3")", std::nullopt},
        {R"("")", std::nullopt},
        {R"(20240203)", std::nullopt},
        {R"("2024-13-01")", std::nullopt},
        {R"("2024-01-31T00:00")", std::nullopt},
    };
    for (const auto& [date, expected] : cases) {
        const QString json =
            QStringLiteral(R"({"version":"1.0.0","published_at":%1})").arg(QLatin1String(date));
        // An unusable date leaves publishedAt empty, and the rest of the manifest still loads.
        EXPECT_EQ(ReleaseInfo::fromJson(json, kWebsite).publishedAt, expected) << date;
    }
}

TEST(ReleaseInfo, RefusesWhatIsNotAManifest) {
    // A null message marks text that does not parse as JSON, truncated or empty. For those rows
    // the wording is left open and need only be non-empty.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1,2])", "The update manifest is not a JSON object."},
        {R"("1.0.0")", "The update manifest is not a JSON object."},
        {R"(null)", "The update manifest is not a JSON object."},
        {R"({})", "The update manifest has no valid version."},
        {R"({"version":1})", "The update manifest has no valid version."},
        {R"({"version":"latest"})", "The update manifest has no valid version."},
        {R"({"version":"1.0.0",)", nullptr},
        {R"()", nullptr},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReleaseInfo::fromJson(QString::fromLatin1(text), kWebsite);
            // Reached only when fromJson returns normally; without it, a wrongly accepted manifest
            // would let the row pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const UpdateFormatError& error) {
            if (message) {
                EXPECT_EQ(error.message, QString::fromLatin1(message)) << text;
            } else {
                EXPECT_FALSE(error.message.isEmpty()) << text;
            }
        }
    }
}
