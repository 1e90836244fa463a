#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// Parses stored text; throws JsonReadError on text that is not JSON.
Json parseJsonText(const QString& text);
Json parseJsonUtf8(QByteArrayView utf8);
// Compact JSON text; invalid UTF-8 in strings is replaced, never thrown.
QString jsonText(const Json& value);
// The same text as UTF-8 bytes, without a round trip through UTF-16.
QByteArray jsonUtf8(const Json& value);

// Empty when text is absent/empty or not a JSON array; otherwise the array's elements.
QList<Json> decodeJsonList(const std::optional<QString>& text); // throws JsonReadError
template <typename T> QString encodeJsonList(const QList<T>& list) {
    Json array = Json::array();
    for (const auto& item : list)
        array.push_back(item.toJson());
    return jsonText(array);
}
