/*
 * Checks the version type in the order it is used: text is parsed into three numbers and an
 * optional pre-release part, written back, and compared. Text that breaks the syntax gives nullopt
 * instead of a partial version. Build metadata after a plus sign is accepted but lost in parsing,
 * so it affects neither the text form nor order, equality or hash.
 */
#include "update/app_version.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

// An expected nullopt means the text must be refused.
struct ParseCase {
    const char* text;
    std::optional<AppVersion> expected;
};

AppVersion v(qint64 major, qint64 minor, qint64 patch, const char* pre = "") {
    return {major, minor, patch, QString::fromLatin1(pre)};
}

} // namespace

TEST(AppVersion, ParsesTheVersionSyntax) {
    // Missing numbers become 0, so "v2.1" is 2.1.0, and surrounding blanks are ignored. A number
    // may reach 999999999, while 1000000000 is refused. The pre-release part begins at the first
    // hyphen, so later ones belong to it, as in "rc-1.x-y".
    const ParseCase cases[] = {
        {"1.4.2", v(1, 4, 2)},
        {"v2.1", v(2, 1, 0)},
        {"  3  ", v(3, 0, 0)},
        {"2.0.0-beta.11", v(2, 0, 0, "beta.11")},
        {"2.0.0-rc-1.x-y", v(2, 0, 0, "rc-1.x-y")},
        {"2.0.0+7", v(2, 0, 0)},
        {"2.0.0-alpha+build.5", v(2, 0, 0, "alpha")},
        {"999999999.0.1", v(999999999, 0, 1)},
        {"1000000000.0.0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"V1.2.3", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.3-", std::nullopt},
        {"1.2.3-beta..1", std::nullopt},
        {"1.2.3+", std::nullopt},
        {"1.2.3-be_ta", std::nullopt},
        {"version 1", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(AppVersion::tryParse(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(AppVersion, TextFormFillsMissingNumbers) {
    EXPECT_EQ(AppVersion::tryParse(QStringLiteral("v2.1"))->toString(), QStringLiteral("2.1.0"));
    EXPECT_EQ(AppVersion::tryParse(QStringLiteral("2.0.0-rc.1+9"))->toString(),
              QStringLiteral("2.0.0-rc.1"));
}

TEST(AppVersion, OrdersAsTheVersionRulesSay) {
    // Each version orders strictly after the one before it.
    const char* const ascending[] = {
        "1.2.0",      "1.10.0",       "2.0.0-1",       "2.0.0-2",
        "2.0.0-10",   "2.0.0-alpha",  "2.0.0-alpha.1", "2.0.0-alpha.beta",
        "2.0.0-beta", "2.0.0-beta.2", "2.0.0-beta.11", "2.0.0-rc.1",
        "2.0.0",      "2.0.1",        "2.1.0",
    };
    // Dereferences without a check, so the table may hold valid versions only.
    const auto parse = [](const char* text) { return *AppVersion::tryParse(text); };
    for (size_t i = 0; i < std::size(ascending); ++i) {
        // Compares all pairs in both directions, 15 by 15, not just neighbours, so an order that
        // is inconsistent across a distance or when swapped is caught too.
        for (size_t j = 0; j < std::size(ascending); ++j) {
            const int order = parse(ascending[i]).compareTo(parse(ascending[j]));
            const int expected = i < j ? -1 : i > j ? 1 : 0;
            // Reduces the result to its sign, since compareTo() is held to the sign and not to a
            // particular size.
            EXPECT_EQ(order < 0   ? -1
                      : order > 0 ? 1
                                  : 0,
                      expected)
                << ascending[i] << " vs " << ascending[j];
        }
    }
}

TEST(AppVersion, BuildMetadataDoesNotCountForEqualityOrHash) {
    const AppVersion plain = *AppVersion::tryParse(QStringLiteral("2.0.0"));
    const AppVersion built = *AppVersion::tryParse(QStringLiteral("2.0.0+7"));
    EXPECT_EQ(plain, built);
    EXPECT_EQ(plain.compareTo(built), 0);
    // QSet relies on this: equal values with different hashes could both end up in the set.
    EXPECT_EQ(qHash(plain), qHash(built));
    const QSet<AppVersion> set = {plain, built, *AppVersion::tryParse(QStringLiteral("2.0.0-rc"))};
    // Three versions go in, but 2.0.0 and 2.0.0+7 are one element, which leaves 2.0.0 and
    // 2.0.0-rc.
    EXPECT_EQ(set.size(), 2);
}
