/*
 * Checks that JSON is written back as it was read, that malformed or wrongly typed input is
 * refused, and that missing values can be read without checks. Lookups on absent members give
 * empty objects, arrays or defaults, so they can be chained, and an empty result from a failed
 * parse tests as false. Copies of a value are independent of later changes.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Json, WritesWhatItReadWithMembersInOrder)
{
    // The output must match byte for byte: the long number stays free of an exponent, the control
    // character stays escaped, and the slash and the Chinese character are written plainly.
    const std::string text =
        R"({"z":1,"a":[true,false,null,-2.5,1700000000000],"m":{"路":"a/b\"\\\n\u0001"},"e":[]})";
    EXPECT_EQ(JsonObject::Parse(text).ToString(), text);
    // The two last escapes are a surrogate pair and must join into a single character.
    EXPECT_EQ(JsonObject::Parse(R"( {"a" : "\u3042\/\ud83d\ude00"} )").GetString("a"), "あ/😀");
}

TEST(Json, RefusesWhatIsNotTheKindAskedFor)
{
    // `[1]` and `null` are valid JSON but not objects, `\xff` is not valid UTF-8, and 1e999 is
    // beyond the range of a double.
    for (const char* text : {"", " ", "{", R"({"a":1} x)", R"({"a":1,})", "[1]", "null",
                             "{\"a\":\"\xff\"}", R"({"a":1e999})"}) {
        EXPECT_FALSE(JsonObject::Parse(text)) << text;
    }
    EXPECT_FALSE(JsonArray::Parse("{}"));
    EXPECT_TRUE(JsonObject::Parse("{}"));
    EXPECT_TRUE(JsonArray::Parse("[]"));
}

TEST(Json, LimitsDepth)
{
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(JsonValue::Parse(nested(JsonValue::kMaxDepth)));
    // The depth must be limited while parsing, since recursing 100,000 levels could exhaust the
    // stack.
    EXPECT_EQ(JsonValue::Parse(nested(100'000)).Error(), "nested too deeply");
}

TEST(Json, ReadsMissingThingsAsEmpty)
{
    const auto context = JsonObject::Parse(R"({"text":"x","flag":"true","list":[{"id":3},7]})");
    EXPECT_EQ(context.GetObject("lhs").GetObject("art").GetArray("all")[2].AsObject().GetInt("x"),
              0);
    EXPECT_FALSE(context.GetObject("text"));
    EXPECT_FALSE(context.GetArray("none"));
    // The text "true" does not count as a boolean.
    EXPECT_FALSE(context.GetBoolean("flag"));
    EXPECT_EQ(context.GetString("list"), "");
    EXPECT_EQ(context.GetInt("none", 5), 5);
    EXPECT_TRUE(std::isnan(context.GetNumber("none")));
    // A missing member gives the largest integer here and NaN above, whereas a null member gives 0
    // from both, as the table of the next test shows.
    EXPECT_EQ(context.GetNumberForLong("none"), std::numeric_limits<std::int64_t>::max());

    const auto objects = context.GetArray("list").Objects();
    // The 7 is not an object but keeps its place as an empty one, so positions still match the
    // array.
    ASSERT_EQ(objects.size(), 2U);
    EXPECT_EQ(objects[0].GetInt("id"), 3);
    EXPECT_FALSE(objects[1]);
    EXPECT_TRUE(context.GetArray("list")[-1].IsNull());
}

TEST(Json, ReadsNumbersAlsoFromTexts)
{
    // `whole` is 0 unless the value reads as plain integer digits; even the bare 1000000000000000
    // gives 0, while the quoted 17 digits survive in full. Bare 0.30000000000000004 loses its last
    // digits and equals 0.3. Commas are dropped before the decimal point, so "1,000.5e1" is 1000.5
    // * 10 = 10005, but a comma after the point spoils the number.
    const struct {
        const char* json;
        double number;
        std::int64_t whole;
    } cases[] = {
        {"12", 12, 12},
        {"-1.5", -1.5, 0},
        {"0.30000000000000004", 0.3, 0},
        {"1000000000000000", 1e15, 0},
        {R"(" +12 ")", 12, 12},
        {R"("1,000.5e1")", 10005, 0},
        {R"("1.0,5")", 0, 0},
        {R"("12345678901234567")", 12345678901234567.0, 12345678901234567},
        {R"("nan")", 0, 0},
        {R"("12x")", 0, 0},
        {"true", 0, 0},
        {"null", 0, 0},
        {"[1]", 0, 0},
    };
    for (const auto& [json, number, whole] : cases) {
        const auto object = JsonObject::Parse(std::string(R"({"n":)") + json + "}");
        EXPECT_EQ(object.GetNumber("n"), number) << json;
        EXPECT_EQ(object.GetNumberForLong("n"), whole) << json;
    }
}

TEST(Json, KeepsTheLastValueOfARepeatedKey)
{
    // The repeated key takes the later value but stays at its first position.
    EXPECT_EQ(JsonObject::Parse(R"({"a":1,"b":2,"a":3})").ToString(), R"({"a":3,"b":2})");
}

TEST(Json, ChangesLeaveCopiesAlone)
{
    const JsonObject original{{"id", 1}, {"name", "a"}, {"cards", JsonArray{1, "2"}}};
    JsonArray cards = original.GetArray("cards");
    cards.Remove(0);
    // An index past the end changes nothing. The array goes from [1,"2"] to ["2"] and then, with
    // the empty array added, to ["2",[]].
    cards.Remove(5);
    cards.Add(JsonArray());
    JsonObject changed = original;
    changed.Set("id", cards);
    changed.Remove("name");
    changed.Set("self", original.GetObject("none"));
    // Raw text is written out untouched, so its escape is not turned into the letter.
    changed.Set("raw", JsonValue::Raw(R"("\u0061")"));

    EXPECT_EQ(original.ToString(), R"({"id":1,"name":"a","cards":[1,"2"]})");
    EXPECT_EQ(changed.ToString(), R"({"id":["2",[]],"cards":[1,"2"],"self":{},"raw":"\u0061"})");
}

} // namespace
