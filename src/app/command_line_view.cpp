/*
 * Prints the stored state as an aligned table, as JSON lines or as CSV. Both print functions pass
 * a lambda to withStoredState, which has readStoredState load everything into one StoredState and
 * runs the lambda only if that succeeded. The lambdas work on this snapshot alone and don't go
 * back to the storage. Results go to out and the failure message to err, so a script reading the
 * output doesn't find an error among the data.
 */
#include "command_line_view.h"

#include "engine/service_order.h"
#include "export/csv_export.h"
#include "l10n/locale_resolution.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/tolerant_loader.h"
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

// What the views show, read once.
struct StoredState {
    QList<ServiceConfig> services;
    AppSettings settings;
    QHash<QString, ServiceRuntime> runtimes;
    QList<Incident> incidents;
    QList<LogEntry> logs;
};

// Reads the store without writing to it; an unreadable record is left out (the window sets it
// aside when it next starts). Throws StoreError when the file cannot be read at all.
StoredState readStoredState(const QString& storePath) {
    StoredState state;
    // Without a file the state stays default constructed and the exit status is 0: the table then
    // consists of its header, and the JSON form prints nothing.
    if (!QFile::exists(storePath))
        return state;
    Storage storage(
        std::make_shared<SqliteKeyValueStore>(storePath, SqliteKeyValueStore::Mode::readOnly));
    LoadReport report;
    // Set before the first loader runs, because they all receive this same report.
    report.readOnly = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    state.settings = loadSettingsTolerant(storage, now, report);
    state.services = loadServicesTolerant(storage, now, report);
    state.runtimes = loadStatusesTolerant(storage, now, report);
    state.incidents = loadIncidentsTolerant(storage, now, report);
    state.logs = loadLogsTolerant(storage, now, report);
    return state;
}

// Print is called with a const StoredState&. It runs outside the try block, so the message about
// reading the store is given for a failed read only.
template <typename Print>
int withStoredState(const QString& storePath, std::FILE* err, Print print) {
    // Optional so that the state can be filled inside the try block and used after it.
    std::optional<StoredState> state;
    try {
        state = readStoredState(storePath);
    } catch (const std::exception& e) {
        std::fprintf(err, "vigilo: cannot read the store: %s\n", e.what());
        return 1;
    }
    print(*state);
    return 0;
}

// The length is counted in UTF-8 bytes, not characters: "é" is one character but two bytes.
void write(std::FILE* out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
}

// The milliseconds count from the epoch and are shown in local time; a service without a check
// gets "-".
QString lastCheckText(const std::optional<qint64>& ms) {
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
              : QStringLiteral("-");
}

// Tests for the presence of a value, not for its size, so a latency of 0 prints as "0 ms".
QString latencyText(const std::optional<int>& ms) {
    return ms ? QStringLiteral("%1 ms").arg(*ms) : QStringLiteral("-");
}

// Columns padded to their widest cell, two spaces apart; the last one is not padded.
QString alignedTable(const QList<QStringList>& rows) {
    // The first pass finds the widths, the second pads. With the cells "NAME" and "gateway" the
    // column is 7 wide: "NAME" gets 3 spaces of padding, then the 2 between columns, so the next
    // column starts after 9 characters.
    QList<qsizetype> widths;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Cells are visited from the left, so appending one entry is enough to make widths[i]
            // exist, also when a later row is longer.
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i]) : row[i];
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

} // namespace

// The JSON form writes each service as it comes, while the table has to collect its rows first
// because a later cell can widen a column.
int printServiceList(const QString& storePath, bool json, std::FILE* out, std::FILE* err) {
    return withStoredState(storePath, err, [&](const StoredState& state) {
        const QList<ServiceConfig> ordered =
            orderedServices(state.services, state.incidents, state.settings);
        QList<QStringList> rows;
        if (!json)
            rows.append({QStringLiteral("NAME"), QStringLiteral("TARGET"), QStringLiteral("STATUS"),
                         QStringLiteral("LATENCY"), QStringLiteral("LAST CHECK")});
        for (const ServiceConfig& service : ordered) {
            // A service without a stored runtime gets a default constructed one and is still
            // listed.
            const ServiceRuntime runtime = state.runtimes.value(service.id);
            const QString status = QString::fromLatin1(enumName(runtime.status));
            if (!json) {
                rows.append({service.displayName(), service.target(), status,
                             latencyText(runtime.latencyMs), lastCheckText(runtime.lastCheckMs)});
                continue;
            }
            QJsonObject line{{QStringLiteral("id"), service.id},
                             {QStringLiteral("name"), service.displayName()},
                             {QStringLiteral("host"), service.host},
                             {QStringLiteral("port"), service.port},
                             {QStringLiteral("enabled"), service.enabled},
                             {QStringLiteral("status"), status}};
            // A missing latency is written as null and not left out, so each line has the same
            // keys; lastCheckMs does likewise.
            line.insert(QStringLiteral("latencyMs"),
                        runtime.latencyMs ? QJsonValue(*runtime.latencyMs) : QJsonValue());
            line.insert(QStringLiteral("lastCheckMs"),
                        runtime.lastCheckMs ? QJsonValue(*runtime.lastCheckMs) : QJsonValue());
            // Compact output contains no line breaks, and JSON escapes those inside strings, so
            // one object stays on one line.
            write(out, QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) +
                           QLatin1Char('\n'));
        }
        if (!json)
            write(out, alignedTable(rows));
    });
}

// A kind other than "incidents" gives the log; parseArguments lets only the two names through.
int printCsvExport(const QString& storePath, const QString& kind, std::FILE* out, std::FILE* err) {
    return withStoredState(storePath, err, [&](const StoredState& state) {
        const auto texts = catalogueOutsideUi(state.settings.localeCode);
        // Newest first, as the pages export them (the stored order is oldest first).
        if (kind == QLatin1String("incidents")) {
            // The state is const, so the reversed order is built as a copy: stored 1, 2, 3 becomes
            // 3, 2, 1.
            QList<Incident> newestFirst(state.incidents.crbegin(), state.incidents.crend());
            write(out, CsvExport::incidentsCsv(newestFirst, *texts));
        } else {
            QList<LogEntry> newestFirst(state.logs.crbegin(), state.logs.crend());
            write(out, CsvExport::logsCsv(newestFirst, *texts));
        }
    });
}
