/*
 * Converts a service's configuration to and from JSON and derives the texts that stand for it.
 * Only the id must be stored. The other fallbacks repeat the struct's member initialisers, so a
 * changed default has to be changed in both places.
 */
#include "models/service_config.h"

#include "models/json_field.h"
#include "models/record_reader.h"

QString ServiceConfig::displayName() const {
    // Trimming serves the test only: " Web " is returned with its spaces, while a blank name with
    // host "db" and port 80 gives "db:80".
    return name.trimmed().isEmpty() ? target() : name;
}

QString ServiceConfig::target() const {
    return host + QLatin1Char(':') + QString::number(port);
}

ServiceConfig ServiceConfig::fromJson(const Json& object) {
    const RecordReader r(object, "ServiceConfig");
    ServiceConfig c;
    c.id = r.requiredText("id");
    c.name = r.text("name");
    c.host = r.text("host");
    c.port = r.integer("port", 80);
    c.intervalSeconds = r.integer("intervalSeconds", 30);
    c.enabled = r.boolean("enabled", true);
    c.notify = r.boolean("notify", true);
    c.sound = r.boolean("sound", true);
    c.repeatAlarm = r.boolean("repeatAlarm", true);
    c.repeatIntervalSeconds = r.integer("repeatIntervalSeconds", 60);
    return c;
}

Json ServiceConfig::toJson() const {
    Json j = Json::object();
    j["id"] = jsonField(id);
    j["name"] = jsonField(name);
    j["host"] = jsonField(host);
    j["port"] = port;
    j["intervalSeconds"] = intervalSeconds;
    j["enabled"] = enabled;
    j["notify"] = notify;
    j["sound"] = sound;
    j["repeatAlarm"] = repeatAlarm;
    j["repeatIntervalSeconds"] = repeatIntervalSeconds;
    return j;
}
