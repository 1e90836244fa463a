#include "models/json_error.h"
#include "models/json_list.h"
#include "models/service_config.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonList, decodeGivesEmptyForAbsentEmptyOrNonArray) {
    EXPECT_TRUE(decodeJsonList(std::nullopt).isEmpty());
    EXPECT_TRUE(decodeJsonList(QString()).isEmpty());
    EXPECT_TRUE(decodeJsonList(QStringLiteral("{\"a\":1}")).isEmpty());
    EXPECT_TRUE(decodeJsonList(QStringLiteral("42")).isEmpty());
    EXPECT_EQ(decodeJsonList(QStringLiteral("[{},1]")).size(), 2);
    EXPECT_THROW(decodeJsonList(QStringLiteral("[")), JsonReadError);
}

TEST(JsonList, parseRejectsWhatIsNotJson) {
    for (const char* text : {"", "{", "[1,]", "{'a':1}", "nul", "[1] x", "\"\\ud800\""})
        EXPECT_THROW(parseJsonText(QString::fromUtf8(text)), JsonReadError) << text;
    EXPECT_EQ(parseJsonText(QStringLiteral(" [1] ")), Json::array({1}));
}

TEST(JsonList, deepNestingDoesNotOverflowTheStack) {
    const QString deep = QString(200000, QLatin1Char('[')) + QString(200000, QLatin1Char(']'));
    EXPECT_TRUE(parseJsonText(deep).is_array());
}

TEST(JsonList, encodeKeepsOrderCompactly) {
    ServiceConfig a;
    a.id = "a";
    ServiceConfig b;
    b.id = "b";
    const QString text = encodeJsonList(QList<ServiceConfig>{a, b});
    EXPECT_TRUE(text.startsWith(R"([{"id":"a",)"));
    EXPECT_TRUE(text.contains(R"(},{"id":"b",)"));
    EXPECT_EQ(encodeJsonList(QList<ServiceConfig>{}), "[]");
}

TEST(JsonList, invalidUtf8IsReplacedNotThrown) {
    Json value = Json::object();
    value["name"] = std::string("ok\xff\xfe tail");
    QString text;
    ASSERT_NO_THROW(text = jsonText(value));
    EXPECT_TRUE(text.startsWith(R"({"name":"ok)"));
    EXPECT_TRUE(text.endsWith(R"( tail"})"));
    EXPECT_NO_THROW(parseJsonText(text));
}

TEST(JsonList, loneSurrogateInANameIsWritable) {
    ServiceConfig c;
    c.id = "s";
    c.name = QString(QChar(0xD800)) + "x";
    QString text;
    ASSERT_NO_THROW(text = jsonText(c.toJson()));
    EXPECT_EQ(ServiceConfig::fromJson(parseJsonText(text)).id, "s");
}

} // namespace
