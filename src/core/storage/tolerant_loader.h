#pragma once

#include "storage/storage.h"
#include <QStringList>

// Loading at start-up that never stops the program on unreadable stored data.
//
// Each function loads one key through Storage. When the stored text cannot be read, the text is
// first copied under the backup key "<key>.unreadable-<nowMs>" (once per distinct text: the name
// of the last backup is kept under "<key>.unreadable-last"), a line naming the key and the backup
// is added to the report, and then:
//   - lists and the statuses map give the records that can still be read (none when the text is
//     not JSON at all);
//   - settings give AppSettings() with all defaults, the Internet runtime a fresh one.
// Nothing else is written; the broken key itself is left for the next save to replace.
// Store errors (StoreError) are not caught.

struct LoadReport {
    QStringList problems;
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
