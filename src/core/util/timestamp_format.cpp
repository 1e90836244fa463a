#include "util/timestamp_format.h"

#include "l10n/lookup_app_localizations.h"
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

QString pad2(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// Written out rather than taken from QLocale: its short dates are not the numeric year-month-day
// forms (M/d/yy, dd.MM.yy, d/M/yy, d.MM.yyyy) and its time formats lack seconds or add the zone
// (and English's is 12-hour).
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
    // A language without a translation file reads like English, as the rest of its texts do.
    const QLocale locale(supportedLanguages().contains(language) ? language : QStringLiteral("en"));
    // The locale's long date without the weekday. The year goes in as plain digits: the
    // pattern's "yyyy" would pad years before 1000.
    static const QRegularExpression weekday(QStringLiteral("dddd[,\\s]*|[,\\s]*dddd"));
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("yyyy"), u'\'' + QString::number(date.year()) + u'\'');
    return locale.toString(date, pattern);
}
