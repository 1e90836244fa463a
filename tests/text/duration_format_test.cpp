/*
 * Pins down how durations become compact text. A table pairs microsecond inputs with their
 * strings, later checks hold the seconds and milliseconds entry points to the same output, and the
 * last test goes to the ends of the 64-bit range. Fractions of a second are dropped toward zero,
 * and units that are zero are left out except for the seconds.
 */
#include "util/duration_format.h"

#include "qstring_printer.h"
#include <gtest/gtest.h>
#include <limits>

using namespace std::chrono;

namespace {

struct DurationCase {
    microseconds duration;
    const char* text;
};

void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.duration.count() << "us";
}

class FormatDurationTable : public ::testing::TestWithParam<DurationCase> {};

TEST_P(FormatDurationTable, RendersCompactForm) {
    EXPECT_EQ(formatDuration(GetParam().duration), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatDurationTable,
    ::testing::Values(DurationCase{0s, "0s"}, DurationCase{59'900ms, "59s"},
                      DurationCase{60s, "1m 0s"}, DurationCase{3'600s, "1h 0s"},
                      DurationCase{3'661s, "1h 1m 1s"}, DurationCase{86'400s, "1d 0s"},
                      DurationCase{90'061s, "1d 1h 1m 1s"}, DurationCase{93'784s, "1d 2h 3m 4s"},
                      DurationCase{999'999us, "0s"}, DurationCase{86'400s * 400, "400d 0s"},
                      // A clock set back: the magnitude with a minus sign, never "-0s".
                      DurationCase{-90s, "-1m 30s"}, DurationCase{-3'661s, "-1h 1m 1s"},
                      DurationCase{-500ms, "0s"}));

TEST(FormatDuration, SecondsAndMillisecondsAgreeWithMicroseconds) {
    for (const qint64 s : {0LL, 1LL, 59LL, 3'661LL, 93'784LL, -90LL}) {
        EXPECT_EQ(formatDurationSeconds(s), formatDuration(seconds(s)));
        // The extra 999 ms point away from zero, so this matches only if the conversion truncates
        // toward zero: -90 s becomes -90,999 ms and must still read as -90 s.
        EXPECT_EQ(formatDurationMs(s * 1000 + (s < 0 ? -999 : 999)), formatDuration(seconds(s)));
    }
}

TEST(FormatDuration, ExtremeStoredValuesDoNotOverflow) {
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    EXPECT_EQ(formatDurationSeconds(max), QStringLiteral("106751991167300d 15h 30m 7s"));
    // The magnitude of min is one more than max and does not fit in a qint64, hence 8s where max
    // ends in 7s.
    EXPECT_EQ(formatDurationSeconds(min), QStringLiteral("-106751991167300d 15h 30m 8s"));
    EXPECT_TRUE(formatDurationMs(min).startsWith(u'-'));
    EXPECT_TRUE(formatDuration(microseconds(min)).startsWith(u'-'));
}

} // namespace
