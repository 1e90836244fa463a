/*
 * Converts outage records to and from JSON and works out how long an outage lasted. Reading goes
 * through RecordReader, which throws when a required field is missing or a value has the wrong
 * kind; writing uses the same keys.
 */
#include "models/incident.h"

#include "models/json_field.h"
#include "models/record_reader.h"
#include <limits>

qint64 Incident::duration(qint64 nowMs) const {
    // Stored times may be anything (a hand-edited store): saturate rather than overflow.
    const qint64 end = endMs.value_or(nowMs);
    qint64 result = 0;
    // The builtin returns true when the exact difference does not fit, and the larger operand then
    // tells which limit applies: an end of 5 with a start at the qint64 minimum gives the maximum.
    if (__builtin_sub_overflow(end, startMs, &result))
        return end < startMs ? std::numeric_limits<qint64>::min()
                             : std::numeric_limits<qint64>::max();
    return result;
}

Incident Incident::internet(qint64 startMs) {
    Incident i;
    // The id depends on the start time alone: 1000 gives "internet-1000", each time it is built.
    i.id = QStringLiteral("internet-") + QString::number(startMs);
    i.serviceId = QString::fromLatin1(kInternetServiceId);
    i.startMs = startMs;
    i.kind = IncidentKind::internet;
    return i;
}

Incident Incident::fromJson(const Json& object) {
    const RecordReader r(object, "Incident");
    Incident i;
    i.id = r.requiredText("id");
    i.serviceId = r.requiredText("serviceId");
    i.serviceName = r.text("serviceName");
    i.target = r.text("target");
    i.startMs = r.requiredInt64("startMs");
    // A null or missing end reads as absent, which makes the incident open.
    i.endMs = r.optionalInt64("endMs");
    i.acknowledged = r.boolean("acknowledged", false);
    i.archived = r.boolean("archived", false);
    i.kind = r.lenientEnum("kind", IncidentKind::service);
    // Added later and only informative: anything but a known name reads as not known.
    if (const auto reason = object.find("reason"); reason != object.end() && reason->is_string()) {
        i.reason = failureReasonFromName(reason->get<std::string>());
    }
    return i;
}

Json Incident::toJson() const {
    Json j = Json::object();
    j["id"] = jsonField(id);
    j["serviceId"] = jsonField(serviceId);
    j["serviceName"] = jsonField(serviceName);
    j["target"] = jsonField(target);
    j["startMs"] = startMs;
    j["endMs"] = jsonField(endMs);
    j["acknowledged"] = acknowledged;
    j["archived"] = archived;
    j["kind"] = enumName(kind);
    if (reason) {
        j["reason"] = failureReasonName(*reason);
    }
    return j;
}
