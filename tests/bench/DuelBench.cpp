/*
 * Keeps a duel of five against five busy through a fake server, registered as the stretch "duel".
 * The constructor hands the server the context and the actions and fills in both sides, and Begin
 * opens the scene. Each Round then strikes once from either side: Strike puts a single action into
 * actions and runs until the client has asked for another refresh.
 */
#include "battle/pvp/DuelServer.h"
#include "bench/Stretch.h"
#include "support/SceneTest.h"

namespace {

constexpr char kContext[] = R"({
  "general": {"revision": 120},
  "siege": {"siege_mode": 1},
  "status": {
    "player": {"uid": 1, "position": 1, "hp": 12000, "hp_max": 12000, "gvg_sp": 100, "sp_max": 200},
    "art": [{"art_id": "5", "art_name": "風林火山", "art_img": "5"}]
  },
  "deck": {"card_list": [
    {"card_mst_id": 101, "card_data_id": 1, "attribute": 2, "skill": {"sp": 30, "skill_name": "火計"}}
  ]}
})";

/// A side of five vanguards.
JsonObject Side(int firstUid)
{
    JsonObject members;
    for (int uid = firstUid; uid < firstUid + 5; ++uid) {
        // At 1234 damage a hit, 5,000,000 hp would last for more than 4,000 strikes.
        const JsonObject state{{"hp", 5'000'000},
                               {"hp_max", 5'000'000},
                               {"party_sequence", 1},
                               {"member_rank", uid - firstUid + 1}};
        // Members are keyed by uid, and uid % 5 + 1 gives each side all five jobs: uids 1 to 5 get
        // 2, 3, 4, 5 and 1, and so do 11 to 15.
        members.Set(std::to_string(uid),
                    JsonObject{{"user_data", JsonObject{{"uid", uid}, {"job_mst_id", uid % 5 + 1}}},
                               {"gvg_user_data", state}});
    }
    return {{"art", JsonObject::Empty()}, {"guild", JsonObject{{"member", members}}}};
}

/// Five against five; each refresh brings a skill with a combo chain that hits the other side,
/// from each side in turn.
class BusyDuel : public SceneTest {
public:
    BusyDuel()
    {
        ServeDuel(http, context, actions);
        context.Set("lhs", Side(1));
        context.Set("rhs", Side(11));
    }

    void Begin()
    {
        OpenBundleScene("PVP");
        Require(RunUntil([] { return !Find("OverallCover"); }, 5s), "the duel did not open");
        RunFor(0.5s);
    }

    void Round()
    {
        http.ForgetRequests();
        Strike(true);
        Strike(false);
    }

    using WorldTest::errors;

private:
    void Strike(bool isOwn)
    {
        JsonObject hits;
        for (int rank = 1; rank <= 5; ++rank) {
            // The targets are the side that does not strike: uids 11 to 15 when uid 1 strikes, 1
            // to 5 when uid 11 does. They have to match the uids that the constructor gives to
            // Side.
            hits.Set(std::to_string(rank),
                     JsonObject{{"uid", isOwn ? 10 + rank : rank}, {"damage", 1234}});
        }
        const JsonObject link{{"skill_cutin", "12"}, {"name", "武将"}, {"combo_count", "45"}};
        actions = {JsonObject{{"action_type", "5"},
                              {"uid", isOwn ? "1" : "11"},
                              {"attack_effect", "1"},
                              {"message", "大薙ぎ"},
                              {"cutin_chain", JsonArray{link, link, link}},
                              {"attacked_user_list", hits}}};
        // Counted after actions is set, so the refresh waited for is one asked for with the new
        // action in place. Comparing with the count before also works for the second strike of a
        // round, when earlier refreshes are already counted.
        const int before = http.Count("pvp/refresh_fact");
        Require(RunUntil([&] { return http.Count("pvp/refresh_fact") > before; }),
                "the duel stopped refreshing");
        Step(5);
    }

    void TestBody() override {}

    JsonObject context = JsonObject::Parse(kContext);
    JsonArray actions;
};

const int registered = RegisterStretch<BusyDuel>("duel", 12);

} // namespace
