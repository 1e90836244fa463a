#include "engine/runtime_statuses_text.h"

#include "models/json_list.h"

namespace {

QString fragmentOf(const QString& id, const ServiceRuntime& runtime) {
    return jsonText(Json(id.toStdString())) + QLatin1Char(':') + jsonText(runtime.toJson());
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
