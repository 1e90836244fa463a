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

QString RuntimeStatusesText::build(const QHash<QString, ServiceRuntime>& runtimes) {
    bool sameIds = runtimes.size() == cache_.size();
    qsizetype length = 2;
    for (auto it = runtimes.cbegin(); it != runtimes.cend(); ++it) {
        auto cached = cache_.find(it.key());
        if (cached == cache_.end()) {
            sameIds = false;
            cached = cache_.insert(it.key(), Entry{it.value(), fragmentOf(it.key(), it.value())});
        } else if (!(cached->runtime == it.value())) {
            cached->runtime = it.value();
            cached->fragment = fragmentOf(it.key(), it.value());
        }
        length += cached->fragment.size() + 1;
    }
    if (!sameIds) {
        cache_.removeIf([&](const auto& entry) { return !runtimes.contains(entry.key()); });
        sortedIds_ = runtimes.keys();
        sortedIds_.sort();
    }

    QString text;
    text.reserve(length);
    text += QLatin1Char('{');
    bool first = true;
    for (const QString& id : std::as_const(sortedIds_)) {
        if (!first)
            text += QLatin1Char(',');
        first = false;
        text += cache_.value(id).fragment;
    }
    text += QLatin1Char('}');
    return text;
}
