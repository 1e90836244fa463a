/*
 * Parses and prints JSON text. The work is done on UTF-8, with parsing fed through
 * OrderedJsonBuilder, and the QString variants convert around it.
 */
#include "models/json_list.h"

#include "models/json_error.h"
#include "models/ordered_json_builder.h"

Json parseJsonText(const QString& text) {
    return parseJsonUtf8(text.toUtf8());
}

Json parseJsonUtf8(QByteArrayView utf8) {
    Json value;
    OrderedJsonBuilder builder(value);
    // Of the builder's callbacks only parse_error returns false, so error() holds the parser's
    // message here.
    if (!Json::sax_parse(utf8.begin(), utf8.end(), &builder))
        throw JsonReadError("not valid JSON: " + builder.error());
    return value;
}

QString jsonText(const Json& value) {
    return QString::fromUtf8(jsonUtf8(value));
}

QByteArray jsonUtf8(const Json& value) {
    // Replace rather than throw: a stray byte in a name must not stop a save.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QList<Json> decodeJsonList(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return {};
    Json value = parseJsonText(*text);
    // Valid JSON of another kind gives an empty list, whereas malformed text has already thrown.
    if (!value.is_array())
        return {};
    QList<Json> list;
    list.reserve(static_cast<qsizetype>(value.size()));
    for (auto& item : value)
        list.append(std::move(item));
    return list;
}
