#include "storage/tolerant_loader.h"

#include "models/json_error.h"
#include "models/json_list.h"
#include "models/json_split.h"

namespace {

// Keeps the unreadable bytes of key under a backup key, unless the last backup holds them.
void keepBackup(Storage& storage, const char* key, qint64 nowMs, const JsonReadError& error,
                LoadReport& report) {
    KeyValueStore& store = storage.store();
    const QString name = QString::fromLatin1(key);
    if (report.readOnly) {
        report.problems.append(QString::fromUtf8(error.what()));
        return;
    }
    const QByteArray text = store.getUtf8(name).value_or(QByteArray());
    const QString indexKey = unreadableBackupIndexKey(name);
    const auto lastBackup = store.getString(indexKey);
    QString backupKey;
    if (lastBackup && store.getUtf8(*lastBackup) == text) {
        backupKey = *lastBackup;
    } else {
        backupKey = name + QStringLiteral(".unreadable-") + QString::number(nowMs);
        store.setUtf8(backupKey, text);
        store.setString(indexKey, backupKey);
    }
    report.problems.append(QStringLiteral("%1; the stored text is kept under \"%2\"")
                               .arg(QString::fromUtf8(error.what()), backupKey));
}

QByteArray storedText(Storage& storage, const char* key) {
    return storage.store().getUtf8(QString::fromLatin1(key)).value_or(QByteArray());
}

template <typename T, typename Load, typename Salvage, typename WriteBack>
T tolerant(Storage& storage, const char* key, qint64 nowMs, LoadReport& report, Load load,
           Salvage salvage, WriteBack writeBack) {
    try {
        return load();
    } catch (const JsonReadError& error) {
        keepBackup(storage, key, nowMs, error, report);
        T value = salvage();
        // The salvaged value replaces the broken text: every later load, the background
        // round's included, reads it without stopping.
        if (!report.readOnly)
            writeBack(value);
        return value;
    }
}

// The records of a row table; a row that does not read is moved to a backup key alone.
template <typename T, typename Take>
void loadRows(Storage& storage, RecordTable table, const char* name, qint64 nowMs,
              LoadReport& report, Take take) {
    KeyValueStore& store = storage.store();
    const QList<StoredRow> rows = store.rows(table);
    QList<StoredRow> unreadable;
    for (const StoredRow& row : rows) {
        try {
            take(row, T::fromJson(parseJsonUtf8(row.json)));
        } catch (const JsonReadError& error) {
            unreadable.append(row);
            const QString what = QStringLiteral("%1 row %2").arg(QLatin1String(name)).arg(row.seq);
            report.unreadable.append(what);
            if (report.readOnly) {
                report.problems.append(QStringLiteral("%1 cannot be read: %2")
                                           .arg(what, QString::fromUtf8(error.what())));
                continue;
            }
            const QString backupKey = QStringLiteral("%1.unreadable-%2-%3")
                                          .arg(QLatin1String(name))
                                          .arg(nowMs)
                                          .arg(row.seq);
            report.problems.append(
                QStringLiteral("%1 cannot be read: %2; its text is kept under \"%3\"")
                    .arg(what, QString::fromUtf8(error.what()), backupKey));
        }
    }
    if (unreadable.isEmpty() || report.readOnly)
        return;
    StoreTransaction transaction(store);
    for (const StoredRow& row : std::as_const(unreadable)) {
        store.setUtf8(
            QStringLiteral("%1.unreadable-%2-%3").arg(QLatin1String(name)).arg(nowMs).arg(row.seq),
            row.json);
        store.removeRowAt(table, row.seq);
    }
    transaction.commit();
}

// The settings that can be read, field by field: each member's text is read on its own, so one
// that cannot be read (even as JSON) takes its default and leaves the others.
AppSettings salvageSettings(const QByteArray& text, LoadReport& report) {
    const auto members = splitJsonObject(text);
    if (!members) {
        report.unreadable.append(QStringLiteral("settings"));
        return AppSettings();
    }
    Json readable = Json::object();
    std::optional<Json> servers;
    for (const JsonMemberText& member : *members) {
        std::string name;
        try {
            name = parseJsonUtf8(member.name).get<std::string>();
        } catch (const std::exception&) {
            report.unreadable.append(QStringLiteral("settings.") + QString::fromUtf8(member.name));
            continue;
        }
        const QString field = QStringLiteral("settings.") + QString::fromStdString(name);
        if (name == "reliableServers") {
            const auto elements = splitJsonArray(member.value);
            if (!elements) {
                report.unreadable.append(field);
                continue;
            }
            servers = Json::array();
            for (qsizetype i = 0; i < elements->size(); ++i) {
                try {
                    Json server = parseJsonUtf8(elements->at(i));
                    ReliableServer::fromJson(server);
                    servers->push_back(std::move(server));
                } catch (const JsonReadError&) {
                    report.unreadable.append(QStringLiteral("%1[%2]").arg(field).arg(i));
                }
            }
            continue;
        }
        try {
            Json one = Json::object();
            one[name] = parseJsonUtf8(member.value);
            AppSettings::fromJson(one);
            readable[name] = std::move(one[name]);
        } catch (const JsonReadError&) {
            report.unreadable.append(field);
        }
    }
    if (servers)
        readable["reliableServers"] = std::move(*servers);
    return AppSettings::fromJson(readable);
}

QList<ServiceConfig> salvageServices(const QByteArray& text, LoadReport& report) {
    QList<ServiceConfig> list;
    const auto elements = splitJsonArray(text);
    if (!elements) {
        report.unreadable.append(QStringLiteral("services"));
        return list;
    }
    for (qsizetype i = 0; i < elements->size(); ++i) {
        try {
            list.append(ServiceConfig::fromJson(parseJsonUtf8(elements->at(i))));
        } catch (const JsonReadError&) {
            report.unreadable.append(QStringLiteral("services[%1]").arg(i));
        }
    }
    return list;
}

} // namespace

QString unreadableBackupIndexKey(const QString& key) {
    return key + QStringLiteral(".unreadable-last");
}

QList<ServiceConfig> loadServicesTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<QList<ServiceConfig>>(
        storage, StorageKeys::services, nowMs, report, [&] { return storage.loadServices(); },
        [&] { return salvageServices(storedText(storage, StorageKeys::services), report); },
        [&](const QList<ServiceConfig>& list) { storage.saveServices(list); });
}

AppSettings loadSettingsTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<AppSettings>(
        storage, StorageKeys::settings, nowMs, report, [&] { return storage.loadSettings(); },
        [&] { return salvageSettings(storedText(storage, StorageKeys::settings), report); },
        [&](const AppSettings& settings) { storage.saveSettings(settings); });
}

QList<Incident> loadIncidentsTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    QList<Incident> list;
    loadRows<Incident>(storage, RecordTable::incidents, StorageKeys::incidents, nowMs, report,
                       [&](const StoredRow&, Incident&& incident) { list.append(incident); });
    return list;
}

QList<LogEntry> loadLogsTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    QList<LogEntry> list;
    loadRows<LogEntry>(storage, RecordTable::logs, StorageKeys::logs, nowMs, report,
                       [&](const StoredRow&, LogEntry&& entry) { list.append(entry); });
    return list;
}

QHash<QString, ServiceRuntime> loadStatusesTolerant(Storage& storage, qint64 nowMs,
                                                    LoadReport& report) {
    QHash<QString, ServiceRuntime> map;
    loadRows<ServiceRuntime>(
        storage, RecordTable::runtimes, StorageKeys::statuses, nowMs, report,
        [&](const StoredRow& row, ServiceRuntime&& runtime) { map.insert(row.key, runtime); });
    return map;
}

InternetRuntime loadInternetRuntimeTolerant(Storage& storage, qint64 nowMs, LoadReport& report) {
    return tolerant<InternetRuntime>(
        storage, StorageKeys::internetRuntime, nowMs, report,
        [&] { return storage.loadInternetRuntime(); }, [] { return InternetRuntime(); },
        [&](const InternetRuntime& runtime) { storage.saveInternetRuntime(runtime); });
}
