#include "models/service_runtime.h"

#include "models/json_field.h"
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
