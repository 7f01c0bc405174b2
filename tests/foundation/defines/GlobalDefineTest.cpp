/*
 * Checks that server addresses follow the configuration until a domain lookup replaces their
 * hosts, that a requested scene name settles both the scene to load and the battle type, and that
 * repeated draws bring up the whole set of tips of a kind. The calls are static, so what one call
 * sets shows in the calls after it.
 */
#include "foundation/defines/GlobalDefine.h"

#include "foundation/defines/TipsDataStore.h"
#include "support/TestConfiguration.h"
#include "support/WorldTest.h"

#include <set>

namespace Lumbra {
namespace {

using GlobalDefineTest = WorldTest;

TEST_F(GlobalDefineTest, TheLookupReplacesEveryHostButTheGuildReflector)
{
    Service<Configuration>() = TestConfiguration();
    EXPECT_EQ(GlobalDefine::CreateConnectionUrl(""), "http://game.test/");
    EXPECT_EQ(GlobalDefine::GetReflectorServerUrl("7"), "https://relay.test/7/socket.io/");
    EXPECT_EQ(GlobalDefine::GetIdentityServerUrl(), "http://identity.test/");

    // The port in the first domain must survive into both the page and the download addresses, and
    // the guild reflector must keep its configured host.
    GlobalDefine::OverwriteDomain("a:81", "r", "u");

    EXPECT_EQ(GlobalDefine::CreateConnectionUrl("mypage"), "http://a:81/mypage");
    EXPECT_EQ(GlobalDefine::CreateResourceDownloadUrl("/x.png"), "http://a:81/x.png");
    EXPECT_EQ(GlobalDefine::GetReflectorServerUrl("{0}"), "https://r/{0}/socket.io/");
    EXPECT_EQ(GlobalDefine::GetIdentityServerUrl(), "http://u/");
    EXPECT_EQ(GlobalDefine::GetReflectorServerUrlGvg("7"), "https://guild-relay.test/7/socket.io/");
}

TEST_F(GlobalDefineTest, TheBattleTypeFollowsTheScenesThatPagesAskFor)
{
    const struct {
        const char *asked, *loaded, *battleType;
    } requestsInTurn[] = {
        {"PVP", "PVP", "gvg"},     {"pvn_battle", "GVG", "pvn_api"}, {"GVC", "GVC", "pvn_api"},
        {"gvg", "gvg", "pvn_api"}, {"GVG_pvn", "GVG_pvn", "gvg"},
    };
    // The rows depend on their order, because the battle type outlasts each call: "gvg" in lower
    // case expects the pvn_api that the GVC row before it also expects, while "GVG_pvn" turns it
    // to gvg.
    for (const auto& request : requestsInTurn) {
        std::string scene = request.asked;
        GlobalDefine::SetBattleType(scene);
        EXPECT_EQ(scene, request.loaded);
        EXPECT_EQ(GlobalDefine::battle_type(), request.battleType) << request.asked;
    }
}

TEST_F(GlobalDefineTest, EveryTipOfAKindComesUp)
{
    using enum TipsDataStore::ETipsTypes;
    for (const auto& [kind, count] : {std::pair{Solo, 5U}, {Gvg, 6U}, {Pvp, 4U}, {Gvc, 6U}}) {
        std::set<std::string> seen;
        // With even draws from six tips, the chance that a given one is missing after 300 is
        // (5/6)^300, below 10^-23.
        for (int draw = 0; draw < 300; ++draw) {
            seen.insert(TipsDataStore::GetTips(kind));
        }
        EXPECT_EQ(seen.size(), count);
    }
    EXPECT_EQ(TipsDataStore::GetTips(TipsDataStore::ETipsTypes{9}), "");
    EXPECT_TRUE(TakeError("invalid tip type is 9"));
}

} // namespace
} // namespace Lumbra
