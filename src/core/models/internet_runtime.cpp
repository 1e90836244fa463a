/*
 * Converts the Internet watch state to and from JSON. No field is required, so an empty object
 * yields the defaults, but a present value of the wrong kind throws.
 */
#include "models/internet_runtime.h"

#include "models/json_field.h"
#include "models/record_reader.h"

InternetRuntime InternetRuntime::fromJson(const Json& object) {
    const RecordReader r(object, "InternetRuntime");
    InternetRuntime s;
    s.status = r.lenientEnum("status", InternetStatus::unknown);
    s.sinceMs = r.optionalInt64("sinceMs");
    s.lastCheckMs = r.optionalInt64("lastCheckMs");
    s.openIncidentId = r.optionalText("openIncidentId");
    s.notified = r.boolean("notified", false);
    return s;
}

Json InternetRuntime::toJson() const {
    Json j = Json::object();
    j["status"] = enumName(status);
    // Absent optionals become null, which the reader turns back into absent.
    j["sinceMs"] = jsonField(sinceMs);
    j["lastCheckMs"] = jsonField(lastCheckMs);
    j["openIncidentId"] = jsonField(openIncidentId);
    j["notified"] = notified;
    return j;
}
