/*
 * Lays out short texts in small boxes and compares where lines break, where letters stand and
 * which tags apply to them. The sizes make for easy sums: a Japanese letter is as wide as its size
 * and the Latin ones here half of that, so at size 10 a line of 40 holds four or eight. Many
 * checks spell the layout as a string with bars between lines.
 */
#include "engine/ui/TextLayout.h"

#include "engine/data/Text.h"
#include "support/SceneTest.h"

namespace {

using TextLayoutTest = SceneTest;

/// The letters, with a bar wherever a new line begins.
std::string Lines(const TextLayout& layout)
{
    std::u16string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // A new line is told by the pen's height alone, so an empty line between two others would
        // leave one bar, not two.
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) {
            text += u'|';
        }
        text += static_cast<char16_t>(layout.letters[i].character);
    }
    return ToUtf8(text);
}

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfEachScript)
{
    // Four letters would fit, but 。 may not begin a line and 「 may not end one, so a letter more
    // moves down. The space after "two" stays on the line it ends.
    const std::pair<const char*, const char*> cases[] = {
        {"いろはにほへと", "いろはに|ほへと"}, {"いろはに。ほ", "いろは|に。ほ"},
        {"いろは「に」", "いろは|「に」"},     {"one two three", "one two |three"},
        {"abcdefghijk", "abcdefgh|ijk"},       {"い\r\nろ", "い|ろ"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(TextLayout::Make(text, {.size = 10, .wrap = true}, {40, 100})), lines);
    }
    // Not even one letter fits, yet a line has to take one, or breaking would get nowhere.
    EXPECT_EQ(Lines(TextLayout::Make("いろ", {.size = 10, .wrap = true}, {1, 1})), "い|ろ");
}

TEST_F(TextLayoutTest, BreaksOnlyBetweenPhrasesWhenAskedAndShrinksAPhraseTooLongForALine)
{
    const TextFormat anywhere{.size = 10, .wrap = true, .bestFit = true};
    TextFormat phrases = anywhere;
    phrases.phrases = true;
    EXPECT_EQ(Lines(TextLayout::Make("いろ、はにほへ", anywhere, {40, 100})), "いろ、は|にほへ");
    EXPECT_EQ(Lines(TextLayout::Make("いろ、はにほへ", phrases, {40, 100})), "いろ、|はにほへ");
    EXPECT_EQ(Lines(TextLayout::Make("いろ！\nはに", phrases, {40, 100})), "いろ！|はに");

    // The first phrase has six letters, 60 wide in a box of 40, so the text shrinks to two thirds
    // or less instead of breaking inside the phrase.
    const TextLayout shrunk = TextLayout::Make("いろはにほ、へと", phrases, {40, 100});
    EXPECT_EQ(Lines(shrunk), "いろはにほ、|へと");
    EXPECT_LE(shrunk.size.x, 40);
}

TEST_F(TextLayoutTest, AlignsInTheBox)
{
    const auto pen = [](Vec2 align) {
        return TextLayout::Make("兵糧", {.size = 25, .align = align}, {100, 75}).letters[0].pen;
    };
    // The text is 50 by 25 in a box of 100 by 75, so from one alignment to the next it shifts by
    // 25 both ways. y grows upwards, and the pen stands 3 above the text's lower edge.
    EXPECT_NEAR((pen(Align::TopLeft) - Vec2(0, 53)).Length(), 0, 0.01);
    EXPECT_NEAR((pen(Align::Center) - Vec2(25, 28)).Length(), 0, 0.01);
    EXPECT_NEAR((pen(Align::BottomRight) - Vec2(50, 3)).Length(), 0, 0.01);
}

TEST_F(TextLayoutTest, BestFitShrinksOnlyWhatOverflows)
{
    const TextFormat format{.size = 20, .bestFit = true};
    EXPECT_EQ(TextLayout::Make("いろはにほ", format, {100, 20}).scale, 1);

    const TextLayout shrunk = TextLayout::Make("いろはにほ", format, {60, 20});
    EXPECT_LE(shrunk.size.x, 60);
    // The lower bound keeps the text from shrinking much further than it needs to.
    EXPECT_GT(shrunk.size.x, 56);
    EXPECT_NEAR(shrunk.letters[0].size, shrunk.size.x / 5, 0.01);
}

TEST_F(TextLayoutTest, ALineThatMayBeElidedEndsInAnEllipsisWhereItWouldOverflow)
{
    const TextFormat format{.size = 10, .elide = true};
    // The ellipsis takes 10 of the 40, leaving room for three Japanese or six Latin letters. A
    // space before it is dropped, and text after a line break counts as cut off although い alone
    // is short.
    const std::pair<const char*, const char*> cases[] = {
        {"いろはにほへと", "いろは…"}, {"いろは", "いろは"},       {"いろ はにほ", "いろ…"},
        {"い\nろはにほへ", "い…"},     {"abcdefghijk", "abcdef…"},
    };
    for (const auto& [text, shown] : cases) {
        const TextLayout layout = TextLayout::Make(text, format, {40, 20});
        EXPECT_EQ(Lines(layout), shown) << text;
        EXPECT_LE(layout.size.x, 40) << text;
    }
    EXPECT_EQ(Lines(TextLayout::Make("いろはにほへと", {.size = 10}, {40, 20})), "いろはにほへと");
}

TEST_F(TextLayoutTest, TagsNest)
{
    const auto letters =
        ReadLetters("a<color=#FF000080>b<size=40><color=yellow>c</color>d</size></color>e",
                    {.size = 10, .rich = true});
    ASSERT_EQ(letters.size(), 5U);
    EXPECT_EQ(letters[1].color, Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(letters[2].color, Color(1, 1, 0));
    // Closing a tag brings back the value around it: d is red again but still of size 40, and e
    // has no colour of its own.
    EXPECT_EQ(letters[3].color, letters[1].color);
    EXPECT_EQ(letters[3].size, 40);
    EXPECT_EQ(letters[4].color, std::nullopt);
    EXPECT_EQ(letters[4].size, 10);
}

TEST_F(TextLayoutTest, WhatIsNoTagStaysText)
{
    for (const char* text :
         {"<b>x</b>", "</color>", "<size=99999>", "<color=#12345G>", "1<2", "<"}) {
        EXPECT_EQ(Lines(TextLayout::Make(text, {.rich = true}, {})), text);
    }
    EXPECT_EQ(Lines(TextLayout::Make("<size=40>x", {}, {})), "<size=40>x");
}

TEST_F(TextLayoutTest, EscapedTextShowsAsItStandsUnderTheTagsAroundIt)
{
    for (const char* text : {"<color=red>x</color>", "</color>y", "<size=40>z", "<lt>", "a<<b>"}) {
        // Unescaped, a closing tag inside the text would end the yellow early. The final ! shows
        // that the colour ends just where the outer tag closes.
        const std::string tagged = "<color=yellow>" + EscapeTags(text) + "</color>!";
        const auto letters = ReadLetters(tagged, {.size = 10, .rich = true});
        std::u16string shown;
        for (const Letter& letter : letters) {
            shown += static_cast<char16_t>(letter.character);
            EXPECT_EQ(letter.size, 10) << text;
        }
        EXPECT_EQ(ToUtf8(shown), std::string(text) + "!");
        EXPECT_EQ(letters.front().color, Color(1, 1, 0)) << text;
        EXPECT_EQ(letters.back().color, std::nullopt) << text;
    }
}

} // namespace
