/*
 * Tests the rules for the service form: which texts are accepted for host, port and interval, how
 * numbers are held to their range, which messages belong to the errors, and how new ids are made.
 * These are plain functions, so the tests are mostly tables of input and expected answer.
 */
#include "l10n/lookup_app_localizations.h"
#include "service_edit/service_form_rules.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ServiceFormRules;

TEST(ServiceFormRules, FieldRules) {
    struct Case {
        const char* host;
        FieldError error;
    };
    // Spaces around the text are ignored, and spaces alone count as empty. A full https address
    // may carry a port, path and query, but a bare host may not: "router:8080" is refused. Square
    // brackets let an IPv6 address keep its colons.
    const Case hosts[] = {{"", FieldError::required},
                          {"   ", FieldError::required},
                          {" nas.lan ", FieldError::none},
                          {"https://nas.lan:8443/status?x=1", FieldError::none},
                          {"ftp://files.lan", FieldError::host},
                          {"http://user@nas.lan", FieldError::host},
                          {"nas.lan/status", FieldError::host},
                          {"me@nas.lan", FieldError::host},
                          {"nas?x", FieldError::host},
                          {"nas#x", FieldError::host},
                          {"router:8080", FieldError::host},
                          {"[2001:db8::1]", FieldError::none}};
    for (const Case& c : hosts)
        EXPECT_EQ(validateHost(QString::fromUtf8(c.host)), c.error) << c.host;

    // Leading zeros and outer spaces do no harm: "00080" is port 80. The valid range is 1 to
    // 65535.
    const std::pair<const char*, bool> ports[] = {
        {"", false},      {"0", false},    {"1", true},     {"65535", true},
        {"65536", false}, {"00080", true}, {" 443 ", true}, {"4a", false}};
    for (const auto& [text, valid] : ports)
        EXPECT_EQ(validatePort(text) == FieldError::none, valid) << text;

    // At least 5. The last two are the largest signed 64-bit number and the one after it, which no
    // longer fits and is refused.
    const std::pair<const char*, bool> intervals[] = {{"", false},
                                                      {"0", false},
                                                      {"4", false},
                                                      {"5", true},
                                                      {"005", true},
                                                      {"86400", true},
                                                      {"9223372036854775807", true},
                                                      {"9223372036854775808", false}};
    for (const auto& [text, valid] : intervals)
        EXPECT_EQ(validateInterval(text) == FieldError::none, valid) << text;
}

TEST(ServiceFormRules, RecordFieldsTakeTheLargestValueBeyondTheirRange) {
    EXPECT_EQ(clampedWholeNumber("00080"), 80);
    // This text passes validateInterval but exceeds a 32-bit int, so it becomes the largest int
    // instead of wrapping round.
    EXPECT_EQ(clampedWholeNumber("9223372036854775807"), 2147483647);
}

TEST(ServiceFormRules, MessagesComeFromTheCatalogue) {
    const auto de = lookupAppLocalizations("de");
    EXPECT_EQ(errorText(FieldError::required, *de), "Pflichtfeld");
    EXPECT_EQ(errorText(FieldError::port, *de), "Gib einen Port zwischen 1 und 65535 ein");
    EXPECT_EQ(errorText(FieldError::none, *de), "");
}

// The digits run from 0 to 9 and then a to z, so 35 is "z" and 36 is "10", one times 36 plus zero.
TEST(ServiceFormRules, NewIdsAreMicrosecondsInBase36) {
    EXPECT_EQ(serviceIdFor(0), "0");
    EXPECT_EQ(serviceIdFor(35), "z");
    EXPECT_EQ(serviceIdFor(36), "10");
    // 2026-12-15 12:00:00 UTC in microseconds.
    EXPECT_EQ(serviceIdFor(1'797'336'000'000'000), "hp3orck5c0");
    const QString id = newServiceId();
    // Ten characters cover 36^9 to 36^10 - 1 microseconds, roughly the years 1973 to 2085.
    EXPECT_TRUE(QRegularExpression("^[0-9a-z]{10}$").match(id).hasMatch()) << id.toStdString();
    // Less or equal, because two calls within the same microsecond give the same id. Comparing as
    // text works since digits sort before letters.
    EXPECT_LE(id, newServiceId()); // later ids sort after earlier ones while they are ten long
}
