#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>

// Compact, language-independent duration: "1d 2h 3m 4s". Days, hours and minutes appear only
// when non-zero, seconds always; fractions of a second are dropped. A negative duration (an
// end before its start after the system clock was set back) reads as "-" followed by its
// magnitude, for example "-1m 30s".
QString formatDuration(std::chrono::microseconds duration);

// The same for whole seconds and milliseconds as the records hold them, without the overflow a
// conversion of a huge stored value to microseconds would risk.
QString formatDurationSeconds(qint64 seconds);
QString formatDurationMs(qint64 ms);
