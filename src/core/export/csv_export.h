#pragma once

#include "export/export_result.h"
#include "export/file_save_dialog.h"
#include "l10n/app_localizations.h"
#include "models/incident.h"
#include "models/log_entry.h"
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

// CSV files of the incident history and of the event log: semicolon-separated, CR LF after
// every record, headers in the catalogue's language, timestamps in local time. The texts carry
// no byte order mark; save adds it.
class CsvExport {
public:
    CsvExport() = delete;

    // Rows in the given order; open incidents are measured up to nowMs (default: now).
    static QString incidentsCsv(const QList<Incident>& incidents, const AppLocalizations& l10n);
    static QString incidentsCsv(const QList<Incident>& incidents, const AppLocalizations& l10n,
                                qint64 nowMs);
    static QString logsCsv(const QList<LogEntry>& entries, const AppLocalizations& l10n);

    // "Vigilo-<kind>-yyyyMMdd-HHmmss.csv" in local time; kind is "incidents" or "logs".
    static QString fileName(const QString& kind);
    static QString fileName(const QString& kind, qint64 nowMs);

    // Prefixes the byte order mark, encodes as UTF-8 and hands the bytes to the platform's
    // file-save dialog, which must outlive the save. Never throws: every failure, and a missing
    // dialog (null), ends as failed.
    static QCoro::Task<ExportResult> save(QString csv, QString suggestedName,
                                          FileSaveDialog* dialog);

    // Quoting rule of one field, exposed for tests.
    static QString escape(const QString& field);

private:
    static QString row(const QStringList& fields);
    static QString stamp(qint64 ms);
    static QString displayPath(const QUrl& location);
};
