#include "models/service_runtime.h"

#include "models/json_field.h"
#include "models/json_list.h"
#include "models/record_reader.h"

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

namespace {

void appendNumberOrNull(QByteArray& out, const auto& number) {
    if (number)
        out += QByteArray::number(*number);
    else
        out += "null";
}

} // namespace

QByteArray ServiceRuntime::toJsonUtf8() const {
    QByteArray out;
    out.reserve(128);
    out += R"({"status":")";
    out += enumName(status); // plain ASCII names: nothing to escape
    out += R"(","lastCheckMs":)";
    appendNumberOrNull(out, lastCheckMs);
    out += R"(,"latencyMs":)";
    appendNumberOrNull(out, latencyMs);
    out += R"(,"alarmAcknowledged":)";
    out += alarmAcknowledged ? "true" : "false";
    out += R"(,"openIncidentId":)";
    // Rare (only while an incident is open), so the library's escaping is simply reused.
    out += openIncidentId ? jsonUtf8(jsonField(*openIncidentId)) : QByteArray("null");
    out += '}';
    return out;
}
