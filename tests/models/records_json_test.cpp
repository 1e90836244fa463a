/*
 * Fixes the stored JSON form of the settings, services, incidents, log entries and runtime states.
 * Small templates parse text into a record, write a record out, and check that writing then
 * reading gives an equal one. The tests compare exact output, key order included, so a renamed or
 * moved key shows up as a failure. Others cover the reading rules: which fields have defaults,
 * which bad values fall back, and which must throw JsonReadError.
 */
#include "models/app_settings.h"
#include "models/incident.h"
#include "models/internet_runtime.h"
#include "models/json_error.h"
#include "models/json_list.h"
#include "models/log_entry.h"
#include "models/service_config.h"
#include "models/service_runtime.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

template <typename T> T read(const char* text) {
    return T::fromJson(parseJsonText(QString::fromUtf8(text)));
}

template <typename T> QString written(const T& record) {
    return jsonText(record.toJson());
}

// Goes through the written text, not just the Json value, so escaping and number formatting are
// tested too. The record type needs operator==, and a mismatch prints the JSON.
template <typename T> void expectRoundTrip(const T& record) {
    EXPECT_EQ(T::fromJson(parseJsonText(written(record))), record) << written(record).toStdString();
}

TEST(ServiceConfigJson, onlyIdReadsDefaults) {
    // The id is the only member given; each value below is the default for an absent key.
    const auto c = read<ServiceConfig>(R"({"id":"s1"})");
    EXPECT_EQ(c.id, "s1");
    EXPECT_EQ(c.name, "");
    EXPECT_EQ(c.host, "");
    EXPECT_EQ(c.port, 80);
    EXPECT_EQ(c.intervalSeconds, 30);
    EXPECT_TRUE(c.enabled && c.notify && c.sound && c.repeatAlarm);
    EXPECT_EQ(c.repeatIntervalSeconds, 60);
}

TEST(ServiceConfigJson, writesKeysInOrderCompactly) {
    ServiceConfig c;
    c.id = "s1";
    c.name = QString::fromUtf8("Caf\xc3\xa9 \"db\"");
    c.host = "db";
    c.port = 5432;
    c.enabled = false;
    // The accented letter stays as raw UTF-8 while the quotes are escaped. The interval values 30
    // and 60 are defaults that are written out all the same.
    EXPECT_EQ(written(c).toStdString(),
              "{\"id\":\"s1\",\"name\":\"Caf\xc3\xa9 \\\"db\\\"\",\"host\":\"db\",\"port\":5432,"
              "\"intervalSeconds\":30,\"enabled\":false,\"notify\":true,\"sound\":true,"
              "\"repeatAlarm\":true,\"repeatIntervalSeconds\":60}");
    expectRoundTrip(c);
}

TEST(ServiceConfigJson, displayNameAndTarget) {
    ServiceConfig c;
    c.host = "db";
    c.port = 5432;
    c.name = "   ";
    // A name of only spaces counts as none, so host and port are shown instead.
    EXPECT_EQ(c.displayName(), "db:5432");
    c.name = "  main db ";
    // A name with visible characters is returned as it stands, outer spaces included.
    EXPECT_EQ(c.displayName(), "  main db ");
    c.host = "10.0.0.1";
    c.port = 22;
    c.name = "";
    EXPECT_EQ(c.displayName(), "10.0.0.1:22");
    c.host = "2001:db8::1";
    // Host and port are joined by a plain colon, without brackets even for IPv6.
    EXPECT_EQ(c.target(), "2001:db8::1:22");
}

TEST(ServiceRuntimeJson, writesNullsAndRoundTrips) {
    ServiceRuntime fresh;
    // Optional values without content are written as null, so their keys are present in each
    // record.
    EXPECT_EQ(written(fresh), R"({"status":"unknown","lastCheckMs":null,"latencyMs":null,)"
                              R"("alarmAcknowledged":false,"openIncidentId":null})");
    expectRoundTrip(fresh);
    ServiceRuntime full{ServiceStatus::down, 1700000000123, 17, true, "s1-1700000000000"};
    expectRoundTrip(full);
}

// The direct writer every check's save uses gives the very bytes of the general one.
TEST(ServiceRuntimeJson, directWriterGivesTheGeneralWritersBytes) {
    // Mixes what a JSON writer can get wrong: characters with short escapes, other control
    // characters, a slash, DEL, multi-byte letters, an emoji stored as a surrogate pair, and a
    // lone surrogate.
    const QString awkward = QString::fromUtf8("q\"b\\s/\n\t\x01\x7f ä€😀") + QChar(0xd800);
    // No id must give null and an empty id must give "", so both are listed.
    const std::optional<QString> ids[] = {std::nullopt, QString(), "s1-1700000000000", awkward};
    for (const ServiceStatus status :
         {ServiceStatus::unknown, ServiceStatus::checking, ServiceStatus::up, ServiceStatus::down,
          ServiceStatus::networkDown, ServiceStatus::paused}) {
        for (const auto& id : ids) {
            // The limits of both integer types test the sign and the longest digit strings. With
            // six states and four ids this makes 96 records.
            for (const ServiceRuntime& runtime :
                 {ServiceRuntime{status, std::nullopt, std::nullopt, false, id},
                  ServiceRuntime{status, std::numeric_limits<qint64>::min(),
                                 std::numeric_limits<int>::min(), true, id},
                  ServiceRuntime{status, std::numeric_limits<qint64>::max(),
                                 std::numeric_limits<int>::max(), false, id},
                  ServiceRuntime{status, 0, 0, true, id}}) {
                // toJson is the reference here: a field added or changed there must be matched in
                // toJsonUtf8.
                EXPECT_EQ(runtime.toJsonUtf8(), jsonUtf8(runtime.toJson()))
                    << runtime.toJsonUtf8().toStdString();
            }
        }
    }
}

TEST(IncidentJson, internetFactoryDurationAndRoundTrip) {
    const Incident i = Incident::internet(1700000000000);
    // The id is the fixed prefix followed by the start time.
    EXPECT_EQ(i.id, "internet-1700000000000");
    EXPECT_EQ(i.serviceId, "__internet__");
    EXPECT_EQ(i.serviceName, "");
    EXPECT_EQ(i.target, "");
    EXPECT_FALSE(i.endMs);
    EXPECT_FALSE(i.acknowledged || i.archived);
    EXPECT_EQ(i.kind, IncidentKind::internet);
    // An open incident is measured up to the time passed in: 1700000005500 less 1700000000000 is
    // 5500.
    EXPECT_EQ(i.duration(1700000005500), 5500);
    expectRoundTrip(i);

    Incident ended{"s1-10", "s1", "web", "h:1", 10, 2010, true, true, IncidentKind::service};
    // Once ended, the passed time is ignored: 2010 less 10 is 2000.
    EXPECT_EQ(ended.duration(999999), 2000);
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    // These differences do not fit in 64 bits, so the result stops at the nearest limit. In the
    // third case kMax less -5 would be five past the maximum.
    EXPECT_EQ((Incident{"x", "s", "", "", kMin, kMax}.duration(0)), kMax);
    EXPECT_EQ((Incident{"x", "s", "", "", kMax, kMin}.duration(0)), kMin);
    EXPECT_EQ((Incident{"x", "s", "", "", -5, std::nullopt}.duration(kMax)), kMax);
    EXPECT_EQ(written(ended), R"({"id":"s1-10","serviceId":"s1","serviceName":"web",)"
                              R"("target":"h:1","startMs":10,"endMs":2010,"acknowledged":true,)"
                              R"("archived":true,"kind":"service"})");
    expectRoundTrip(ended);
}

TEST(LogEntryJson, writesAndRoundTrips) {
    LogEntry e{1700000000000, LogType::serviceUp, "web", "h:80", 42};
    EXPECT_EQ(written(e), R"({"timestampMs":1700000000000,"type":"serviceUp",)"
                          R"("serviceName":"web","target":"h:80","durationSeconds":42})");
    expectRoundTrip(e);
    // A default entry must survive too, which shows that its initial values are all readable.
    expectRoundTrip(LogEntry{});
}

// The reason a check failed is stored only when known, so records without one read and write
// exactly as before; an unknown or malformed reason reads as not known.
TEST(FailureReasonJson, storedOnlyWhenKnown) {
    LogEntry entry{1, LogType::serviceDown, "NAS", "nas:445", 0};
    // An unknown reason leaves the key out altogether, unlike the optional fields of
    // ServiceRuntime, which are written as null.
    EXPECT_FALSE(entry.toJson().contains("reason"));
    entry.reason = FailureReason::timedOut;
    EXPECT_EQ(entry.toJson().dump(),
              R"({"timestampMs":1,"type":"serviceDown","serviceName":"NAS",)"
              R"("target":"nas:445","durationSeconds":0,"reason":"timedOut"})");
    EXPECT_EQ(LogEntry::fromJson(entry.toJson()), entry);

    Incident incident = Incident::internet(5);
    incident.kind = IncidentKind::service;
    incident.reason = FailureReason::nameNotFound;
    EXPECT_EQ(Incident::fromJson(incident.toJson()), incident);
    Json odd = incident.toJson();
    // One value is an unknown name and the other has the wrong type. Both are tolerated, whereas a
    // number for the status of a ServiceRuntime throws.
    for (const Json& value : {Json("sunspots"), Json(3)}) {
        odd["reason"] = value;
        EXPECT_FALSE(Incident::fromJson(odd).reason.has_value()) << value.dump();
    }
}

TEST(InternetRuntimeJson, writesAndRoundTrips) {
    InternetRuntime fresh;
    EXPECT_EQ(written(fresh), R"({"status":"unknown","sinceMs":null,"lastCheckMs":null,)"
                              R"("openIncidentId":null,"notified":false})");
    expectRoundTrip(fresh);
    // Each field differs from its default here, so one that was not written or not read would
    // break the equality.
    expectRoundTrip(InternetRuntime{InternetStatus::offline, 5, 6, "internet-5", true});
}

// Unknown or missing enumeration names fall back, outside the settings.
TEST(EnumFallback, unknownOrMissingNamesFallBack) {
    // An unknown name and a missing key lead to the same fallback, so a record with an unfamiliar
    // name can still be loaded.
    EXPECT_EQ(read<ServiceRuntime>(R"({"status":"sleeping"})").status, ServiceStatus::unknown);
    EXPECT_EQ(read<ServiceRuntime>(R"({})").status, ServiceStatus::unknown);
    EXPECT_EQ(read<LogEntry>(R"({"timestampMs":1,"type":"exploded"})").type,
              LogType::monitoringStarted);
    EXPECT_EQ(read<LogEntry>(R"({"timestampMs":1})").type, LogType::monitoringStarted);
    EXPECT_EQ(read<Incident>(R"({"id":"a","serviceId":"b","startMs":1,"kind":"x"})").kind,
              IncidentKind::service);
    EXPECT_EQ(read<Incident>(R"({"id":"a","serviceId":"b","startMs":1})").kind,
              IncidentKind::service);
    // Names are matched by case, so "ONLINE" is unknown and does not become online.
    EXPECT_EQ(read<InternetRuntime>(R"({"status":"ONLINE"})").status, InternetStatus::unknown);
}

TEST(NumberReading, wholeNumbersOnly) {
    // A number written as a fraction or with an exponent is accepted when its value is whole: 22.0
    // gives 22 and 1e3 gives 1000.
    EXPECT_EQ(read<ServiceConfig>(R"({"id":"a","port":22.0})").port, 22);
    EXPECT_EQ(read<LogEntry>(R"({"timestampMs":1e3})").timestampMs, 1000);
    EXPECT_EQ(read<LogEntry>(R"({"timestampMs":-5})").timestampMs, -5);
    // The largest 64-bit value must come back exactly; going through a double would round it.
    EXPECT_EQ(read<LogEntry>(R"({"timestampMs":9223372036854775807})").timestampMs,
              9223372036854775807LL);
    // A null for an optional key reads as if the key were absent.
    EXPECT_EQ(read<ServiceConfig>(R"({"id":"a","name":null,"port":null})"),
              read<ServiceConfig>(R"({"id":"a"})"));
}

// The function pointer hides the record type, so one table can hold cases for all the records.
struct FailingCase {
    const char* label;
    const char* text;
    JsonReadError (*read)(const char*);
};

// Returns a copy of the caught error for the caller to inspect. An exception of any other type is
// not caught and fails the test.
template <typename T> JsonReadError failureOf(const char* text) {
    try {
        T::fromJson(parseJsonText(QString::fromUtf8(text)));
    } catch (const JsonReadError& e) {
        return e;
    }
    // ADD_FAILURE records the failure and goes on; FAIL could not be used in a function that
    // returns a value.
    ADD_FAILURE() << "read did not fail: " << text;
    return JsonReadError("");
}

void PrintTo(const FailingCase& c, std::ostream* os) {
    *os << c.label;
}

class StrictFailure : public testing::TestWithParam<FailingCase> {};

// Asks only for a message that is not empty; the wording is left open, and a separate test checks
// that the field is named.
TEST_P(StrictFailure, readFailsWithClearMessage) {
    const auto error = GetParam().read(GetParam().text);
    EXPECT_NE(std::string(error.what()), "");
}

// Values are refused, not converted: text is no number and 1 is no boolean. The range rows matter
// because a plain cast could hide them: 4294967296 is 2 to the power of 32 and would become 0 in a
// 32-bit int, and 9223372036854775808 is one past the 64-bit maximum. 1e300 is whole but far out
// of range. For the settings an unknown enumeration name is an error, where the other records fall
// back.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrictFailure,
    testing::Values(
        FailingCase{"service not an object", R"(["id"])", failureOf<ServiceConfig>},
        FailingCase{"service without id", R"({"name":"x"})", failureOf<ServiceConfig>},
        FailingCase{"service id null", R"({"id":null})", failureOf<ServiceConfig>},
        FailingCase{"service id a number", R"({"id":5})", failureOf<ServiceConfig>},
        FailingCase{"port fraction", R"({"id":"a","port":80.5})", failureOf<ServiceConfig>},
        FailingCase{"port text", R"({"id":"a","port":"80"})", failureOf<ServiceConfig>},
        FailingCase{"port beyond int", R"({"id":"a","port":4294967296})", failureOf<ServiceConfig>},
        FailingCase{"enabled as number", R"({"id":"a","enabled":1})", failureOf<ServiceConfig>},
        FailingCase{"name as number", R"({"id":"a","name":1})", failureOf<ServiceConfig>},
        FailingCase{"status as number", R"({"status":2})", failureOf<ServiceRuntime>},
        FailingCase{"latency fraction", R"({"latencyMs":1.5})", failureOf<ServiceRuntime>},
        FailingCase{"last check text", R"({"lastCheckMs":"5"})", failureOf<ServiceRuntime>},
        FailingCase{"incident id object", R"({"id":{},"serviceId":"b","startMs":1})",
                    failureOf<Incident>},
        FailingCase{"incident without serviceId", R"({"id":"a","startMs":1})", failureOf<Incident>},
        FailingCase{"incident without start", R"({"id":"a","serviceId":"b"})", failureOf<Incident>},
        FailingCase{"incident end fraction",
                    R"({"id":"a","serviceId":"b","startMs":1,"endMs":2.5})", failureOf<Incident>},
        FailingCase{"log without timestamp", R"({"type":"serviceUp"})", failureOf<LogEntry>},
        FailingCase{"log timestamp beyond 64 bits", R"({"timestampMs":9223372036854775808})",
                    failureOf<LogEntry>},
        FailingCase{"log timestamp huge float", R"({"timestampMs":1e300})", failureOf<LogEntry>},
        FailingCase{"log duration text", R"({"timestampMs":1,"durationSeconds":"3"})",
                    failureOf<LogEntry>},
        FailingCase{"internet notified text", R"({"notified":"yes"})", failureOf<InternetRuntime>},
        FailingCase{"settings unknown view mode", R"({"serviceViewMode":"tiles"})",
                    failureOf<AppSettings>},
        FailingCase{"settings unknown icon size", R"({"serviceIconSize":"huge"})",
                    failureOf<AppSettings>},
        FailingCase{"settings unknown sort mode", R"({"serviceSortMode":"random"})",
                    failureOf<AppSettings>},
        FailingCase{"settings unknown direction", R"({"serviceSortDirection":"up"})",
                    failureOf<AppSettings>},
        FailingCase{"settings servers not a list", R"({"reliableServers":{}})",
                    failureOf<AppSettings>},
        FailingCase{"settings server not an object", R"({"reliableServers":["1.1.1.1"]})",
                    failureOf<AppSettings>},
        FailingCase{"server without host", R"({"reliableServers":[{"port":53}]})",
                    failureOf<AppSettings>},
        FailingCase{"settings retry fraction", R"({"downRetryIntervalSeconds":0.5})",
                    failureOf<AppSettings>}));

TEST(StrictFailure, messageNamesTheField) {
    const auto error = failureOf<ServiceConfig>(R"({"id":"a","port":80.5})");
    // Searches for the name with its quotes, so the word port elsewhere in the message is not
    // enough.
    EXPECT_NE(std::string(error.what()).find("\"port\""), std::string::npos) << error.what();
}

TEST(AppSettingsJson, defaultsAndServers) {
    const AppSettings defaults;
    // No settings key is required: an empty object equals a default-constructed record.
    EXPECT_EQ(read<AppSettings>("{}"), defaults);
    EXPECT_EQ(defaults.reliableServers, ReliableServer::defaults());
    // A list stored as empty stays empty; the default servers stand in only when the key is
    // absent.
    EXPECT_TRUE(read<AppSettings>(R"({"reliableServers":[]})").reliableServers.isEmpty());
    // Null gives the default even for the enumerations, although an unknown name there throws.
    EXPECT_TRUE(read<AppSettings>(R"({"serviceViewMode":null})").serviceViewMode ==
                ServiceViewMode::list);
    // Pins the full text with its key order, the three default servers, and the empty locale code,
    // which is written and not left out.
    EXPECT_EQ(written(defaults),
              R"({"downRetryIntervalSeconds":10,"connectTimeoutSeconds":5,"localeCode":"",)"
              R"("serviceViewMode":"list","serviceIconSize":"medium","serviceSortMode":"manual",)"
              R"("serviceSortDirection":"ascending","notifyNoInternet":false,)"
              R"("noInternetIncidents":false,"reliableServers":[{"host":"1.1.1.1","port":53},)"
              R"({"host":"8.8.8.8","port":53},{"host":"9.9.9.9","port":53}]})");
    expectRoundTrip(defaults);
}

TEST(AppSettingsJson, namedArguments) {
    EXPECT_EQ(AppSettings(AppSettings::Args{}), AppSettings());
    // An empty list passed on purpose must stay distinct from an argument left out, which would
    // bring in the default servers.
    const AppSettings none({.reliableServers = QList<ReliableServer>{}});
    EXPECT_TRUE(none.reliableServers.isEmpty());
    // Designated initialisers have to follow the order in which Args declares its members. The
    // connect timeout is left out on purpose, and the check below expects its default of 5.
    const AppSettings custom({.downRetryIntervalSeconds = 3,
                              .localeCode = "pl",
                              .serviceViewMode = ServiceViewMode::grid,
                              .serviceIconSize = ServiceIconSize::large,
                              .serviceSortMode = ServiceSortMode::lastIncident,
                              .serviceSortDirection = SortDirection::descending,
                              .notifyNoInternet = true,
                              .noInternetIncidents = true,
                              .reliableServers = QList<ReliableServer>{{"127.0.0.1", 5353}}});
    EXPECT_EQ(custom.downRetryIntervalSeconds, 3);
    EXPECT_EQ(custom.connectTimeoutSeconds, 5);
    EXPECT_EQ(custom.reliableServers, (QList<ReliableServer>{{"127.0.0.1", 5353}}));
    expectRoundTrip(custom);
    // Shows that the empty server list also survives being stored, and is not refilled on reading.
    expectRoundTrip(none);
}

TEST(ReliableServerJson, defaultsAndHostCleaning) {
    EXPECT_EQ(ReliableServer::defaults(),
              (QList<ReliableServer>{{"1.1.1.1", 53}, {"8.8.8.8", 53}, {"9.9.9.9", 53}}));
    // Spaces and brackets are stripped from the host, and the missing port becomes 53.
    EXPECT_EQ(ReliableServer::fromJson(parseJsonText(R"({"host":" [::1] "})")),
              (ReliableServer{"::1", 53}));
    // A host that cannot be normalised is kept as written, so reading does not fail or drop the
    // entry.
    EXPECT_EQ(ReliableServer::fromJson(parseJsonText(R"({"host":"bad host!","port":5})")),
              (ReliableServer{"bad host!", 5}));
}

} // namespace
