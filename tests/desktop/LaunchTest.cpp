/*
 * Prepares a launch on a temporary data folder holding one finished file and one half-saved file,
 * and checks that only the half-saved one is removed.
 */
#include "desktop/Launch.h"

#include "desktop/Options.h"
#include "engine/data/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchTest, AStartSweepsWhatAnEarlierRunLeftUnfinishedInTheFilesFolder)
{
    const TemporaryFolder data;
    const std::string configuration = data.Path() + "/client.json";
    ASSERT_TRUE(Files::Write(configuration, R"({
        "lookup_host": "127.0.0.1:1", "api_host": "127.0.0.1:1", "identity_host": "127.0.0.1:1",
        "reflector_host": "127.0.0.1:1", "guild_reflector_host": "127.0.0.1:1",
        "outside_url_scheme": "lumbra-outside", "cipher_key": "0123456789abcdef",
        "oauth": {"consumer_key": "a", "consumer_secret": "b", "token": "c", "token_secret": "d"}
    })"));
    // A picture that the texture loader was saving when the game was killed: no download writes
    // it again.
    const std::string whole = data.Path() + "/files/client_files/json/sol_rect.json";
    // The ending ".saving" is what sets this file apart from a finished one; its content is just
    // the first four bytes of a PNG.
    const std::string cut = data.Path() + "/files/client_files/job/job007.png.saving";
    ASSERT_TRUE(Files::Write(whole, "[]"));
    ASSERT_TRUE(Files::Write(cut, "\x89PNG"));

    const Result<Launch> launch =
        Launch::Prepare({.configFile = configuration, .dataFolder = data.Path(), .launchUrl = ""});
    ASSERT_TRUE(launch) << launch.Error();
    EXPECT_FALSE(Files::Exists(cut));
    // The finished file must survive with its content. A failed read becomes an empty string,
    // which does not match either.
    EXPECT_EQ(Files::Read(whole).ValueOr(""), "[]");
}

} // namespace
