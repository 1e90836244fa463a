#include "storage/storage.h"

#include "models/json_error.h"
#include "models/json_list.h"

#include <QStringList>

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

template <typename T> QString encodeTail(const QList<T>& list, qsizetype limit) {
    if (list.size() <= limit)
        return encodeJsonList(list);
    return encodeJsonList(list.mid(list.size() - limit));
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
    return loadList<Incident>(*store_, StorageKeys::incidents);
}

void Storage::saveIncidents(const QList<Incident>& list) {
    write(*store_, StorageKeys::incidents, encodeTail(list, kMaxIncidents));
}

QList<LogEntry> Storage::loadLogs() {
    return loadList<LogEntry>(*store_, StorageKeys::logs);
}

void Storage::saveLogs(const QList<LogEntry>& list) {
    write(*store_, StorageKeys::logs, encodeTail(list, kMaxLogs));
}

QHash<QString, ServiceRuntime> Storage::loadStatuses() {
    const auto text = read(*store_, StorageKeys::statuses);
    if (!text || text->isEmpty())
        return {};
    return naming(StorageKeys::statuses, [&] {
        QHash<QString, ServiceRuntime> map;
        const Json value = parseJsonText(*text);
        if (!value.is_object())
            return map;
        for (const auto& [id, runtime] : value.items())
            map.insert(QString::fromStdString(id), ServiceRuntime::fromJson(runtime));
        return map;
    });
}

void Storage::saveStatuses(const QHash<QString, ServiceRuntime>& map) {
    // Sorted ids give the same text for the same map, whatever the hash order.
    QStringList ids = map.keys();
    ids.sort();
    Json object = Json::object();
    // The ids are unique and sorted, so members are appended as they are: the object's own
    // operator[] would first look for each key among all the members before it.
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(static_cast<std::size_t>(ids.size()));
    for (const QString& id : std::as_const(ids))
        members.emplace_back(id.toStdString(), map.value(id).toJson());
    write(*store_, StorageKeys::statuses, jsonText(object));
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
