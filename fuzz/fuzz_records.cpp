// Stored text through the record readers: reading never crashes, whatever reads writes back
// to text that reads as the same record, and the direct runtime writer matches the general one.

#include "models/app_settings.h"
#include "models/incident.h"
#include "models/internet_runtime.h"
#include "models/json_error.h"
#include "models/json_list.h"
#include "models/log_entry.h"
#include "models/service_config.h"
#include "models/service_runtime.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename T> void readAndRoundTrip(const Json& value) {
    T record;
    try {
        record = T::fromJson(value);
    } catch (const JsonReadError&) {
        return;
    }
    const T again = T::fromJson(parseJsonText(jsonText(record.toJson())));
    if (!(again == record))
        std::abort();
}

// The direct writer of runtimes against the general one: the same bytes for whatever reads.
void writeRuntimeBothWays(const Json& value) {
    try {
        const ServiceRuntime runtime = ServiceRuntime::fromJson(value);
        if (runtime.toJsonUtf8() != jsonUtf8(runtime.toJson()))
            std::abort();
    } catch (const JsonReadError&) {
    }
}

void readAll(const Json& value) {
    readAndRoundTrip<ServiceConfig>(value);
    readAndRoundTrip<ServiceRuntime>(value);
    writeRuntimeBothWays(value);
    readAndRoundTrip<Incident>(value);
    readAndRoundTrip<LogEntry>(value);
    readAndRoundTrip<ReliableServer>(value);
    readAndRoundTrip<AppSettings>(value);
    readAndRoundTrip<InternetRuntime>(value);
}

// Nesting of the JSON text, counted without recursion (brackets inside strings do not count).
// The comparison and the writer below recurse once per level; the readers under test do not.
int nestingDepth(const QByteArray& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Deeper than any record; deep enough to overflow the fuzzer's own stack in the recursion above.
constexpr int kMaxCheckedDepth = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Json value;
    try {
        value = parseJsonText(text);
    } catch (const JsonReadError&) {
        return 0;
    }
    const QByteArray utf8 = text.toUtf8();
    const bool shallow = nestingDepth(utf8) <= kMaxCheckedDepth;
    // The stored text reads exactly as the library's own parser reads it.
    if (shallow && value != Json::parse(utf8.constBegin(), utf8.constEnd()))
        std::abort();
    readAll(value);
    if (shallow)
        jsonText(value);
    for (const Json& item : decodeJsonList(text))
        readAll(item);
    return 0;
}
