#include "storage/tolerant_loader.h"

#include "models/json_error.h"
#include "models/json_list.h"

namespace {

// Keeps the unreadable text of key under a backup key, unless the last backup holds it already.
void keepBackup(Storage& storage, const char* key, qint64 nowMs, const JsonReadError& error,
                LoadReport& report) {
    KeyValueStore& store = storage.store();
    const QString name = QString::fromLatin1(key);
    const QString text = store.getString(name).value_or(QString());
    const QString indexKey = unreadableBackupIndexKey(name);
    const auto lastBackup = store.getString(indexKey);
    QString backupKey;
    if (lastBackup && store.getString(*lastBackup) == text) {
        backupKey = *lastBackup;
    } else {
        backupKey = name + QStringLiteral(".unreadable-") + QString::number(nowMs);
        store.setString(backupKey, text);
        store.setString(indexKey, backupKey);
    }
    report.problems.append(QStringLiteral("%1; the stored text is kept under \"%2\"")
                               .arg(QString::fromUtf8(error.what()), backupKey));
}

// The elements of a stored list that read as records; the rest are skipped.
template <typename T> QList<T> readableRecords(Storage& storage, const char* key) {
    QList<T> list;
    QList<Json> items;
    try {
        items = decodeJsonList(storage.store().getString(QString::fromLatin1(key)));
    } catch (const JsonReadError&) {
        return list;
    }
    for (const Json& item : items) {
        try {
            list.append(T::fromJson(item));
        } catch (const JsonReadError&) {
        }
    }
    return list;
}

template <typename T, typename Load, typename Salvage>
T tolerant(Storage& storage, const char* key, qint64 nowMs, LoadReport& report, Load load,
           Salvage salvage) {
    try {
        return load();
    } catch (const JsonReadError& error) {
        keepBackup(storage, key, nowMs, error, report);
        return salvage();
    }
}

} // namespace

QString unreadableBackupIndexKey(const QString& key) {
    return key + QStringLiteral(".unreadable-last");
}

QList<ServiceConfig> loadServicesTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<QList<ServiceConfig>>(
        storage, StorageKeys::services, nowMs, report, [&] { return storage.loadServices(); },
        [&] { return readableRecords<ServiceConfig>(storage, StorageKeys::services); });
}

AppSettings loadSettingsTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<AppSettings>(
        storage, StorageKeys::settings, nowMs, report, [&] { return storage.loadSettings(); },
        [] { return AppSettings(); });
}

QList<Incident> loadIncidentsTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<QList<Incident>>(
        storage, StorageKeys::incidents, nowMs, report, [&] { return storage.loadIncidents(); },
        [&] { return readableRecords<Incident>(storage, StorageKeys::incidents); });
}

QList<LogEntry> loadLogsTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<QList<LogEntry>>(
        storage, StorageKeys::logs, nowMs, report, [&] { return storage.loadLogs(); },
        [&] { return readableRecords<LogEntry>(storage, StorageKeys::logs); });
}

QHash<QString, ServiceRuntime> loadStatusesTolerant(Storage& storage, qint64 nowMs,
                                                    LoadReport& report) {
    const auto salvage = [&] {
        QHash<QString, ServiceRuntime> map;
        try {
            const Json value = parseJsonText(
                storage.store().getString(QString::fromLatin1(StorageKeys::statuses)).value());
            for (const auto& [id, runtime] : value.items()) {
                try {
                    map.insert(QString::fromStdString(id), ServiceRuntime::fromJson(runtime));
                } catch (const JsonReadError&) {
                }
            }
        } catch (const JsonReadError&) {
        }
        return map;
    };
    return tolerant<QHash<QString, ServiceRuntime>>(
        storage, StorageKeys::statuses, nowMs, report, [&] { return storage.loadStatuses(); },
        salvage);
}

InternetRuntime loadInternetRuntimeTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<InternetRuntime>(
        storage, StorageKeys::internetRuntime, nowMs, report,
        [&] { return storage.loadInternetRuntime(); }, [] { return InternetRuntime(); });
}
