/*
 * Checks splitting, trimming, number parsing, digit grouping, UTF-16 lengths and query encoding,
 * mostly at their edge cases.
 */
#include "engine/data/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, SplitsAndReplaces)
{
    EXPECT_EQ(Split(",a,,b,", ","), (std::vector<std::string>{"", "a", "", "b", ""}));
    EXPECT_EQ(SplitOnce("1,no, never", ",").second, "no, never");
    EXPECT_EQ(SplitOnce("1", ","), (std::pair<std::string, std::string>{"1", ""}));
    // Replaced text is not searched again, or this would never end. An empty pattern, as in the
    // next line, changes nothing.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(Trim(" \t"), "");
    // Case changes for ASCII letters only; the accented letter stays.
    EXPECT_EQ(ToUpper(Trim(" set-cookieé\n")), "SET-COOKIEé");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit)
{
    EXPECT_EQ(ParseInt(" -12 "), -12);
    // The last text is one more than the largest 32-bit integer.
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    EXPECT_FALSE(ParseDouble("inf"));
}

TEST(Text, GroupsDigits)
{
    EXPECT_EQ(Grouped(999), "999");
    EXPECT_EQ(Grouped(-100), "-100");
    EXPECT_EQ(Grouped(-1234567), "-1,234,567");
}

TEST(Text, CountsAndCutsUtf16Units)
{
    EXPECT_EQ(Utf16Length("aあ😀"), 4);
    // The units are 1 + 1 + 2, so a cut after 3 would split the emoji's surrogate pair. The whole
    // character is dropped instead.
    EXPECT_EQ(Utf16Left("aあ😀", 3), "aあ");
    EXPECT_EQ(Utf16Left("aあ😀", 9), "aあ😀");
    EXPECT_EQ(Utf16Left("a", -1), "");
}

TEST(Text, EncodesQueries)
{
    const TextPairs pairs{{"a b", "é/+(~*)"}, {"info[]", ""}};
    EXPECT_EQ(EncodeQuery(pairs), "a+b=%C3%A9%2F%2B(~*)&info%5B%5D=");
    EXPECT_EQ(DecodeQuery(EncodeQuery(pairs)), pairs);
    // Incomplete or invalid escapes stay as they are, and so does the plus sign, which
    // `DecodeQuery` reads as a space.
    EXPECT_EQ(PercentDecode("100%+%zz%-1%4"), "100%+%zz%-1%4");
}

} // namespace
