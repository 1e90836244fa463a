/*
 * Builds the settings from constructor arguments or from JSON, and writes them back to JSON under
 * the same keys that are read. A new setting needs a line in the constructor, in fromJson and in
 * toJson; left out of one of them, it is silently lost on that path.
 */
#include "models/app_settings.h"

#include "models/json_field.h"
#include "models/record_reader.h"

// args is taken by value so that its string and server list can be moved out instead of copied.
AppSettings::AppSettings(Args args)
    : downRetryIntervalSeconds(args.downRetryIntervalSeconds),
      connectTimeoutSeconds(args.connectTimeoutSeconds), localeCode(std::move(args.localeCode)),
      serviceViewMode(args.serviceViewMode), serviceIconSize(args.serviceIconSize),
      serviceSortMode(args.serviceSortMode), serviceSortDirection(args.serviceSortDirection),
      notifyNoInternet(args.notifyNoInternet), noInternetIncidents(args.noInternetIncidents),
      reliableServers(args.reliableServers ? std::move(*args.reliableServers)
                                           : ReliableServer::defaults()) {}

AppSettings AppSettings::fromJson(const Json& object) {
    const RecordReader r(object, "AppSettings");
    AppSettings s;
    // The second arguments repeat the member initialisers in the header; the two must be changed
    // together.
    s.downRetryIntervalSeconds = r.integer("downRetryIntervalSeconds", 10);
    s.connectTimeoutSeconds = r.integer("connectTimeoutSeconds", 5);
    s.localeCode = r.text("localeCode");
    s.serviceViewMode = r.strictEnum("serviceViewMode", ServiceViewMode::list);
    s.serviceIconSize = r.strictEnum("serviceIconSize", ServiceIconSize::medium);
    s.serviceSortMode = r.strictEnum("serviceSortMode", ServiceSortMode::manual);
    s.serviceSortDirection = r.strictEnum("serviceSortDirection", SortDirection::ascending);
    s.notifyNoInternet = r.boolean("notifyNoInternet", false);
    s.noInternetIncidents = r.boolean("noInternetIncidents", false);
    // When the key is not found, s keeps the default servers it was constructed with.
    if (const Json* servers = r.find("reliableServers")) {
        // Looping over a JSON object would walk its values as if they were list items, so the type
        // is checked first.
        if (!servers->is_array())
            r.fail("reliableServers", "must be a list");
        // Stored servers replace the defaults instead of adding to them, and a stored [] gives an
        // empty list.
        s.reliableServers.clear();
        for (const Json& item : *servers)
            s.reliableServers.append(ReliableServer::fromJson(item));
    }
    return s;
}

Json AppSettings::toJson() const {
    // Json is the ordered variant, so keys come out in the order they are assigned here.
    Json j = Json::object();
    j["downRetryIntervalSeconds"] = downRetryIntervalSeconds;
    j["connectTimeoutSeconds"] = connectTimeoutSeconds;
    j["localeCode"] = jsonField(localeCode);
    j["serviceViewMode"] = enumName(serviceViewMode);
    j["serviceIconSize"] = enumName(serviceIconSize);
    j["serviceSortMode"] = enumName(serviceSortMode);
    j["serviceSortDirection"] = enumName(serviceSortDirection);
    j["notifyNoInternet"] = notifyNoInternet;
    j["noInternetIncidents"] = noInternetIncidents;
    // Made an array explicitly: a default Json is null, and an empty server list would then be
    // written as null instead of [].
    Json servers = Json::array();
    for (const auto& server : reliableServers)
        servers.push_back(server.toJson());
    j["reliableServers"] = std::move(servers);
    return j;
}
