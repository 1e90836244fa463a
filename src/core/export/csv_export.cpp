/*
 * Builds the CSV texts of the incidents and of the event log, and saves such a text through a
 * dialog the caller provides. Both table builders write a header and then one record per entry in
 * the given order. They go through row, which escapes each field, so raw values can be passed in
 * as they are. Saving is a separate coroutine: it takes the finished text, adds the byte order
 * mark and turns each way the dialog can end into an ExportResult.
 */
#include "export/csv_export.h"

#include "util/duration_format.h"
#include "util/log_entry_text.h"
#include <QDateTime>
#include <limits>

namespace {

QString yesNo(bool value, const AppLocalizations& l10n) {
    return value ? l10n.csvYes() : l10n.csvNo();
}

// end − start without overflow for any stored pair of values.
qint64 saturatedDifference(qint64 end, qint64 start) {
    qint64 result = 0;
    if (__builtin_sub_overflow(end, start, &result)) {
        // Overflow needs operands of opposite sign, so comparing them tells the side: an end at
        // the qint64 minimum with a start of 1 gives the minimum, not a wrapped positive number.
        return end < start ? std::numeric_limits<qint64>::min()
                           : std::numeric_limits<qint64>::max();
    }
    return result;
}

// A name of spaces alone counts as missing; a real name keeps its own surrounding spaces.
QString serviceField(const QString& serviceName, const QString& target) {
    return serviceName.trimmed().isEmpty() ? target : serviceName;
}

} // namespace

// The semicolon separates the fields, so it needs quoting while a comma does not. The field a;"b"
// comes out as "a;""b""".
QString CsvExport::escape(const QString& field) {
    static const QString specials = QStringLiteral(";\"\n\r");
    bool needsQuotes = false;
    for (const QChar c : field) {
        if (specials.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes) {
        return field;
    }
    // Inner quotes are doubled before the outer pair goes on; the other way round the outer pair
    // would be doubled too.
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvExport::row(const QStringList& fields) {
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            row += u';';
        }
        row += escape(fields.at(i));
    }
    return row + QStringLiteral("\r\n");
}

QString CsvExport::stamp(qint64 ms) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    // A time that cannot be converted is written as raw milliseconds, so the value is not lost.
    if (!local.isValid()) {
        return QString::number(ms);
    }
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString CsvExport::displayPath(const QUrl& location) {
    if (location.isLocalFile()) {
        const QString path = location.toLocalFile();
        if (!path.isEmpty()) {
            return path;
        }
    }
    return location.toString();
}

QString CsvExport::incidentsCsv(const QList<Incident>& incidents, const AppLocalizations& l10n) {
    return incidentsCsv(incidents, l10n, QDateTime::currentMSecsSinceEpoch());
}

QString CsvExport::incidentsCsv(const QList<Incident>& incidents, const AppLocalizations& l10n,
                                qint64 nowMs) {
    QString csv = row({l10n.csvKind(), l10n.csvService(), l10n.csvAddress(), l10n.csvStart(),
                       l10n.csvEnd(), l10n.csvDurationSeconds(), l10n.csvDuration(),
                       l10n.csvOngoing(), l10n.csvAcknowledged(), l10n.csvArchived()});
    for (const Incident& incident : incidents) {
        const bool internet = incident.kind == IncidentKind::internet;
        // An open incident leaves its end column empty yet still gets a duration, measured up to
        // nowMs. The division below drops the fraction, so 1999 ms is written as 1.
        const qint64 durationMs =
            saturatedDifference(incident.endMs.value_or(nowMs), incident.startMs);
        // The fields must keep the order of the header above; nothing else ties a value to its
        // column.
        csv += row({
            QString::fromLatin1(enumName(incident.kind)),
            internet ? l10n.csvNoInternet() : serviceField(incident.serviceName, incident.target),
            internet ? QString() : incident.target,
            stamp(incident.startMs),
            incident.endMs ? stamp(*incident.endMs) : QString(),
            QString::number(durationMs / 1000),
            formatDurationMs(durationMs),
            yesNo(incident.isOpen(), l10n),
            yesNo(incident.acknowledged, l10n),
            yesNo(incident.archived, l10n),
        });
    }
    return csv;
}

QString CsvExport::logsCsv(const QList<LogEntry>& entries, const AppLocalizations& l10n) {
    QString csv = row({l10n.csvDateTime(), l10n.csvType(), l10n.csvService(), l10n.csvAddress(),
                       l10n.csvDurationSeconds(), l10n.csvDescription()});
    for (const LogEntry& entry : entries) {
        // A duration of 0 gives an empty field instead of a 0.
        csv += row({
            stamp(entry.timestampMs),
            QString::fromLatin1(enumName(entry.type)),
            serviceField(entry.serviceName, entry.target),
            entry.target,
            entry.durationSeconds == 0 ? QString() : QString::number(entry.durationSeconds),
            logEntryText(entry, l10n),
        });
    }
    return csv;
}

QString CsvExport::fileName(const QString& kind) {
    return fileName(kind, QDateTime::currentMSecsSinceEpoch());
}

QString CsvExport::fileName(const QString& kind, qint64 nowMs) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::LocalTime);
    return QStringLiteral("Vigilo-") + kind + u'-' +
           local.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".csv");
}

// The texts are taken by value because the coroutine can suspend in the dialog, when a caller's
// temporaries may already be gone.
QCoro::Task<ExportResult> CsvExport::save(QString csv, QString suggestedName,
                                          FileSaveDialog* dialog) {
    try {
        // Unpaired surrogates (from a name that was not valid UTF-8) become "?" rather than
        // failing the whole export.
        const QByteArray bytes = (QChar(0xFEFF) + csv).toUtf8();
        if (!dialog) {
            co_return ExportResult::failed();
        }
        const std::optional<QUrl> location =
            co_await dialog->saveFile(suggestedName, QStringLiteral("text/csv"), bytes);
        if (!location) {
            co_return ExportResult::cancelled();
        }
        co_return ExportResult::saved(displayPath(*location));
    } catch (...) {
        co_return ExportResult::failed();
    }
}
