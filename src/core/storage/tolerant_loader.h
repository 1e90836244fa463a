#pragma once

#include "storage/storage.h"
#include <QStringList>

// Loading that never stops the program on unreadable stored data.
//
// A value under a key (services, settings, Internet runtime) that cannot be read is first
// copied, byte for byte, under the backup key "<key>.unreadable-<nowMs>" (once per distinct
// text: the name of the last backup is kept under "<key>.unreadable-last"); then what can be
// read is kept and written back in place of the broken text:
//   - services: every service whose own text reads;
//   - settings: field by field; an unreadable field takes its default, reliableServers keeps
//     every readable entry;
//   - the Internet runtime: a fresh one.
// A runtime, incident or log entry that cannot be read is set aside alone: its text moves from
// its row to the key "<table key>.unreadable-<nowMs>-<row>" and the other records load.
// Each problem adds a line to the report naming the backup key, and what could not be read to
// its list. Store errors (StoreError) are not caught.

struct LoadReport {
    QStringList problems;   // one line per broken key or record, naming where its text is kept
    QStringList unreadable; // what could not be read: "settings.connectTimeoutSeconds",
                            // "services[2]", "incidents row 7", ...
    // Reads only: no backup, no write back, no record set aside (for a read-only store).
    bool readOnly = false;
    bool ok() const { return problems.isEmpty(); }
};

QList<ServiceConfig> loadServicesTolerant(Storage& storage, qint64 nowMs, LoadReport& report);
AppSettings loadSettingsTolerant(Storage& storage, qint64 nowMs, LoadReport& report);
QList<Incident> loadIncidentsTolerant(Storage& storage, qint64 nowMs, LoadReport& report);
QList<LogEntry> loadLogsTolerant(Storage& storage, qint64 nowMs, LoadReport& report);
QHash<QString, ServiceRuntime> loadStatusesTolerant(Storage& storage, qint64 nowMs,
                                                    LoadReport& report);
InternetRuntime loadInternetRuntimeTolerant(Storage& storage, qint64 nowMs, LoadReport& report);

// "<key>.unreadable-last": the key under which the last backup of <key> was kept.
QString unreadableBackupIndexKey(const QString& key);
