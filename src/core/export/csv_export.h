#pragma once

#include "export/export_result.h"
#include "export/file_save_dialog.h"
#include "l10n/app_localizations.h"
#include "models/incident.h"
#include "models/log_entry.h"
#include <QList>
#include <QString>
#include <memory>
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

    // Prefixes the byte order mark, encodes as UTF-8 and hands the bytes to the file-save
    // dialog. Never throws: every failure, and a missing dialog, ends as failed.
    static QCoro::Task<ExportResult> save(QString csv, QString suggestedName);

    // The platform's dialog; installed by the desktop program, replaced by tests.
    static void setFileSaveDialog(std::shared_ptr<FileSaveDialog> dialog);

    // Quoting rule of one field, exposed for tests.
    static QString _escape(const QString& field);

private:
    static QString _row(const QStringList& fields);
    static QString _stamp(qint64 ms);
    static QString _displayPath(const QUrl& location);
};
