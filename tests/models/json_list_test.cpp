/*
 * Exercises the JSON text layer below the records: parsing text, decoding a stored list, and
 * encoding values again. The parser is held to the JSON library's results, and the writer must
 * produce parseable text even from strings that have no valid Unicode form.
 */
#include "models/json_error.h"
#include "models/json_list.h"
#include "models/service_config.h"

#include <gtest/gtest.h>

namespace {

// Missing text and valid JSON of another kind give an empty list, but broken JSON throws. Elements
// are not checked at this level, so {} and 1 both count.
TEST(JsonList, decodeGivesEmptyForAbsentEmptyOrNonArray) {
    EXPECT_TRUE(decodeJsonList(std::nullopt).isEmpty());
    EXPECT_TRUE(decodeJsonList(QString()).isEmpty());
    EXPECT_TRUE(decodeJsonList(QStringLiteral("{\"a\":1}")).isEmpty());
    EXPECT_TRUE(decodeJsonList(QStringLiteral("42")).isEmpty());
    EXPECT_EQ(decodeJsonList(QStringLiteral("[{},1]")).size(), 2);
    EXPECT_THROW(decodeJsonList(QStringLiteral("[")), JsonReadError);
}

TEST(JsonList, parseRejectsWhatIsNotJson) {
    // Empty text throws here, although decodeJsonList reads it as an empty list. The last entry is
    // a JSON escape for half a surrogate pair.
    for (const char* text : {"", "{", "[1,]", "{'a':1}", "nul", "[1] x", "\"\\ud800\""})
        EXPECT_THROW(parseJsonText(QString::fromUtf8(text)), JsonReadError) << text;
    EXPECT_EQ(parseJsonText(QStringLiteral(" [1] ")), Json::array({1}));
}

// The stored text reads as the library's own parser reads it: member order, numbers of every
// kind, and a repeated key keeping its first place with its last value, in a small object and
// in one large enough to be looked up through an index.
TEST(JsonList, parseReadsAsTheLibraryParserDoes) {
    std::string wide = "{";
    // Keys run down from k39 to k0, so insertion order differs from sorted order. The repeats
    // appended below must leave k39 first and k3 in its old place with the value {"x":-2}.
    for (int i = 0; i < 40; ++i)
        wide += "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    wide += R"("k3":"again","k39":[true,null],"k3":{"x":1.5,"x":-2}})";
    const std::string texts[] = {
        R"({"b":1,"a":2,"b":3})",
        R"([{"id":"x","n":18446744073709551615,"m":-9223372036854775808,"f":1.5e300}])",
        R"({"a":{"b":{"c":[1,{"d":"\u00e9"}]}},"e":[],"f":{}})",
        R"("text")",
        "7",
        wide,
    };
    for (const std::string& text : texts) {
        const Json ours = parseJsonText(QString::fromStdString(text));
        const Json theirs = Json::parse(text);
        EXPECT_EQ(ours, theirs) << text;
        // Equality can hold between 1 and 1.0; the dumps also compare how numbers are written and
        // the member order.
        EXPECT_EQ(ours.dump(), theirs.dump()) << text;
    }
}

TEST(JsonList, deepNestingDoesNotOverflowTheStack) {
    // A parser that recursed once per bracket would need 200000 nested calls. Destroying the value
    // must cope with the same depth.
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
    // Neither 0xff nor 0xfe can occur in UTF-8. Only the text around them is checked, not what
    // replaces them.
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
    // A lone high surrogate fits in a QString but has no UTF-8 form. Only the id is compared
    // afterwards, since the name need not survive unchanged.
    c.name = QString(QChar(0xD800)) + "x";
    QString text;
    ASSERT_NO_THROW(text = jsonText(c.toJson()));
    EXPECT_EQ(ServiceConfig::fromJson(parseJsonText(text)).id, "s");
}

} // namespace
