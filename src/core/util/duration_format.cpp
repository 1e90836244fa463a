/*
 * Formats durations of three units through one path: each entry point splits off the sign, reduces
 * the magnitude to whole seconds and lets formatWholeSeconds build the text.
 */
#include "util/duration_format.h"

#include <QStringList>

namespace {

quint64 magnitude(qint64 value) {
    // Unsigned negation, so that the most negative value does not overflow.
    return value < 0 ? quint64(0) - quint64(value) : quint64(value);
}

QString formatWholeSeconds(bool negative, quint64 total) {
    // Each unit is the total in that unit minus what the larger units hold. For 93784: 1 day, 26 -
    // 24 = 2 hours, 1563 - 1560 = 3 minutes and 93784 - 93780 = 4 seconds.
    const quint64 days = total / 86'400;
    const quint64 hours = total / 3'600 - days * 24;
    const quint64 minutes = total / 60 - (total / 3'600) * 60;
    const quint64 seconds = total - (total / 60) * 60;

    QStringList parts;
    if (days > 0) {
        parts << QString::number(days) + u'd';
    }
    if (hours > 0) {
        parts << QString::number(hours) + u'h';
    }
    if (minutes > 0) {
        parts << QString::number(minutes) + u'm';
    }
    parts << QString::number(seconds) + u's';
    // Less than a second in magnitude reads "0s", never "-0s".
    const bool sign = negative && total > 0;
    return (sign ? QStringLiteral("-") : QString()) + parts.join(u' ');
}

} // namespace

QString formatDuration(std::chrono::microseconds duration) {
    const qint64 count = duration.count();
    // Dividing the magnitude drops fractions towards zero, so -1500000 gives "-1s".
    return formatWholeSeconds(count < 0, magnitude(count) / 1'000'000);
}

QString formatDurationSeconds(qint64 seconds) {
    return formatWholeSeconds(seconds < 0, magnitude(seconds));
}

QString formatDurationMs(qint64 ms) {
    return formatWholeSeconds(ms < 0, magnitude(ms) / 1'000);
}
