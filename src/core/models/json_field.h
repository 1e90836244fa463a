#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// JSON values of record fields; absent optionals are written as null.
inline Json jsonField(const QString& text) {
    return text.toStdString();
}
inline Json jsonField(const std::optional<QString>& text) {
    return text ? jsonField(*text) : Json(nullptr);
}
template <typename T> Json jsonField(const std::optional<T>& number) {
    return number ? Json(*number) : Json(nullptr);
}
