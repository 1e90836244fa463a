/*
 * Reads typed fields from one JSON object and turns mismatches into a JsonReadError. Every
 * accessor reaches its field through find(), which treats null like absence. The number readers
 * all build on optionalInt64, so wholeness and the 64-bit range are checked in one place, and
 * optionalInteger narrows the result further.
 */
#include "models/record_reader.h"

#include <cmath>
#include <limits>

namespace {

// Whole numbers only: 7 and 7.0 read as 7, 7.5 does not read.
std::optional<qint64> wholeNumber(const Json& v) {
    // Unsigned values are tested first because is_number_integer() is true for them as well, and
    // one above the qint64 maximum would otherwise be converted to a wrong number.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(u);
    }
    if (v.is_number_integer())
        return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        constexpr double limit = 9223372036854775808.0;
        // The lower bound is allowed and the upper is not, since -2^63 fits qint64 and 2^63 does
        // not. The test must precede the cast, which is undefined for a double out of range.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -limit || d >= limit)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    return std::nullopt;
}

QString toQString(const Json& v) {
    // Callers check is_string() first; get_ref throws the library's own error on another kind.
    const auto& s = v.get_ref<const std::string&>();
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Keeps a reference to the value and the bare name pointer, so both must outlive the reader.
RecordReader::RecordReader(const Json& value, const char* record)
    : object_(value), record_(record) {
    if (!value.is_object())
        throw JsonReadError(std::string(record) + ": expected a JSON object");
}

const Json* RecordReader::find(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end() || it->is_null())
        return nullptr;
    return &*it;
}

void RecordReader::fail(const char* key, const char* problem) const {
    throw JsonReadError(std::string(record_) + ": field \"" + key + "\" " + problem);
}

QString RecordReader::requiredText(const char* key) const {
    const Json* v = find(key);
    if (!v)
        fail(key, "is missing");
    if (!v->is_string())
        fail(key, "must be a text");
    return toQString(*v);
}

qint64 RecordReader::requiredInt64(const char* key) const {
    if (!find(key))
        fail(key, "is missing");
    // The dereference relies on the check above: for a field that is present and not null,
    // optionalInt64 either returns a value or throws.
    return *optionalInt64(key);
}

QString RecordReader::text(const char* key, const QString& fallback) const {
    // The fallback replaces only an absent or null field; a stored empty text stays empty.
    return optionalText(key).value_or(fallback);
}

std::optional<QString> RecordReader::optionalText(const char* key) const {
    const Json* v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        fail(key, "must be a text");
    return toQString(*v);
}

int RecordReader::integer(const char* key, int fallback) const {
    return optionalInteger(key).value_or(fallback);
}

qint64 RecordReader::int64(const char* key, qint64 fallback) const {
    return optionalInt64(key).value_or(fallback);
}

std::optional<int> RecordReader::optionalInteger(const char* key) const {
    const auto value = optionalInt64(key);
    if (!value)
        return std::nullopt;
    // With a 32-bit int, 3000000000 passes the 64-bit read but fails here instead of being
    // truncated.
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        fail(key, "is out of range");
    return static_cast<int>(*value);
}

std::optional<qint64> RecordReader::optionalInt64(const char* key) const {
    const Json* v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        fail(key, "must be a number");
    const auto value = wholeNumber(*v);
    if (!value)
        fail(key, "must be a whole number in range");
    return value;
}

bool RecordReader::boolean(const char* key, bool fallback) const {
    const Json* v = find(key);
    if (!v)
        return fallback;
    if (!v->is_boolean())
        fail(key, "must be true or false");
    return v->get<bool>();
}
