/*
 * Parses URL messages from a page into scheme, path and decoded arguments.
 */
#include "engine/host/PageMessage.h"

#include <gtest/gtest.h>

TEST(PageMessage, SplitsAUrlKeepingCaseAndOrder)
{
    // The scheme becomes lower case while the path keeps its case, and a fragment is dropped.
    // Values are decoded once, so `%2520` gives `%20`. A repeated name keeps its first place with
    // the last value, and a pair without a name is skipped.
    const PageMessage cases[] = {
        {"lumbra", "playSound", {{"se", "4"}, {"bgm", "1"}}, "Lumbra:playSound?se=4&bgm=1#top"},
        {"lumbra", "playSound", {}, "lumbra://playSound"},
        {"lumbra", "add", {{"url", "http://h/?a=%20&b"}}, "lumbra:add?url=http://h/?a=%2520%26b"},
        {"lumbra", "w", {{"名", "a b+"}, {"flag", ""}}, "lumbra:w?%E5%90%8D=a+b%2B&&flag&=x"},
        {"lumbra", "w", {{"a", "3"}, {"b", "2"}}, "lumbra:w?a=1&b=2&a=3"},
        {"", "", {}, ""},
    };
    for (const PageMessage& expected : cases) {
        SCOPED_TRACE(expected.rawMessage);
        const PageMessage message = PageMessage::Parse(expected.rawMessage);
        EXPECT_EQ(message.scheme, expected.scheme);
        EXPECT_EQ(message.path, expected.path);
        EXPECT_EQ(message.arguments, expected.arguments);
        EXPECT_EQ(message.rawMessage, expected.rawMessage);
    }
}
