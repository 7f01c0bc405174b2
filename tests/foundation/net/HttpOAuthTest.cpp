/*
 * Compares the OAuth 1.0 headers that HttpOAuth builds with a signature computed elsewhere. Fixed
 * OAuth fields make the signature repeatable, while the last test lets the code choose its own
 * time and nonce.
 */
#include "foundation/net/HttpOAuth.h"

#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using HttpOAuthTest = WorldTest;

std::string Signed(std::string_view url, const TextPairs& parameters)
{
    // The secrets hold a space and an ampersand because OAuth percent-encodes each before joining
    // them with "&": the key is "c%20s&t%26s". The fields stand in reverse order to show that the
    // header sorts them.
    return HttpOAuth::Create(url, parameters, "c s", "t&s",
                             {{"oauth_version", "1.0"},
                              {"oauth_token", "tk"},
                              {"oauth_timestamp", "1700000000"},
                              {"oauth_nonce", "n-1"},
                              {"oauth_signature_method", "HMAC-SHA1"},
                              {"oauth_consumer_key", "ck"}});
}

TEST_F(HttpOAuthTest, SignsAsTheServerDoes)
{
    // The signature is Python's HMAC of a base string written out by hand.
    const std::string expected =
        R"(OAuth oauth_consumer_key="ck", oauth_nonce="n-1", )"
        R"(oauth_signature="kegsriOypJQeEeEepniZ9NUVA8s%3D", oauth_signature_method="HMAC-SHA1", )"
        R"(oauth_timestamp="1700000000", oauth_token="tk", oauth_version="1.0")";
    EXPECT_EQ(
        Signed("http://game.test/login/register", {{"social_id", "ab+=%0A"}, {"a", "x y(*)"}}),
        expected);
    // The same signature must come out although the parameters are swapped, the address ends in a
    // slash and a query, and the line break is given raw instead of as "%0A".
    EXPECT_EQ(
        Signed("http://game.test/login/register/?q=1", {{"a", "x y(*)"}, {"social_id", "ab+=\n"}}),
        expected);
    // A parameter may not reuse the name of an OAuth field.
    EXPECT_THROW(Signed("http://game.test/", {{"oauth_token", "mine"}}), std::invalid_argument);
}

TEST_F(HttpOAuthTest, StampsEachHeaderWithTheTimeAndAFreshNonce)
{
    const auto header = [] {
        return HttpOAuth::CreateOAuthForBruxServer("u", {}, "ck", "cs", "tk", "ts");
    };
    EXPECT_THAT(
        header(),
        testing::MatchesRegex(
            R"(.*key="ck", oauth_nonce="[-0-9a-f]{36}".*timestamp="1767236400", oauth_token="tk".*)"));
    EXPECT_NE(header(), header());
}

} // namespace
