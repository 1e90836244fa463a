#include "storage/storage.h"

#include "models/json_error.h"
#include "models/json_list.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

std::optional<QString> read(KeyValueStore& store, const char* key) {
    return store.getString(QString::fromLatin1(key));
}

void write(KeyValueStore& store, const char* key, const QString& value) {
    store.setString(QString::fromLatin1(key), value);
}

// Runs a load and names the key in any read error, so a report says which value is broken.
template <typename F> auto naming(const char* key, F&& load) -> decltype(load()) {
    try {
        return load();
    } catch (const JsonReadError& e) {
        throw JsonReadError(std::string("stored \"") + key + "\" cannot be read: " + e.what());
    }
}

template <typename T> QList<T> loadList(KeyValueStore& store, const char* key) {
    return naming(key, [&] {
        QList<T> list;
        const QList<Json> items = decodeJsonList(read(store, key));
        list.reserve(items.size());
        for (const Json& item : items)
            list.append(T::fromJson(item));
        return list;
    });
}

template <typename T> QList<T> loadRows(KeyValueStore& store, RecordTable table, const char* name) {
    return naming(name, [&] {
        const QList<StoredRow> rows = store.rows(table);
        QList<T> list;
        list.reserve(rows.size());
        for (const StoredRow& row : rows)
            list.append(T::fromJson(parseJsonUtf8(row.json)));
        return list;
    });
}

template <typename T>
void replaceRows(KeyValueStore& store, RecordTable table, const QList<T>& list, qsizetype limit,
                 const std::function<QString(const T&)>& keyOf) {
    StoreTransaction transaction(store);
    store.clearRows(table);
    for (qsizetype i = std::max<qsizetype>(0, list.size() - limit); i < list.size(); ++i)
        store.putRow(table, keyOf(list[i]), jsonUtf8(list[i].toJson()));
    transaction.commit();
}

} // namespace

Storage::Storage(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}

QList<ServiceConfig> Storage::loadServices() {
    return loadList<ServiceConfig>(*store_, StorageKeys::services);
}

void Storage::saveServices(const QList<ServiceConfig>& list) {
    write(*store_, StorageKeys::services, encodeJsonList(list));
}

AppSettings Storage::loadSettings() {
    const auto text = read(*store_, StorageKeys::settings);
    if (!text || text->isEmpty())
        return AppSettings();
    return naming(StorageKeys::settings, [&] {
        const Json value = parseJsonText(*text);
        if (!value.is_object())
            throw JsonReadError("expected a JSON object");
        return AppSettings::fromJson(value);
    });
}

void Storage::saveSettings(const AppSettings& settings) {
    write(*store_, StorageKeys::settings, jsonText(settings.toJson()));
}

QList<Incident> Storage::loadIncidents() {
    return loadRows<Incident>(*store_, RecordTable::incidents, StorageKeys::incidents);
}

void Storage::saveIncidents(const QList<Incident>& list) {
    replaceRows<Incident>(*store_, RecordTable::incidents, list, kMaxIncidents,
                          [](const Incident& incident) { return incident.id; });
}

void Storage::saveIncident(const Incident& incident) {
    StoreTransaction transaction(*store_);
    store_->putRow(RecordTable::incidents, incident.id, jsonUtf8(incident.toJson()));
    store_->keepNewestRows(RecordTable::incidents, kMaxIncidents);
    transaction.commit();
}

void Storage::removeIncident(const QString& id) {
    store_->removeRows(RecordTable::incidents, id);
}

QList<LogEntry> Storage::loadLogs() {
    return loadRows<LogEntry>(*store_, RecordTable::logs, StorageKeys::logs);
}

void Storage::saveLogs(const QList<LogEntry>& list) {
    replaceRows<LogEntry>(*store_, RecordTable::logs, list, kMaxLogs,
                          [](const LogEntry&) { return QString(); });
}

void Storage::appendLog(const LogEntry& entry) {
    StoreTransaction transaction(*store_);
    store_->putRow(RecordTable::logs, QString(), jsonUtf8(entry.toJson()));
    store_->keepNewestRows(RecordTable::logs, kMaxLogs);
    transaction.commit();
}

void Storage::clearLogs() {
    store_->clearRows(RecordTable::logs);
}

QHash<QString, ServiceRuntime> Storage::loadStatuses() {
    return naming(StorageKeys::statuses, [&] {
        QHash<QString, ServiceRuntime> map;
        const QList<StoredRow> rows = store_->rows(RecordTable::runtimes);
        map.reserve(rows.size());
        for (const StoredRow& row : rows)
            map.insert(row.key, ServiceRuntime::fromJson(parseJsonUtf8(row.json)));
        return map;
    });
}

void Storage::saveStatuses(const QHash<QString, ServiceRuntime>& map) {
    QList<std::pair<QString, const ServiceRuntime*>> all;
    all.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        all.append({it.key(), &it.value()});
    StoreTransaction transaction(*store_);
    store_->clearRows(RecordTable::runtimes);
    saveRuntimes(all);
    transaction.commit();
}

void Storage::saveRuntime(const QString& serviceId, const ServiceRuntime& runtime) {
    store_->putRow(RecordTable::runtimes, serviceId, runtime.toJsonUtf8());
}

void Storage::saveRuntimes(const QList<std::pair<QString, const ServiceRuntime*>>& runtimes) {
    QList<std::pair<QString, QByteArray>> rows;
    rows.reserve(runtimes.size());
    for (const auto& [serviceId, runtime] : runtimes)
        rows.append({serviceId, runtime->toJsonUtf8()});
    store_->putRows(RecordTable::runtimes, rows);
}

void Storage::removeRuntime(const QString& serviceId) {
    store_->removeRows(RecordTable::runtimes, serviceId);
}

InternetRuntime Storage::loadInternetRuntime() {
    const auto text = read(*store_, StorageKeys::internetRuntime);
    if (!text || text->isEmpty())
        return InternetRuntime();
    return naming(StorageKeys::internetRuntime, [&] {
        const Json value = parseJsonText(*text);
        if (!value.is_object())
            return InternetRuntime();
        return InternetRuntime::fromJson(value);
    });
}

void Storage::saveInternetRuntime(const InternetRuntime& runtime) {
    write(*store_, StorageKeys::internetRuntime, jsonText(runtime.toJson()));
}

std::optional<qint64> Storage::loadBackgroundRoundStart() {
    const auto text = read(*store_, StorageKeys::backgroundRoundStart);
    if (!text || text->isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 ms = text->toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return ms;
}

void Storage::saveBackgroundRoundStart(std::optional<qint64> ms) {
    write(*store_, StorageKeys::backgroundRoundStart, ms ? QString::number(*ms) : QString());
}

bool Storage::backgroundRoundRunning(qint64 nowMs) {
    const auto marker = loadBackgroundRoundStart();
    if (!marker)
        return false;
    // A marker in the future counts as no round.
    if (nowMs < *marker)
        return false;
    // Unsigned difference: cannot overflow for any pair of stored values.
    const quint64 elapsed = static_cast<quint64>(nowMs) - static_cast<quint64>(*marker);
    return elapsed < static_cast<quint64>(kBackgroundRoundWindowMs);
}

void Storage::reload() {
    store_->reload();
}
