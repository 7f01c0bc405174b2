/*
 * Keeps a raid of five guild members against three enemies busy through a fake server, registered
 * as the stretch "raid". The constructor sets up the server and writes both sides into the
 * context, and Begin opens the scene. Each Round replaces actions with a guild skill and an
 * enemy's blow, then runs until the client has asked for another refresh.
 */
#include "battle/raid/RaidServer.h"
#include "bench/Stretch.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

namespace {

// The player's uid 101 is also the first guild member that the constructor adds, and the one who
// uses the skill in Round.
constexpr char kContext[] = R"({
  "general": {"revision": 7}, "gvc_data_id": "42", "stage_cnt": "1",
  "status": {"player": {"uid": 101, "position": 1, "hp": 900, "hp_max": 900, "gvc_sp": 50, "sp_max": 200}},
  "deck": {"card_list": []}
})";

/// Five of the guild against the boss and its two parts; every refresh brings a guild skill with a
/// combo chain that hits all three, and the boss's blow on the whole guild.
class BusyRaid : public SceneTest {
public:
    // The default initializers of context, stage and actions have run before this body does, so
    // the server is given members that already exist.
    BusyRaid()
    {
        ServeRaid(http, stage, context, actions);
        JsonObject guild;
        JsonObject enemies;
        for (int rank = 1; rank <= 5; ++rank) {
            const JsonObject state{
                {"hp", 900}, {"hp_max", 900}, {"member_rank", rank}, {"party_sequence", 1}};
            // Guild uids are 101 to 105 while enemies go by their ranks 1 to 3, so the two ranges
            // do not overlap. Round builds its target lists from the same numbers.
            guild.Set(std::to_string(100 + rank),
                      JsonObject{{"user_data", JsonObject{{"uid", 100 + rank},
                                                          {"name", fmt::format("武将{}", rank)},
                                                          {"job_mst_id", rank}}},
                                 {"gvc_user_data", state}});
        }
        for (int rank = 1; rank <= 3; ++rank) {
            // Rank 1 is the boss and ranks 2 and 3 are its parts, so the action in Round with uid
            // 1 and is_enemy true is the boss's.
            const char* model = rank == 1 ? "GvcBoss_oni" : "GvcPart_imp";
            enemies.Set(
                std::to_string(rank),
                JsonObject{
                    {"enemy_data", JsonObject{{"prefab_name", model}, {"enemy_name", "鬼"}}},
                    {"gvc_enemy_data",
                     JsonObject{{"member_rank", rank}, {"hp", 4'000'000}, {"hp_max", 5'000'000}}}});
        }
        context.Set("lhs", JsonObject{{"guild", JsonObject{{"member", guild}}}});
        // The total has to be kept equal to the number of enemies added above.
        context.Set("rhs",
                    JsonObject{{"guild", JsonObject{{"member", enemies},
                                                    {"member_num", JsonObject{{"total", 3}}}}}});
    }

    void Begin()
    {
        OpenBundleScene("GVC");
        Require(RunUntil([] { return !Find("OverallCover"); }, 5s), "the raid did not open");
    }

    void Round()
    {
        http.ForgetRequests();
        JsonObject onEnemies;
        for (int rank = 1; rank <= 3; ++rank) {
            // Enemy targets are marked with is_enemy beside their rank; the guild's targets below
            // go without it and are given by uid.
            onEnemies.Set(std::to_string(rank),
                          JsonObject{{"uid", rank}, {"is_enemy", true}, {"damage", 12345}});
        }
        JsonObject onGuild;
        for (int rank = 1; rank <= 5; ++rank) {
            onGuild.Set(std::to_string(rank), JsonObject{{"uid", 100 + rank}, {"damage", 123}});
        }
        const JsonObject link{{"skill_cutin", "12"}, {"name", "武将"}, {"combo_count", "45"}};
        // Both actions go into one list, so that a single refresh can bring the skill and the blow
        // together.
        actions = {JsonObject{{"action_type", "5"},
                              {"uid", "101"},
                              {"is_enemy", false},
                              {"guild_data_id", "1"},
                              {"attack_effect", "1"},
                              {"message", "大薙ぎ"},
                              {"cutin_chain", JsonArray{link, link, link}},
                              {"attacked_user_list", onEnemies}},
                   JsonObject{{"action_type", "1"},
                              {"uid", "1"},
                              {"is_enemy", true},
                              {"guild_data_id", "0"},
                              {"attacked_user_list", onGuild}}};
        // Read after actions is replaced, so a higher count means a refresh asked for with this
        // round's actions in place.
        const int before = http.Count("gvc/refresh_fact");
        Require(RunUntil([&] { return http.Count("gvc/refresh_fact") > before; }),
                "the raid stopped refreshing");
        Step(3);
    }

    using WorldTest::errors;

private:
    void TestBody() override {}

    JsonObject context = JsonObject::Parse(kContext);
    JsonObject stage{{"enemy_rect", "escort"}, {"enemy_dead_effect_type", "1"}};
    JsonArray actions;
};

const int registered = RegisterStretch<BusyRaid>("raid", 12);

} // namespace
