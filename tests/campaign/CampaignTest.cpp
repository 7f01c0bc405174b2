/*
 * Plays the server's side of a campaign battle for the tests and measures what the scene draws.
 * The fixture keeps the user, battle, members and enemies as JSON that a test can change before it
 * enters. `Enter` opens the scene, answers the join and the request for the opening state in the
 * order the client sends them, and waits until the first skill is ready. After that, tests
 * broadcast further events and look at what the client sent back, while the free functions find
 * where and in what order things are drawn.
 */
#include "campaign/CampaignTest.h"

#include "campaign/RegisterCampaign.h"
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/EnemyPattern.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/screen/SkillParam.h"
#include "engine/data/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/content/FileManager.h"
#include "foundation/util/Timecop.h"

#include <algorithm>

namespace SingleCampaign {

namespace {

/// So long that no enemy or CPU ally acts unless a test makes it.
constexpr int kNever = 100000;

JsonObject Skill(int id, int sp, int interval)
{
    return {{"usolo_battle_skill_data_id", id},
            {"sp", sp},
            {"action_interval", interval},
            {"img", "1.png"}};
}

JsonObject Card(int id, int attribute)
{
    return {{"usolo_battle_uattack_card_data_id", id},
            {"card_mst_id", id},
            {"name", fmt::format("武将{}", id)},
            {"description", "敵全体にダメージ"},
            {"attribute", attribute},
            {"sex", 1}};
}

} // namespace

// Finds the world rectangle of the visible part of a picture, without its transparent margins. It
// scans the sprite's cut of the texture for pixels that are at least half opaque, then maps their
// box onto the drawable's area and from there into the world. The drawable must have a sprite with
// a texture.
Rect DrawnRectOf(const Drawable& picture)
{
    const Object& object = picture.GetObject();
    const SpritePtr sprite = picture.GetSprite();
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    // A sprite renderer has its own bounds; other drawables are taken to fill their object's
    // rectangle.
    const Rect area = renderer ? renderer->Bounds() : object.LocalRect();
    const Texture& texture = *sprite->texture;
    const auto pixels = texture.Pixels();
    const int width = static_cast<int>(texture.Width());
    const int height = static_cast<int>(texture.Height());
    const Rect cut = sprite->rect;
    // In the texture's pixels from its lower left corner, as the sprite's rectangle is.
    int left = width;
    // The box starts inside out, so that the first opaque pixel sets its four sides. If none is
    // found it stays so, and the result has a negative size.
    int right = 0;
    int bottom = height;
    int top = 0;
    for (int y = static_cast<int>(cut.y); y < static_cast<int>(cut.Max().y); ++y) {
        for (int x = static_cast<int>(cut.x); x < static_cast<int>(cut.Max().x); ++x) {
            constexpr int kAlpha = 3;
            // Pixel rows are stored from the top while `y` counts from the bottom: in a texture 64
            // high, y = 0 is read from row 63. Each pixel takes four bytes, alpha last.
            if (pixels[4 * ((height - 1 - y) * width + x) + kAlpha] >= 128) {
                left = std::min(left, x);
                // The right and top sides lie past the last pixel, so a single pixel at x = 5
                // spans 5 to 6 and has a width of 1.
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                top = std::max(top, y + 1);
            }
        }
    }
    // Scales from the cut to the area: with a cut from 0, 64 wide, and an area from -50, 100 wide,
    // pixel 16 lands at -50 + 0.25 * 100 = -25.
    const auto across = [&](double pixel) {
        return area.x + (pixel - cut.x) / cut.width * area.width;
    };
    const auto up = [&](double pixel) {
        return area.y + (pixel - cut.y) / cut.height * area.height;
    };
    return object.LocalToWorld().Bounds(
        {across(left), up(bottom), across(right) - across(left), up(top) - up(bottom)});
}

// Tries each pair of counts from 0 to `kSlotCount` and keeps those for which `EnemyPattern` has
// places, so the tests follow its table. The pairs come out ordered by bosses, then by ordinary
// enemies.
std::vector<Formation> Formations()
{
    std::vector<Formation> formations;
    for (int bosses = 0; bosses <= MemberFigure::kSlotCount; ++bosses) {
        for (int ordinary = 0; ordinary <= MemberFigure::kSlotCount; ++ordinary) {
            if (!EnemyPattern(ordinary, bosses).empty()) {
                formations.push_back({ordinary, bosses});
            }
        }
    }
    return formations;
}

// GoogleTest allows only letters, digits and underscores in such names; 3 ordinary enemies and 1
// boss give "Of3And1Bosses".
std::string FormationName(const testing::TestParamInfo<Formation>& row)
{
    return fmt::format("Of{}And{}Bosses", row.param.ordinary, row.param.bosses);
}

// Gives the index of the first draw item that belongs to the object or to something below it,
// found by climbing from each drawable through its parents. If nothing of the object is drawn, the
// result is the number of items, so callers should check for that before comparing places.
std::ptrdiff_t DrawnPlaceOf(const std::vector<DrawItem>& drawn, const Object& object)
{
    return std::ranges::find_if(drawn,
                                [&](const DrawItem& item) {
                                    for (Ref<Object> at = item.drawable->GetObject(); at;
                                         at = at->Parent()) {
                                        if (at.Get() == &object) {
                                            return true;
                                        }
                                    }
                                    return false;
                                }) -
           drawn.begin();
}

CampaignTest::CampaignTest()
    : user{{"uuid", Uuid(1)},
           {"usolo_battle_user_data_id", 1},
           {"action_interval", 2},
           {"skills", JsonArray{Skill(101, 10, 3), Skill(102, 20, 8), Skill(103, 90, 5)}},
           {"usolo_config", JsonObject{{"usolo_menu_position", 0}}},
           {"preset_messages", JsonArray{JsonObject{{"message", "よろしく"}}}}},
      battle{{"usolo_battle_data_id", kBattleId},
             {"background", "plain_day"},
             {"total_wave_num", 3},
             {"current_wave_num", 1},
             {"start_time", ServerSeconds() - 60},
             {"limit_time", ServerSeconds() + 3600},
             {"ws_connection_timeout", 10},
             {"status_update_sec", 3}},
      members{Member(1), Member(2), Member(3), Member(4), Member(5)},
      enemies{Enemy(1), Enemy(2)}
{
    Lumbra::RegisterFoundation();
    Lumbra::RegisterCampaign();
    // The handler reads `user` and `battle` when the request arrives, so changes that a test makes
    // before `Enter` still reach the client.
    http.On("usolo_api/main_view").Handle([this](const FakeHttp::Request&) {
        return JsonObject{{"user", user}, {"battle", battle}};
    });
    http.On("stamp_api/stamp_list").Reply(JsonArray{"yoroshiku", "nice", "gomen"});
    http.On("img/*").Handle([](const FakeHttp::Request&) {
        using Orvell::FileManager::FileManager;
        // Each picture asked for gets the same stamp's bytes, whatever its name.
        return *FileManager::ReadBinary(
            FileManager::GetPersistentDataPath("img/usolo/stamp/nice.png"));
    });
}

void CampaignTest::Enter()
{
    // A failed ASSERT only returns from the function it stands in, so without this wrapper `Enter`
    // would go on after a failed arrival.
    ASSERT_NO_FATAL_FAILURE(Arrive());
    RunFor(6s);
    ASSERT_FALSE(Find<SkillParam>("Skill_1")->IsWaiting);
}

void CampaignTest::Arrive()
{
    OpenBundleScene("SingleCampaign");
    // The join result must answer a join, so the client has to have asked before `TakeTheSeat`
    // replies.
    ASSERT_TRUE(RunUntil([&] { return !relay.Emits("room_join").empty(); }));
    TakeTheSeat();
}

// Carries out the rest of the handshake: the join result makes the client ask for
// `initialize_fact`, and the reply to that carries the whole opening state. The seat is the first
// member's, and the loading cover going away marks the end.
void CampaignTest::TakeTheSeat()
{
    Broadcast("room_join_result", JsonObject{{"room_id", std::to_string(kBattleId)},
                                             {"entry_number", 1},
                                             {"active_member_uuids", JsonArray{Uuid(1), Uuid(2)}},
                                             {"master_client_uuid", master}});
    ASSERT_TRUE(RunUntil([&] { return !Sent("initialize_fact").empty(); }));
    // The room answers the ask for the members' targets as it does one for any key not yet set.
    if (!relay.Emits("get_shared_storage_in_room").empty()) {
        // Goes straight to the relay, because `Broadcast` would put "response:" before the name.
        // The value is JSON text within a string, here an empty object.
        relay.Broadcast("reflector_response:on_change_enemy_target", Uuid(1),
                        JsonObject{{"key", "enemy_target"}, {"version", 0}, {"value", "{}"}});
    }
    Broadcast("initialize_fact", JsonObject{{"current_time", ServerSeconds()},
                                            {"battle", battle},
                                            {"wave", Wave()},
                                            {"members", members},
                                            {"enemies", enemies},
                                            {"new_member", members[0]}});
    ASSERT_TRUE(RunUntil([] { return !Find("LoadingWrapper"); }));
}

// Bosses take the first ids and ordinary enemies the rest: 2 ordinary and 1 boss give a boss with
// id 1 and ordinary enemies 2 and 3. The list must be replaced before `Enter`, which sends it to
// the client.
void CampaignTest::EnterFormation(Formation formation)
{
    const auto [ordinary, bosses] = formation;
    enemies = JsonArray{};
    for (int id = 1; id <= bosses + ordinary; ++id) {
        JsonObject enemy = Enemy(id);
        if (id <= bosses) {
            enemy.Set("is_boss", true);
            enemy.Set("img", "200101002");
            enemy.Set("name", "大江の鬼王");
        }
        enemies.Add(enemy);
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(RunUntil(
        [&] { return FindAllOfType<EnemyFigure>().size() == std::size_t(bosses + ordinary); }));
}

// Ids 1 and 2 give "member1" and "member2", and higher ones give "cpu3" and so on; the join result
// names only the first two as active.
std::string CampaignTest::Uuid(int memberId)
{
    return fmt::format("{}{}", memberId <= 2 ? "member" : "cpu", memberId);
}

// Gives the world rectangle around a member's head, measured from its `runner`: 42 to either side
// and from 58 to 122 up, each divided by `kScale`. The member's figure must already be in the
// scene.
Rect CampaignTest::HeadOf(int memberId)
{
    constexpr double kUnit = 1 / MemberFigure::kScale;
    const Ref<Object> runner = Find(Uuid(memberId))->Get<MemberFigure>()->runner;
    return runner->LocalToWorld().Bounds(Rect(-42 * kUnit, 58 * kUnit, 84 * kUnit, 64 * kUnit));
}

Rect CampaignTest::WorldRectOf(const Object& object)
{
    return object.LocalToWorld().Bounds(object.LocalRect());
}

// Card ids come from the member's id, so that they differ between members: member 3 holds cards 30
// and 31, with attributes 1 and 2. `hp` is counted against a maximum of `kFullHp`.
JsonObject CampaignTest::Member(int id, int gauge, int hp)
{
    return {{"uuid", Uuid(id)},
            {"usolo_battle_user_data_id", id},
            {"name", fmt::format("武者{}", id)},
            {"job_mst_id", id},
            {"job_attack_effect", 1},
            {"role_mst_id", 1},
            {"role_level", 1},
            {"hp", hp},
            {"max_hp", kFullHp},
            {"sp", 50},
            {"max_sp", 100},
            {"uattack_gage", gauge},
            {"uattack_cards", JsonArray{Card(id * 10, 1), Card(id * 10 + 1, 2)}},
            {"auto_action_interval", kNever}};
}

JsonObject CampaignTest::Enemy(int id, int hp, int damage)
{
    return {{"usolo_battle_enemy_data_id", id},
            {"name", "小鬼"},
            {"img", "1"},
            {"attribute", 1},
            {"hp", hp},
            {"max_hp", kFullHp},
            {"damage", damage},
            {"action_interval", kNever}};
}

JsonObject CampaignTest::Wave(int id)
{
    return {{"usolo_battle_wave_data_id", id}};
}

// The enemies hit are listed twice, once for the whole action and once within its single effect.
JsonObject CampaignTest::AllyStrike(int id, int allyId, const JsonArray& enemies)
{
    const JsonObject ally{{"uuid", Uuid(allyId)}, {"usolo_battle_user_data_id", allyId}};
    const JsonObject strike{{"category", 1}, {"level", 1}, {"enemies", enemies}};
    return {{"id", id},
            {"wave", Wave()},
            {"use_skill", ally},
            {"enemies", enemies},
            {"effects", JsonArray{strike}}};
}

// Unlike an ally's strike this has no id or wave, and the enemies stand only in the effect.
// `cardId` should be one that `Member` dealt to this member, such as 20 or 21 for member 2.
JsonObject CampaignTest::CardStrike(int memberId, int cardId, const JsonArray& enemies)
{
    const JsonObject card{{"uuid", Uuid(memberId)},
                          {"usolo_battle_user_data_id", memberId},
                          {"usolo_battle_uattack_card_data_id", cardId},
                          {"sp", 50}};
    const JsonObject strike{{"category", 1}, {"level", 1}, {"enemies", enemies}};
    return {{"use_skill", card}, {"effects", JsonArray{strike}}};
}

std::int64_t CampaignTest::ServerSeconds()
{
    // Uses the game's own clock, not the machine's, so that the battle's start and limit agree
    // with the time the game sees.
    return Timecop::UtcNow().UnixSeconds();
}

// Adds the "response:" prefix, so "initialize_fact" goes out as "response:initialize_fact", and
// then steps once so that the scene can act on it before the test goes on.
void CampaignTest::Broadcast(std::string_view name, const JsonValue& payload)
{
    relay.Broadcast(fmt::format("response:{}", name), Uuid(1), payload);
    Step();
}

// Filters a copy of the emits to "server" and keeps their order. `part` may stand anywhere in the
// redirect URL, so a short one can match several kinds of request.
std::vector<FakeRelay::Emit> CampaignTest::Sent(std::string_view part) const
{
    std::vector<FakeRelay::Emit> requests = relay.Emits("server");
    std::erase_if(requests, [&](const FakeRelay::Emit& request) {
        return !Contains(request.Envelope().GetString("redirect_url"), part);
    });
    return requests;
}

} // namespace SingleCampaign
