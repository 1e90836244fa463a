/*
 * Converts a service's runtime state to and from JSON, with no field required. There are two
 * writers: toJson builds a JSON value, while toJsonUtf8 writes the same members in the same order
 * straight into bytes. A field that is added or renamed must be changed in both and in fromJson.
 */
#include "models/service_runtime.h"

#include "models/json_field.h"
#include "models/json_list.h"
#include "models/record_reader.h"
#include <charconv>
#include <cstring>
#include <string_view>

ServiceRuntime ServiceRuntime::fromJson(const Json& object) {
    const RecordReader r(object, "ServiceRuntime");
    ServiceRuntime s;
    s.status = r.lenientEnum("status", ServiceStatus::unknown);
    s.lastCheckMs = r.optionalInt64("lastCheckMs");
    s.latencyMs = r.optionalInteger("latencyMs");
    s.alarmAcknowledged = r.boolean("alarmAcknowledged", false);
    s.openIncidentId = r.optionalText("openIncidentId");
    return s;
}

Json ServiceRuntime::toJson() const {
    Json j = Json::object();
    j["status"] = enumName(status);
    j["lastCheckMs"] = jsonField(lastCheckMs);
    j["latencyMs"] = jsonField(latencyMs);
    j["alarmAcknowledged"] = alarmAcknowledged;
    j["openIncidentId"] = jsonField(openIncidentId);
    return j;
}

QByteArray ServiceRuntime::toJsonUtf8() const {
    // Everything but the incident id has a bounded length: it is written into a buffer.
    char buffer[160];
    // Nothing checks the space left before put() copies. The longest case takes 131 bytes:
    // "networkDown", 20 characters of lastCheckMs, 11 of a 32-bit latencyMs, "false", the closing
    // null and the fixed text. A new field needs this sum redone.
    char* end = buffer;
    const auto put = [&end](std::string_view text) {
        std::memcpy(end, text.data(), text.size());
        end += text.size();
    };
    const auto putNumberOrNull = [&](const auto& number) {
        if (number)
            end = std::to_chars(end, buffer + sizeof buffer, *number).ptr;
        else
            put("null");
    };
    put(R"({"status":")");
    put(enumName(status)); // plain ASCII names: nothing to escape
    put(R"(","lastCheckMs":)");
    putNumberOrNull(lastCheckMs);
    put(R"(,"latencyMs":)");
    putNumberOrNull(latencyMs);
    put(R"(,"alarmAcknowledged":)");
    put(alarmAcknowledged ? "true" : "false");
    put(R"(,"openIncidentId":)");
    if (!openIncidentId) {
        put("null}");
        return QByteArray(buffer, end - buffer);
    }
    // Rare (only while an incident is open), so the library's escaping is simply reused.
    QByteArray out(buffer, end - buffer);
    // jsonUtf8 returns the id already quoted and escaped, so only the closing brace is left to
    // add.
    out += jsonUtf8(jsonField(*openIncidentId));
    out += '}';
    return out;
}
