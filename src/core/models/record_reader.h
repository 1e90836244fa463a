#pragma once

#include "models/enums.h"
#include "models/json_error.h"
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

using Json = nlohmann::ordered_json;

// Reads the fields of one stored record object. Absent or null fields take the caller's
// default; a value of the wrong JSON kind, a fraction where an integer belongs or an integer
// out of range throws JsonReadError naming the record and the key.
class RecordReader {
public:
    // Throws JsonReadError when value is not an object.
    RecordReader(const Json& value, const char* record);

    QString requiredText(const char* key) const;
    qint64 requiredInt64(const char* key) const;

    QString text(const char* key, const QString& fallback = {}) const;
    std::optional<QString> optionalText(const char* key) const;
    int integer(const char* key, int fallback) const;
    qint64 int64(const char* key, qint64 fallback) const;
    std::optional<int> optionalInteger(const char* key) const;
    std::optional<qint64> optionalInt64(const char* key) const;
    bool boolean(const char* key, bool fallback) const;

    // Missing or unknown member name gives the fallback; a non-text value fails.
    template <typename E> E lenientEnum(const char* key, E fallback) const {
        const Json* v = find(key);
        if (!v)
            return fallback;
        if (!v->is_string())
            fail(key, "must be a text");
        return enumFromName<E>(v->get_ref<const std::string&>()).value_or(fallback);
    }
    // Missing gives the default; an unknown member name fails.
    template <typename E> E strictEnum(const char* key, E fallback) const {
        const Json* v = find(key);
        if (!v)
            return fallback;
        if (!v->is_string())
            fail(key, "must be a text");
        const auto value = enumFromName<E>(v->get_ref<const std::string&>());
        if (!value)
            fail(key, "holds an unknown name");
        return *value;
    }

    // The field's value, or nullptr when absent or null.
    const Json* find(const char* key) const;
    [[noreturn]] void fail(const char* key, const char* problem) const;

private:
    const Json& object_;
    const char* record_;
};
