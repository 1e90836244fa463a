#include "engine/runtime_statuses_text.h"

#include "models/json_list.h"
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// A JSON string as the encoder writes it, in UTF-8; plain printable ASCII (ids, incident ids) is
// copied directly, anything else goes through the JSON encoder.
void appendJsonString(std::string& out, const QString& text) {
    const size_t from = out.size();
    out.push_back('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == u'"' || u == u'\\') {
            out.resize(from);
            // As jsonText writes it: a stray surrogate must not stop a save.
            out += Json(text.toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        out.push_back(static_cast<char>(u));
    }
    out.push_back('"');
}

// Appends "id":{...} with the keys of ServiceRuntime::toJson, in its order and compact form.
void appendFragment(std::string& out, const std::string& idJson, const ServiceRuntime& runtime) {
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

    out += idJson;
    out.append(buffer, static_cast<size_t>(p - buffer));
    if (runtime.openIncidentId)
        appendJsonString(out, *runtime.openIncidentId);
    else
        out += "null";
    out.push_back('}');
}

// Keys copied from the map share its text, so the usual test is one pointer comparison.
bool sameKey(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

RuntimeStatusesText::Entry RuntimeStatusesText::newEntry(const QString& id) {
    Entry entry;
    entry.id = id;
    appendJsonString(entry.idJson, id);
    return entry;
}

void RuntimeStatusesText::rebuildOrder(const QHash<QString, ServiceRuntime>& runtimes) {
    // Keys with their walking position, sorted by key.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(static_cast<size_t>(runtimes.size()));
    qsizetype position = 0;
    for (auto it = runtimes.cbegin(); it != runtimes.cend(); ++it)
        keys.emplace_back(it.key(), position++);
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // Both lists are in id order: entries still present keep their encoded text.
    std::vector<Entry> old;
    old.swap(entries_);
    entries_.reserve(keys.size());
    order_.assign(keys.size(), 0);
    auto kept = old.begin();
    for (const auto& [id, walked] : keys) {
        while (kept != old.end() && kept->id < id)
            ++kept;
        if (kept != old.end() && kept->id == id)
            entries_.push_back(std::move(*kept++));
        else
            entries_.push_back(newEntry(id));
        order_[static_cast<size_t>(walked)] = static_cast<qsizetype>(entries_.size()) - 1;
    }
}

std::string_view RuntimeStatusesText::buildUtf8(const QHash<QString, ServiceRuntime>& runtimes) {
    // Where each runtime of the map goes; the order is rebuilt when the keys or their walking
    // order changed.
    auto collect = [&] {
        if (static_cast<size_t>(runtimes.size()) != entries_.size())
            return false;
        values_.resize(entries_.size());
        size_t walked = 0;
        for (auto it = runtimes.cbegin(); it != runtimes.cend(); ++it, ++walked) {
            const qsizetype position = order_[walked];
            if (!sameKey(entries_[static_cast<size_t>(position)].id, it.key()))
                return false;
            values_[static_cast<size_t>(position)] = &it.value();
        }
        return true;
    };
    if (!collect()) {
        rebuildOrder(runtimes);
        collect();
    }

    // Fragments of unchanged runtimes are copied from the previous text; both buffers keep
    // their capacity from save to save.
    std::string& text = next_;
    text.clear();
    text.reserve(text_.size() + text_.size() / 8 + 256);
    text.push_back('{');
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i > 0)
            text.push_back(',');
        Entry& entry = entries_[i];
        const ServiceRuntime& runtime = *values_[i];
        const size_t from = text.size();
        if (entry.length != kNotEncoded && entry.runtime == runtime) {
            text.append(text_, entry.from, entry.length);
        } else {
            entry.runtime = runtime;
            appendFragment(text, entry.idJson, runtime);
        }
        entry.from = from;
        entry.length = text.size() - from;
    }
    text.push_back('}');
    text_.swap(next_);
    return text_;
}
