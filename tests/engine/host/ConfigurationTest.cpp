/*
 * Parses a JSON configuration and checks where its values go and what its error messages say. A
 * complete text serves as the base; the error cases replace one key at a time, so the complaint
 * can be traced to that key. Messages must name the key without repeating a secret value.
 */
#include "engine/host/Configuration.h"
#include "engine/data/Json.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// Has all the required keys. The optional `extra_ca_file` is left out so that its default can be
// checked.
constexpr auto kComplete = R"({
    "lookup_host": "127.0.0.1:8080", "api_host": "game.test", "identity_host": "[::1]:81",
    "reflector_host": "relay.test", "guild_reflector_host": "guild.test",
    "outside_url_scheme": "other-app", "cipher_key": "0123456789abcdef",
    "oauth": {"consumer_key": "a", "consumer_secret": "b", "token": "c", "token_secret": "d"}
})";

TEST(Configuration, ReadsEachKeyIntoItsOwnField)
{
    const Configuration read = *Configuration::Parse(kComplete);
    // The values all differ, so two swapped fields would show. The last one, absent from the text,
    // reads as empty.
    EXPECT_THAT((std::vector{read.lookupHost, read.apiHost, read.identityHost, read.reflectorHost,
                             read.guildReflectorHost, read.outsideUrlScheme, read.cipherKey,
                             read.oauth.consumerKey, read.oauth.consumerSecret, read.oauth.token,
                             read.oauth.tokenSecret, read.extraCaFile}),
                testing::ElementsAre("127.0.0.1:8080", "game.test", "[::1]:81", "relay.test",
                                     "guild.test", "other-app", "0123456789abcdef", "a", "b", "c",
                                     "d", ""));
}

TEST(Configuration, NamesTheKeyThatIsMissingOrMalformed)
{
    // Null counts as missing, while a value of the wrong type or form is malformed. A host must
    // come without a scheme, the scheme `https` is refused as an outside one, and a nested key is
    // named with its parent, as in `oauth.consumer_secret`.
    const struct {
        const char* key;
        JsonValue value;
        const char* complaint;
    } cases[] = {
        {"api_host", nullptr, "\"api_host\" is missing"},
        {"api_host", "http://game.test", "\"api_host\" must be"},
        {"lookup_host", 8080, "\"lookup_host\" must be"},
        {"outside_url_scheme", "https", "\"outside_url_scheme\" must be"},
        {"cipher_key", "short secret", "\"cipher_key\" must be"},
        {"oauth", JsonObject{{"consumer_key", "a"}}, "\"oauth.consumer_secret\" is missing"},
        {"extra_ca_file", true, "\"extra_ca_file\" must be"},
    };
    for (const auto& [key, value, complaint] : cases) {
        JsonObject json = JsonObject::Parse(kComplete);
        // Replaces the complete value, so the `oauth` case loses its other three members too.
        json.Set(key, value);
        const std::string error = Configuration::Parse(json.ToString()).Error();
        EXPECT_THAT(error, HasSubstr(complaint));
        // Checked for each case, though it matters for the cipher key, whose rejected value must
        // not end up in a log.
        EXPECT_THAT(error, Not(HasSubstr("short secret")));
    }
}

TEST(Configuration, DoesNotQuoteABrokenFile)
{
    // The text breaks off inside the secret, just where a parser quoting the faulty spot would
    // reveal it.
    const auto result = Configuration::Parse(R"({"cipher_key": "hush)");
    EXPECT_FALSE(result);
    EXPECT_THAT(result.Error(), Not(HasSubstr("hush")));
}

} // namespace
