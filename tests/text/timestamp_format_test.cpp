/*
 * Checks how formatTimestamp and formatLongDate write dates in each language. formatTimestamp
 * renders an instant in the machine's local zone, so each test that calls it first pins that zone
 * with a TzGuard and would otherwise depend on the computer it runs on. formatLongDate takes a
 * plain QDate and needs no zone.
 */
#include "util/timestamp_format.h"

#include "qstring_printer.h"
#include "tz_guard.h"
#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// zone serves twice: to compute the instant and as the local zone while it is formatted.
struct StampCase {
    const char* zone;
    const char* locale;
    const char* text;
};

void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.zone << " " << c.locale;
}

// 31 January 2024, 09:05:03 in the zone under test.
qint64 januaryMorning(const char* zone) {
    // The instant differs by zone while the wall clock stays the same. In January 09:05:03 is
    // 08:05:03 UTC for Warsaw and 03:35:03 UTC for Kolkata, and each must read 09:05:03 again once
    // its own zone is local.
    return QDateTime(QDate(2024, 1, 31), QTime(9, 5, 3), QTimeZone(zone)).toMSecsSinceEpoch();
}

class FormatTimestampTable : public ::testing::TestWithParam<StampCase> {};

TEST_P(FormatTimestampTable, UsesLocalZoneAndLanguagePattern) {
    const StampCase& c = GetParam();
    // Has to exist before formatTimestamp runs and is undone at the end of the test, so the next
    // row starts from the original zone.
    TzGuard tz(c.zone);
    EXPECT_EQ(formatTimestamp(januaryMorning(c.zone), QString::fromUtf8(c.locale)),
              QString::fromUtf8(c.text));
}

// Padding differs by language: Spanish writes the hour as 9, the others as 09, and Polish alone
// pads the month to 01.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTimestampTable,
    ::testing::Values(StampCase{"Europe/Warsaw", "en", "1/31/2024 09:05:03"},
                      StampCase{"Europe/Warsaw", "de", "31.1.2024 09:05:03"},
                      StampCase{"Europe/Warsaw", "es", "31/1/2024 9:05:03"},
                      StampCase{"Europe/Warsaw", "pl", "31.01.2024 09:05:03"},
                      StampCase{"America/New_York", "en", "1/31/2024 09:05:03"},
                      StampCase{"Asia/Kolkata", "pl", "31.01.2024 09:05:03"},
                      // Region ignored; an unknown language reads like English.
                      StampCase{"UTC", "de-AT", "31.1.2024 09:05:03"},
                      StampCase{"UTC", "fr", "1/31/2024 09:05:03"}));

// Tokyo is nine hours ahead of UTC, so 09:05:03 becomes 18:05:03. The inner blocks end one guard
// before the next one starts.
TEST(FormatTimestamp, SameInstantFollowsTheMachineZone) {
    const qint64 ms = januaryMorning("UTC");
    {
        TzGuard tz("UTC");
        EXPECT_EQ(formatTimestamp(ms, QStringLiteral("de")), QStringLiteral("31.1.2024 09:05:03"));
    }
    {
        TzGuard tz("Asia/Tokyo");
        EXPECT_EQ(formatTimestamp(ms, QStringLiteral("de")), QStringLiteral("31.1.2024 18:05:03"));
    }
}

TEST(FormatTimestamp, MidnightAndLateEvening) {
    TzGuard tz("UTC");
    const qint64 midnight =
        QDateTime(QDate(2024, 12, 5), QTime(0, 0, 0), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(formatTimestamp(midnight, QStringLiteral("es")), QStringLiteral("5/12/2024 0:00:00"));
    EXPECT_EQ(formatTimestamp(midnight, QStringLiteral("en")),
              QStringLiteral("12/5/2024 00:00:00"));
    // One second before midnight falls on the previous day. Its single digit also shows that
    // Polish leaves the day unpadded, which the 31st in the table cannot reveal.
    EXPECT_EQ(formatTimestamp(midnight - 1000, QStringLiteral("pl")),
              QStringLiteral("4.12.2024 23:59:59"));
}

// Only some text is required at both ends of the 64-bit range; its wording is left open.
TEST(FormatTimestamp, ExtremeValuesGiveText) {
    TzGuard tz("UTC");
    EXPECT_FALSE(
        formatTimestamp(std::numeric_limits<qint64>::max(), QStringLiteral("en")).isEmpty());
    EXPECT_FALSE(
        formatTimestamp(std::numeric_limits<qint64>::min(), QStringLiteral("en")).isEmpty());
}

TEST(FormatLongDate, MonthNamesInFourLanguages) {
    const QDate date(2024, 1, 31);
    EXPECT_EQ(formatLongDate(date, QStringLiteral("en")), QStringLiteral("January 31, 2024"));
    EXPECT_EQ(formatLongDate(date, QStringLiteral("de")), QStringLiteral("31. Januar 2024"));
    EXPECT_EQ(formatLongDate(date, QStringLiteral("es")), QStringLiteral("31 de enero de 2024"));
    EXPECT_EQ(formatLongDate(date, QStringLiteral("pl")), QStringLiteral("31 stycznia 2024"));
    EXPECT_EQ(formatLongDate(QDate(2024, 3, 5), QStringLiteral("de")),
              QStringLiteral("5. März 2024"));
}

// Both separators, as in pl-PL and es_MX, are accepted before the region. An invalid date gives an
// empty string rather than a made-up one.
TEST(FormatLongDate, RegionIgnoredYearUnpaddedOtherLanguagesEnglish) {
    EXPECT_EQ(formatLongDate(QDate(2024, 5, 1), QStringLiteral("pl-PL")),
              QStringLiteral("1 maja 2024"));
    EXPECT_EQ(formatLongDate(QDate(2024, 5, 1), QStringLiteral("es_MX")),
              QStringLiteral("1 de mayo de 2024"));
    EXPECT_EQ(formatLongDate(QDate(999, 12, 24), QStringLiteral("de")),
              QStringLiteral("24. Dezember 999"));
    EXPECT_EQ(formatLongDate(QDate(2024, 1, 31), QStringLiteral("fr")),
              QStringLiteral("January 31, 2024"));
    EXPECT_TRUE(formatLongDate(QDate(), QStringLiteral("en")).isEmpty());
}

} // namespace
