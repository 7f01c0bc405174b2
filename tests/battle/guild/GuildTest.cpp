/*
 * Sets up a whole guild battle for the tests that derive from it. The constructor builds a battle
 * state as JSON and registers server answers that read it on each request, so a test changes the
 * battle by writing into the state and letting the screen ask again. Open loads the scene and
 * looks up its main objects, Enter also waits until the battle can be played, and Poll hands the
 * screen one action through the next refresh.
 */
#include "battle/guild/GuildTest.h"

#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/util/Timecop.h"
#include "support/SampleContent.h"

#include <fmt/format.h>

namespace {

// The battle before seats, cards and time limit are added. The doubled backslash in the chat
// message is JSON's escape for one, so the screen receives go, a backslash, a slash and go.
constexpr char kContext[] = R"({
  "general": {"revision": 1, "chat_message": "go\\/go"},
  "gvg_data_id": "77", "battle_num": "10", "gvg_fortune_num": "2",
  "siege": {"siege_mode": 1, "hp": 500, "max_hp": 500},
  "status": {
    "player": {"uid": 1, "position": 1, "hp": 12000, "hp_max": 12000, "gvg_sp": 100, "sp_max": 200},
    "art": [{"art_id": "5", "art_name": "風林火山", "art_img": "5", "lead_time": 10000}]
  },
  "lhs": {"art": {}, "guild": {"data": {"guild_data_id": 8, "guild_name": "味方", "point": 0}}},
  "rhs": {"art": {}, "guild": {"data": {"guild_data_id": 9, "guild_name": "敵方", "point": 0}}}
})";

// Walks down one key per call and sets each inner object back under its key, so that missing
// levels come into being: for deck/card_list, the state above has no deck yet.
void PutInto(JsonObject& object, std::string_view path, JsonValue value)
{
    const auto [key, rest] = SplitOnce(path, "/");
    if (!rest.empty()) {
        JsonObject inner = object.GetObject(key);
        PutInto(inner, rest, std::move(value));
        value = inner;
    }
    object.Set(key, std::move(value));
}

} // namespace

GuildTest::GuildTest()
    : context(JsonObject::Parse(kContext)),
      parameters{{"polling_interval_time", kPollInterval.count()},
                 {"update_btn_wait_time", 5},
                 {"skill_popup_wait_time", 2},
                 {"request_wait_time", 3},
                 {"starttime", InSeconds(-10)},
                 {"background_file", "client_files/bg/plain_day.png"},
                 {"is_party_sequence_button", true},
                 {"fortune_num", 2}}
{
    Timecop::Freeze(kNow);
    Lumbra::RegisterFoundation();
    RegisterGuildBattle();
    Scenes::Register("Webview", [](Object&) {});

    Put("general/time_limit", InSeconds(300));
    // The player has 100 gvg_sp, so the first card is within reach and the second is not.
    Put("deck/card_list", JsonArray{Card(1, 30), Card(2, 150)});
    // The right side gets uids 11 to 16 with the sixth in row 2; the left gets 1 to 4 with the
    // fourth in row 2. Uid 1 is the player.
    for (int rank = 1; rank <= 6; ++rank) {
        Seat("rhs", 10 + rank, rank <= 5 ? 1 : 2, rank);
        if (rank <= 4) {
            Seat("lhs", rank, rank <= 3 ? 1 : 2, rank);
        }
    }

    for (const std::string type : {"gvg", "pvn_api"}) {
        http.On(type + "/*").Handle([this](const auto&) { return Answer(); });
        http.On(type + "/get_main_view_json_params").Handle([this](const auto&) {
            return JsonObject{{"result", parameters}};
        });
    }
    http.On("img/*").Reply(SampleContent::Png());
    http.On("js/util/sol_rect.json").Reply(*Resources::FindText("Text/sol_rect"));
}

JsonObject GuildTest::Answer()
{
    JsonObject answer{{"uuid", "1"}, {"afterContext", context}};
    // The exchange empties the action, so one answer carries it and the following ones do not
    // repeat it.
    if (pendingAction) {
        answer.Set("delta", JsonArray{std::exchange(pendingAction, {})});
    }
    return answer;
}

JsonObject GuildTest::Card(int id, int cost)
{
    return {{"card_mst_id", 100 + id},
            {"card_data_id", id},
            {"attribute", 1},
            {"skill", JsonObject{{"sp", cost}, {"skill_name", "火計"}, {"skill_img", 1}}}};
}

void GuildTest::Put(std::string_view path, JsonValue value)
{
    PutInto(context, path, std::move(value));
}

void GuildTest::Seat(const std::string& side, int uid, int row, int rank)
{
    const JsonObject user{{"uid", uid}, {"name", fmt::format("武将{}", uid)}, {"job_mst_id", uid}};
    const JsonObject state{{"hp", 12000},         {"hp_max", 12000},       {"gvg_sp", 100},
                           {"member_rank", rank}, {"party_sequence", row}, {"deck_id", 1}};
    Put(fmt::format("{}/guild/member/{}", side, uid),
        JsonObject{{"user_data", user}, {"gvg_user_data", state}});
}

void GuildTest::Open(std::string sceneName)
{
    // Set before the scene opens, and read again by Poll to build its path.
    Lumbra::GlobalDefine::SetBattleType(sceneName);
    OpenBundleScene(sceneName);
    link = Find<JsonHolder>("JsonDataHolder");
    main = Find<Main>("GameManager");
    screen = main->uiObjects;
}

void GuildTest::Enter(std::string sceneName)
{
    Open(std::move(sceneName));
    ASSERT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 5s));
    // A battle that opened a room is let in, as the relay does.
    if (!relay.Emits("room_join").empty()) {
        relay.AcceptJoin("0");
    }
    RunFor(0.5s);
}

void GuildTest::Poll(JsonObject action)
{
    // Any battle request that gets the common answer takes the action, not just the refresh
    // awaited below.
    pendingAction = std::move(action);
    const std::string path = Lumbra::GlobalDefine::battle_type() + "/refresh_fact_v2";
    const int before = http.Count(path);
    ASSERT_TRUE(RunUntil([&] { return http.Count(path) > before; }));
    Step(5);
}
