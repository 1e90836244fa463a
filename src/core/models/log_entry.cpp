/*
 * Converts journal entries to and from JSON through RecordReader. Only the timestamp is required;
 * the other fields take defaults when absent or null. A present value of the wrong kind throws,
 * except for the reason, which is then ignored.
 */
#include "models/log_entry.h"

#include "models/json_field.h"
#include "models/record_reader.h"

LogEntry LogEntry::fromJson(const Json& object) {
    const RecordReader r(object, "LogEntry");
    LogEntry e;
    e.timestampMs = r.requiredInt64("timestampMs");
    // An unrecognised type name reads as monitoringStarted, so it does not fail the whole entry.
    e.type = r.lenientEnum("type", LogType::monitoringStarted);
    e.serviceName = r.text("serviceName");
    e.target = r.text("target");
    e.durationSeconds = r.int64("durationSeconds", 0);
    // Added later and only informative: anything but a known name reads as not known.
    if (const auto reason = object.find("reason"); reason != object.end() && reason->is_string()) {
        e.reason = failureReasonFromName(reason->get<std::string>());
    }
    return e;
}

Json LogEntry::toJson() const {
    Json j = Json::object();
    j["timestampMs"] = timestampMs;
    j["type"] = enumName(type);
    j["serviceName"] = jsonField(serviceName);
    j["target"] = jsonField(target);
    j["durationSeconds"] = durationSeconds;
    if (reason) {
        j["reason"] = failureReasonName(*reason);
    }
    return j;
}
