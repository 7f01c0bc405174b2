/*
 * Pins down text helpers by example: path joining, server text, display width and wrapping, emoji
 * removal, query strings and JSON conversion. They are plain calls without a world.
 */
#include "foundation/util/StringUtil.h"

#include "foundation/util/EmojiUtil.h"
#include "foundation/util/JsonUtil.h"
#include "foundation/util/QueryUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtilTest, ACombinedPathNeverBeginsWithASlash)
{
    EXPECT_EQ(StringUtil::CombinePath({"", "a", "b"}), "a/b");
    // Only a leading slash is dropped; a doubled one inside stays.
    EXPECT_EQ(StringUtil::CombinePath({"/a/", "b"}), "a//b");
    EXPECT_EQ(StringUtil::CombinePath({"/", ""}), "");
}

TEST(StringUtilTest, CleansUpServerText)
{
    // In the raw string \n is two characters, which become one line break. The tag is matched in
    // lower case only.
    EXPECT_EQ(StringUtil::HtmlToNative(R"(一<br>二\n三<BR>)"), "一\n二\n三<BR>");
    EXPECT_EQ(StringUtil::StripJsonMetaChars(R"(img\/a\b)"), R"(img/a\b)");
    EXPECT_EQ(StringUtil::UnescapeJson(R"({\"a\":1})"), R"({"a":1})");
    EXPECT_EQ(StringUtil::UnicodeEscape("'あ😀"), R"(\u0027\u3042\ud83d\ude00)");
}

TEST(StringUtilTest, MeasuresAndWrapsByDisplayWidth)
{
    // Full-width characters count two, half-width katakana one, a tab nothing and an emoji four.
    for (const auto& [text, width] :
         {std::pair{"ab", 2}, {"あい", 4}, {"ｱｲ", 2}, {"\t", 0}, {"😀", 4}, {"", 0}}) {
        EXPECT_EQ(StringUtil::StringWidth(text), width) << text;
    }
    // The break follows the character that reaches the limit, so a line may exceed it: two wide
    // characters make 4 against 3.
    EXPECT_EQ(StringUtil::WrapByStringWidth("あいう", 3, "|"), "あい|う");
    EXPECT_EQ(StringUtil::WrapByStringWidth("abcd", 2, "|"), "ab|cd");
    EXPECT_EQ(StringUtil::WrapByStringWidth("abc", 0, "|"), "a|b|c");
    EXPECT_EQ(StringUtil::WrapByStringWidth("a😀b", 2, "|"), "a😀|b");
}

TEST(EmojiUtilTest, RemovesEmojiAndKeepsText)
{
    EXPECT_EQ(EmojiUtil::TrimSurrogates("突撃©だ😀⚡☆♪1"), "突撃だ☆♪1");
    // The keycaps of # and 9 vanish, leaving the two spaces, while that of 0 stays.
    EXPECT_EQ(EmojiUtil::TrimSurrogates("#\u20E3 9\u20E3 0\u20E3"), "  0\u20E3");
}

TEST(QueryUtilTest, WritesTheQueryThatTheServerSigns)
{
    EXPECT_EQ(QueryUtil::GetQueryString({{"a b", "/é"}, {"c", "~*()"}}), "a+b=%2F%C3%A9&c=~*()");
    EXPECT_EQ(QueryUtil::GetQueryString({{"a", "1"}, {"a", "1"}}), "a=1&a=1&");
    EXPECT_EQ(QueryUtil::GetQueryString({}), "");
}

TEST(JsonUtilTest, KeepsOnlyTextsDoublesAndFlags)
{
    // The integer and the empty value are dropped.
    const JsonObject object = Lumbra::JsonUtil::ConvertHashtableToJsonObject(
        {{"a", std::string("x")}, {"b", 1.5}, {"c", true}, {"d", 7}, {"e", {}}});
    EXPECT_EQ(object.ToString(), R"({"a":"x","b":1.5,"c":true})");
}

} // namespace
