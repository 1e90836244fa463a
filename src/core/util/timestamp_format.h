#pragma once

#include <QDate>
#include <QString>

// A point in time (ms since the Unix epoch) in the machine's local time zone, as the numeric
// date and the 24-hour time with seconds of the interface language:
//   en 1/31/2024 09:05:03   de 31.1.2024 09:05:03   es 31/1/2024 9:05:03   pl 31.01.2024 09:05:03
// Region and script of localeName are ignored; other languages use the English form.
QString formatTimestamp(qint64 ms, const QString& localeName);

// A calendar date in the long form of the interface language (its QLocale long date without the
// weekday), month named in full:
//   en January 31, 2024   de 31. Januar 2024   es 31 de enero de 2024   pl 31 stycznia 2024
// Region and script of localeName are ignored; a language without translations uses English.
QString formatLongDate(const QDate& date, const QString& localeName);
