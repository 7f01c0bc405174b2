/*
 * Plays a solo battle as a benchmark stretch without a real server. The constructor hands
 * `context` and `next` to the fake server's handlers by way of `ServeSolo`, `Begin` opens the
 * scene, and each `Round` puts one refresh worth of steps into `next` and plays until they have
 * been taken.
 */
#include "battle/solo/SoloServer.h"
#include "bench/Stretch.h"
#include "support/SceneTest.h"

namespace {

constexpr int kPlayer = 101;
constexpr char kContext[] = R"({
  "general": {"revision": 7, "time": 1000, "time_limit": 120500},
  "deck": {"card_list": [{"card_mst_id": 1, "card_data_id": 9, "attribute": 2, "skill": {"sp": 30}}]}
})";

// Keys each member by its uid as text, with the battle state and the user record side by side; the
// uid doubles as `member_rank`, so Side({1, 2, 3}) gives ranks 1, 2 and 3.
JsonObject Side(const std::vector<int>& uids)
{
    JsonObject members;
    for (const int uid : uids) {
        const JsonObject state{
            {"hp", 900'000}, {"hp_max", 1'000'000}, {"member_rank", uid}, {"party_sequence", 1}};
        members.Set(std::to_string(uid),
                    JsonObject{{"solo_user_data", state},
                               {"user_data", JsonObject{{"uid", uid}, {"job_mst_id", 1}}}});
    }
    return {{"guild", JsonObject{{"member", members}}}};
}

/// The player against a boss and two more monsters; each refresh brings the player's skill on all
/// three and each monster's blow.
class BusySolo : public SceneTest {
public:
    BusySolo()
    {
        ServeSolo(http, context, next);
        const JsonObject player{{"uid", kPlayer},      {"position", 1},  {"hp", 900'000},
                                {"hp_max", 1'000'000}, {"solo_sp", 100}, {"sp_max", 200}};
        context.Set("status", JsonObject{{"player", player}});
        context.Set("lhs", Side({kPlayer}));
        context.Set("rhs", Side({1, 2, 3}));
    }

    void Begin()
    {
        OpenBundleScene("Solo");
        Require(RunUntil([] { return !Find("OverallCover"); }, 5s), "the solo battle did not open");
    }

    void Round()
    {
        http.ForgetRequests();
        JsonArray onMonsters;
        for (int uid = 1; uid <= 3; ++uid) {
            onMonsters.Add(JsonObject{{"uid", uid}, {"damage", 4321}});
        }
        next = {StepOf(kPlayer, "大薙ぎ", "5", onMonsters)};
        for (int uid = 1; uid <= 3; ++uid) {
            next.Add(StepOf(uid, "", "1", {JsonObject{{"uid", kPlayer}, {"damage", 12}}}));
        }
        // An empty `next` shows that a refresh has taken the four steps; the two seconds after it
        // give their effects time to play and be measured.
        Require(RunUntil([this] { return !next; }, 5s), "the solo battle stopped refreshing");
        RunFor(2s);
    }

    using WorldTest::errors;

private:
    static JsonObject StepOf(int actor, const char* message, const char* type, JsonArray hits)
    {
        // Actor 101 gets guild "1", and the monsters 1 to 3 get guild "2".
        return {{"uid", std::to_string(actor)},
                {"guild_data_id", actor >= kPlayer ? "1" : "2"},
                {"action_type", type},
                {"message", message},
                {"attacked_user_list", std::move(hits)}};
    }

    // GoogleTest leaves this pure virtual; the empty body lets `PlayStretch` create the fixture as
    // a plain object.
    void TestBody() override {}

    JsonObject context = JsonObject::Parse(kContext);
    JsonArray next;
};

const int registered = RegisterStretch<BusySolo>("solo", 12);

} // namespace
