#include "engine/runtime_statuses_text.h"

#include "models/json_list.h"
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// A JSON string as the encoder writes it; plain printable ASCII (ids, incident ids) is copied
// directly, anything else goes through the JSON encoder.
void appendJsonString(QString& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == u'"' || u == u'\\') {
            out += jsonText(Json(text.toStdString()));
            return;
        }
    }
    out += QLatin1Char('"');
    out += text;
    out += QLatin1Char('"');
}

// "id":{...} with the keys of ServiceRuntime::toJson, in its order and compact form. Everything
// but the two texts is ASCII and short, so it is put together in a small buffer first.
QString fragmentOf(const QString& id, const ServiceRuntime& runtime) {
    char buffer[192];
    char* p = buffer;
    char* const end = buffer + sizeof buffer;
    auto put = [&](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    auto putOptional = [&](const auto& value) {
        if (value)
            p = std::to_chars(p, end, *value).ptr;
        else
            put("null");
    };
    put(":{\"status\":\"");
    put(enumName(runtime.status));
    put("\",\"lastCheckMs\":");
    putOptional(runtime.lastCheckMs);
    put(",\"latencyMs\":");
    putOptional(runtime.latencyMs);
    put(runtime.alarmAcknowledged ? ",\"alarmAcknowledged\":true" : ",\"alarmAcknowledged\":false");
    put(",\"openIncidentId\":");

    QString out;
    out.reserve(id.size() + (p - buffer) + 48);
    appendJsonString(out, id);
    out += QLatin1String(buffer, p - buffer);
    if (runtime.openIncidentId)
        appendJsonString(out, *runtime.openIncidentId);
    else
        out += QLatin1String("null");
    out += QLatin1Char('}');
    return out;
}

} // namespace

void RuntimeStatusesText::rebuildOrder(const QHash<QString, ServiceRuntime>& runtimes) {
    QStringList ids = runtimes.keys();
    ids.sort();
    QHash<QString, qsizetype> oldIndex;
    oldIndex.swap(index_);
    QList<Entry> old;
    old.swap(entries_);
    entries_.reserve(ids.size());
    index_.reserve(ids.size());
    for (const QString& id : std::as_const(ids)) {
        auto it = oldIndex.constFind(id);
        if (it != oldIndex.cend())
            entries_.append(std::move(old[*it]));
        else
            entries_.append(Entry{id, ServiceRuntime{}, QString()}); // encoded below
        index_.insert(id, entries_.size() - 1);
    }
}

QString RuntimeStatusesText::build(const QHash<QString, ServiceRuntime>& runtimes) {
    // Re-encodes what changed; false when an id is new (the order must be rebuilt first).
    auto refresh = [&] {
        for (auto it = runtimes.cbegin(); it != runtimes.cend(); ++it) {
            auto position = index_.constFind(it.key());
            if (position == index_.cend())
                return false;
            Entry& entry = entries_[*position];
            if (entry.fragment.isEmpty() || !(entry.runtime == it.value())) {
                entry.runtime = it.value();
                entry.fragment = fragmentOf(it.key(), it.value());
            }
        }
        return true;
    };
    if (runtimes.size() != index_.size() || !refresh()) {
        rebuildOrder(runtimes);
        refresh();
    }

    qsizetype length = 2;
    for (const Entry& entry : std::as_const(entries_))
        length += entry.fragment.size() + 1;
    QString text;
    text.reserve(length);
    text += QLatin1Char('{');
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += entries_[i].fragment;
    }
    text += QLatin1Char('}');
    return text;
}
