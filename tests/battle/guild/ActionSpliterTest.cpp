/*
 * Plays server actions in a guild battle and watches how the fighters act them out. Action builds
 * the JSON, Poll delivers it, and the tests then run the scene until an animation state, bar,
 * number or effect appears. Timing matters throughout: results must show when a blow lands, not
 * when the answer comes. The later tests put ActionSpliterSample in place of the usual fighter, or
 * call the effect methods directly.
 */
#include "battle/common/scene/FieldBuilders.h"
#include "battle/guild/GuildTest.h"
#include "battle/guild/field/ActionSpliterBase.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "support/SoundLog.h"

#include <algorithm>

namespace {

class ActionSpliterTest : public GuildTest {
protected:
    static std::string StateOf(std::string_view fighter)
    {
        return Find<Animator>(fighter)->StateName();
    }
    static float BarOf(const std::string& fighter)
    {
        return Find(fighter + "/HP/HPbarPosition/hp_bar")->Scale().x;
    }

    // The extra fields are parsed first and the three fixed ones set afterwards, so a uid,
    // action_type or message within `more` is overwritten.
    static JsonObject Action(const char* uid, const char* type, std::string_view more = "{}")
    {
        JsonObject action = JsonObject::Parse(more);
        action.Set("uid", uid);
        action.Set("action_type", type);
        action.Set("message", "told");
        return action;
    }

    // Reactions come only after the attacker's own clip has run for a while, hence the generous
    // limit of 8 seconds.
    bool AwaitState(const char* fighter, const char* state)
    {
        return RunUntil([&] { return StateOf(fighter) == state; }, 8s);
    }
};

TEST_F(ActionSpliterTest, AKillingBlowShowsOnlyWhenItLands)
{
    Enter();
    // The server already reports the target as dead before the action is played. The bar must
    // nevertheless stay full until the blow lands.
    Put("rhs/guild/member/11/gvg_user_data/hp", 0);
    Poll(Action(
        "2", "1",
        R"({"attack_effect": "1", "attacked_user_list": {"0": {"uid": 11, "damage": 12000.9}}})"));
    EXPECT_EQ(StateOf("2"), "front_attack");
    EXPECT_EQ(BarOf("11"), 1);

    ASSERT_TRUE(AwaitState("11", "knock_back"));
    EXPECT_EQ(BarOf("11"), 0);
    Step();
    // Damage is cut to a whole number, not rounded: 12000.9 shows as 12000.
    EXPECT_EQ(Ui::TextOf("r_side_damage_1/damage_score"), "12000");
    EXPECT_TRUE(AwaitState("11", "knock_out"));
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("MessageText") == "told"; }, 3s));
}

TEST_F(ActionSpliterTest, EachFighterPlaysOneReactionByPrecedenceAndAMissNone)
{
    Enter();
    // Several fighters are in two lists at once. Damage beats a buff for 1, a debuff beats a buff
    // for 3, and a buff beats recovery for 12; 13 is only healed. The uids come both as numbers
    // and as strings, and both must match.
    Poll(Action("11", "5", R"({
        "attacked_user_list": {"0": {"uid": "1", "damage": 5}, "1": {"uid": "2", "is_miss": true}},
        "debuff_user_list": {"0": {"uid": 3}}, "buff_user_list": {"0": {"uid": 1}, "1": {"uid": 3}, "2": {"uid": 12}},
        "recovered_user_list": {"0": {"uid": "12"}, "1": {"uid": "13"}}})"));
    ASSERT_TRUE(AwaitState("1", "knock_back"));
    Step();
    // A miss plays no reaction but still shows its word where the damage would be.
    EXPECT_EQ(StateOf("2"), "idle");
    EXPECT_EQ(Ui::TextOf("l_side_damage_2/damage_score"), "Miss");
    EXPECT_EQ(StateOf("3"), "status_down");
    EXPECT_EQ(StateOf("12"), "status_up");
    EXPECT_EQ(StateOf("13"), "healing");
}

TEST_F(ActionSpliterTest, EveryKindOfActionComesToItsEndInEitherRow)
{
    // The second entry of the chain has no picture and a count that is not a number; it must not
    // keep the action from ending.
    const char* hits = R"({"attacked_user_list": {"0": {"uid": "11", "damage": 1}}, "job_mst_id": 1,
        "cutin_chain": [{"skill_cutin": "c/12", "name": "a", "combo_count": "7"}, {"combo_count": "x"}]})";
    for (const int playersRow : {1, 2}) {
        Seat("lhs", 1, playersRow, 1);
        Put("status/player/position", playersRow);
        Enter();
        for (const char* actor : {"1", "2", "4", "16"}) {
            for (const char* type : {"1", "3", "4", "5"}) {
                Poll(Action(actor, type, hits));
                EXPECT_TRUE(AwaitState("11", "knock_back")) << actor << " plays " << type;
                // IsAnimation has to drop after every action. If it stayed set, the battle would
                // count as still busy with this one.
                RunFor(6s);
                EXPECT_FALSE(main->IsAnimation);
            }
        }
    }
}

TEST_F(ActionSpliterTest, ADoubleComesStrikesAndGoesWithoutTakingAnAction)
{
    Enter();
    const SoundLog sounds;
    const int children = Find("2")->ChildCount();
    // The empty special_attack_effect_info is enough to call the double. It is seen as an
    // additional child of its fighter, which must be gone again at the end.
    Poll(Action("2", "5", R"({"attack_effect": "1", "special_attack_effect_info": {}})"));
    ASSERT_TRUE(RunUntil([&] { return Find("2")->ChildCount() > children; }));
    EXPECT_TRUE(RunUntil([&] { return Find("2")->ChildCount() == children; }));
    // The fighter and its double each strike, so the sound is heard at least twice.
    EXPECT_GE(sounds.Count("SE_GVG_ATTACK_S_01"), 2);
    EXPECT_FALSE(main->IsAnimation);
}

TEST_F(ActionSpliterTest, TheDoublesMeteorFallsOnTheTargetBesideItsFightersOne)
{
    Enter();
    Poll(Action("2", "5", R"({"attacked_user_list": {"0": {"uid": 11}},
        "special_attack_effect_info": {"job_mst_id": 1, "special_charactor_effect": 2}})"));
    const auto meteors = [] {
        std::vector<Vec2> placed;
        for (const Ref<Object>& child : Find("11")->Children()) {
            if (child->Name() == "SCEffect") {
                placed.push_back(child->Position());
            }
        }
        return placed;
    };
    // Both meteors hang below the target at the same time, one from the fighter and one from the
    // double.
    ASSERT_TRUE(RunUntil([&] { return meteors().size() == 2; }, 6s));
    std::vector<Vec2> placed = meteors();
    // Sorted by x because the order of the children is not what is tested; the two lie a fixed
    // small step apart, so neither hides the other.
    std::ranges::sort(placed, {}, &Vec2::x);
    EXPECT_NEAR(placed[0].x - placed[1].x, -0.049, 1e-5);
    EXPECT_NEAR(placed[0].y - placed[1].y, -0.038, 1e-5);
}

TEST_F(ActionSpliterTest, ABeamLinesUpWithItsTargetAndComesBack)
{
    Enter();
    // Looked up before a panel entry takes the same name, since a search for "13" could find that
    // entry afterwards. The beam must aim at the fighter all the same.
    const Ref<Object> target = Find("13");
    // The panels name their entries by ids too.
    screen->FrontBtns->SetName("13");
    Poll(Action("2", "1", R"({"special_charactor_effect": 1001, "job_mst_id": 1,
        "attacked_user_list": {"0": {"uid": 11}, "1": {"uid": 13}}})"));
    EXPECT_EQ(StateOf("2"), "front_attack_outrange");
    RunFor(1s);
    // Compares world heights because the two stand under different parents; the return is checked
    // on the local position, whose rest is 0.
    EXPECT_NEAR(Find("2")->WorldPosition().y, target->WorldPosition().y, 1e-4);
    RunFor(3s);
    EXPECT_NEAR(Find("2")->Position().y, 0, 1e-4);
}

TEST_F(ActionSpliterTest, ThePlainPlayerFlashesItsBeamStaysInLineAndKnowsNoMiss)
{
    // Registered before Enter, so that the fighters are built from this template.
    Resources::RegisterTemplate("Sprites/job/Job", [](Builder fighter) {
        Animator& clips = Field::BuildFighter(fighter);
        Field::BindFighter(clips, fighter.Add<ActionSpliterSample>());
    });
    Enter();
    Poll(Action("2", "1", R"({"special_charactor_effect": 1,
        "attacked_user_list": {"0": {"uid": 3, "is_miss": true}}})"));
    EXPECT_TRUE(RunUntil([] { return bool(Find("2/Flash")); }, 1s));
    // The entry says is_miss, yet this fighter's target is knocked back as if hit.
    EXPECT_TRUE(AwaitState("3", "knock_back"));
    RunFor(4s);
    EXPECT_FALSE(Find("2/Flash"));
    // Four seconds later the attacker still stands level with its target, where the usual fighter
    // would have returned to its row.
    EXPECT_NEAR(Find("2")->WorldPosition().y, Find("3")->WorldPosition().y, 1e-4);
}

TEST_F(ActionSpliterTest, ThePlainPlayersMeteorFallsBesideItsTargetOnlyForItsOneJob)
{
    Resources::RegisterTemplate("Sprites/job/Job", [](Builder fighter) {
        Animator& clips = Field::BuildFighter(fighter);
        Field::BindFighter(clips, fighter.Add<ActionSpliterSample>());
    });
    Resources::RegisterTemplate("Sprites/ex_attack/Durnalt", [](Object&) {});
    Enter();
    // This fighter's meteor is placed next to the target, under the same parent, and not below the
    // target itself.
    const Ref<Object> beside = Find("11")->Parent();
    const auto meteor = [&](int job) {
        Poll(Action("2", "1",
                    fmt::format(R"({{"special_charactor_effect": 2, "job_mst_id": {},
            "attacked_user_list": {{"0": {{"uid": 11}}}}}})",
                                job)));
        return RunUntil([&] { return bool(beside->FindChild("Durnalt")); }, 1.5s);
    };
    EXPECT_FALSE(meteor(183));
    // Lets the first action end, so that the second is judged on its own. Job 183 brings no meteor
    // and 184 does.
    RunFor(5s);
    EXPECT_TRUE(meteor(184));
    EXPECT_EQ(StateOf("2"), "front_attack_outrange");
}

TEST_F(ActionSpliterTest, TheClipsFlashesComeThreeTimesOnTheirBeat)
{
    Resources::RegisterTemplate("Sprites/ex_attack/fire", [](Object&) {});
    Enter();
    ActionSpliter& fighter = *Find<ActionSpliter>("2");
    // Moves the fighter off its place to show that it is back at zero when the flashes are over.
    fighter.GetObject().SetPosition({0.2, 0.1});
    fighter.AppearSiegeAttackMeteor("fire");
    fighter.AppearSiegeBeamEffect(1);
    // Each flash from its start, as seconds after the call.
    const struct {
        Seconds at;
        bool shown;
    } beats[] = {{0.45s, false}, {0.55s, true}, {0.8s, true},  {0.95s, false},
                 {1.2s, true},   {1.5s, true},  {1.55s, false}};
    Seconds now{};
    for (const auto& beat : beats) {
        // The times count from the call, so each step runs only the difference: 0.45 seconds, then
        // 0.1, then 0.25.
        RunFor(beat.at - now);
        now = beat.at;
        EXPECT_EQ(bool(Find("LeftMeteorHock/fire")), beat.shown) << now.count();
        EXPECT_EQ(bool(Find("2/Flash")), beat.shown) << now.count();
    }
    EXPECT_EQ(fighter.GetObject().Position(), Vec2{});
}

TEST_F(ActionSpliterTest, ABeamsFlashesNeedNoLead)
{
    Enter();
    Find<ActionSpliter>("2")->AppearBeamEffect(1);
    // One step is enough here, while the siege beam above shows nothing yet after 0.45 seconds.
    Step();
    EXPECT_TRUE(Find("2/Flash"));
    RunFor(1.1s);
    EXPECT_FALSE(Find("2/Flash"));
}

} // namespace
