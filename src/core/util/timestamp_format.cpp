#include "util/timestamp_format.h"

#include "l10n/lookup_app_localizations.h"
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace {

QString pad2(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatTimestamp(qint64 ms, const QString& localeName) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    if (!local.isValid()) {
        // Far outside any calendar the time zone data covers; still show something exact.
        return QString::number(ms);
    }
    const QDate d = local.date();
    const QTime t = local.time();
    const QString year = QString::number(d.year());
    const QString month = QString::number(d.month());
    const QString day = QString::number(d.day());
    const QString minSec = pad2(t.minute()) + u':' + pad2(t.second());
    const QString language = languageCodeOf(localeName);

    if (language == QLatin1String("de")) {
        return day + u'.' + month + u'.' + year + u' ' + pad2(t.hour()) + u':' + minSec;
    }
    if (language == QLatin1String("es")) {
        return day + u'/' + month + u'/' + year + u' ' + QString::number(t.hour()) + u':' + minSec;
    }
    if (language == QLatin1String("pl")) {
        return day + u'.' + pad2(d.month()) + u'.' + year + u' ' + pad2(t.hour()) + u':' + minSec;
    }
    return month + u'/' + day + u'/' + year + u' ' + pad2(t.hour()) + u':' + minSec;
}

QString formatLongDate(const QDate& date, const QString& localeName) {
    if (!date.isValid()) {
        return QString();
    }
    const QString language = languageCodeOf(localeName);
    const QString day = QString::number(date.day());
    const QString year = QString::number(date.year());
    // QLocale's month names are the format (genitive where the language has one) forms.
    if (language == QLatin1String("de")) {
        return day + QStringLiteral(". ") +
               QLocale(QLocale::German).monthName(date.month(), QLocale::LongFormat) + u' ' + year;
    }
    if (language == QLatin1String("es")) {
        return day + QStringLiteral(" de ") +
               QLocale(QLocale::Spanish).monthName(date.month(), QLocale::LongFormat) +
               QStringLiteral(" de ") + year;
    }
    if (language == QLatin1String("pl")) {
        return day + u' ' + QLocale(QLocale::Polish).monthName(date.month(), QLocale::LongFormat) +
               u' ' + year;
    }
    return QLocale(QLocale::English).monthName(date.month(), QLocale::LongFormat) + u' ' + day +
           QStringLiteral(", ") + year;
}
