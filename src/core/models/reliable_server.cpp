/*
 * Supplies the default reference servers and converts a server to and from JSON. Only the host is
 * required; it is normalized on reading, while toJson writes it as held.
 */
#include "models/reliable_server.h"

#include "models/json_field.h"
#include "models/record_reader.h"
#include "util/host_input.h"

QList<ReliableServer> ReliableServer::defaults() {
    return {{QStringLiteral("1.1.1.1"), 53},
            {QStringLiteral("8.8.8.8"), 53},
            {QStringLiteral("9.9.9.9"), 53}};
}

ReliableServer ReliableServer::fromJson(const Json& object) {
    const RecordReader r(object, "ReliableServer");
    ReliableServer s;
    const QString stored = r.requiredText("host");
    // A host the rule rejects is kept as stored rather than lost.
    s.host = normalizeHostInput(stored).value_or(stored);
    // An absent or null port reads as 53; a fraction throws.
    s.port = r.integer("port", 53);
    return s;
}

Json ReliableServer::toJson() const {
    Json j = Json::object();
    j["host"] = jsonField(host);
    j["port"] = port;
    return j;
}
