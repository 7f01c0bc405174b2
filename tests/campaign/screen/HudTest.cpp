/*
 * Plays battles through the HUD's own controls and checks the texts shown, the buttons that can be
 * tapped and the requests that leave. What the quest holds (members, enemies, user, battle) is set
 * before Enter or Arrive, since entering reads it; after that, taps, holds and pushed relay
 * messages drive the scene, and Step and RunFor let time pass. The fixture's helpers share the
 * relay's record of emits, which Uses clears, so a count taken with Sent reaches back only to the
 * last clearing. Parameterized fixtures derive from HudTest to replay one scenario for several
 * endings or layouts.
 */
#include "campaign/CampaignTest.h"
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/ViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/HudMenu.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/SkillParam.h"
#include "engine/render/Groups.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "support/SoundLog.h"

#include <array>
#include <map>

namespace SingleCampaign {
namespace {

using Structure::CurrentBattleInfo;

class HudTest : public CampaignTest {
protected:
    // Dereferenced unchecked, so call it only once the scene holding "UIManager" has been entered.
    static MainUI& Hud() { return *Find<MainUI>("UIManager"); }

    /// Whether a tap on the button asks for a skill. Only a tap that does sounds: a button that
    /// is covered or cooling down takes none.
    bool Uses(int number)
    {
        // Without this, a request from an earlier tap would count as this one's. It also wipes
        // what a test may still want to check, so read earlier emits first.
        relay.ForgetEmits();
        // The log keeps counting through the whole test, so only the difference across the tap
        // tells whether this one sounded.
        const int sounded = sounds.Count("SE_CS_tap_001");
        Tap(fmt::format("Skill_{}/Btn", number));
        const bool used = !Sent("skill_attack_fact").empty();
        EXPECT_EQ(sounds.Count("SE_CS_tap_001") - sounded, used ? 1 : 0) << "Skill_" << number;
        return used;
    }

    /// The room's answer to the player's skill, which leaves him `sp`.
    void Answer(int sp)
    {
        // One object serves both as the skill's user and as the only entry of the members, so the
        // two places cannot disagree about the SP.
        const JsonObject use{{"uuid", Uuid(1)}, {"usolo_battle_user_data_id", 1}, {"sp", sp}};
        Broadcast("skill_attack_fact",
                  JsonObject{{"attack", JsonArray{JsonObject{{"id", 1},
                                                             {"wave", Wave()},
                                                             {"use_skill", use},
                                                             {"members", JsonArray{use}}}}}});
    }

    SoundLog sounds;

    void Offer(bool canContinue)
    {
        // The text holds a backslash and an n as two characters, which the panel shows as a line
        // break. With a deadline of 3, the countdown reads "0" after 3.5 seconds and has given up
        // by 4.2.
        Broadcast("continue_info",
                  JsonObject{{"text", "a\\nb"}, {"can_continue", canContinue}, {"deadline", 3}});
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return bool(Find("ContinuePopup")); }));
    }
};

TEST_F(HudTest, ASkillCoolsDownAndBlocksTheOthersForAWhile)
{
    // The battle starts with 50 SP. Skill_1 costs 10, Skill_2 costs 20 and Skill_3 costs 90, so of
    // the filled slots only the third is out of reach.
    Enter();
    EXPECT_FALSE(Uses(3)) << "it costs more SP than there is";
    EXPECT_FALSE(Uses(4)) << "the slot is empty";
    EXPECT_TRUE(Uses(1));
    EXPECT_FALSE(Uses(2));

    RunFor(2s);
    EXPECT_TRUE(Uses(2));
    // These 2.2 seconds outlast the block of about two seconds that Skill_2's use put on the
    // others, so what still refuses Skill_1 is its own cool-down.
    RunFor(2.2s);
    EXPECT_FALSE(Uses(1)) << "no cool-down is shorter than five seconds";
    RunFor(0.6s);
    EXPECT_TRUE(Uses(1));
}

TEST_F(HudTest, TheSpOfASkillStillUnansweredIsNotOfferedAgain)
{
    JsonObject player = Member(1);
    // 25 is enough for Skill_2, whose 20 leave 5, and those 5 fall short of the 10 that Skill_1
    // costs.
    player.Set("sp", 25);
    members = {player, Member(2), Member(3)};
    Enter();
    const auto isCovered = [](int number) {
        return Find(fmt::format("Skill_{}", number))->FindDescendant("Block2")->IsShown();
    };
    EXPECT_TRUE(Uses(2));
    // The wait outlasts the block from Skill_2's use, so a cover still seen on Skill_1 can only be
    // for want of SP.
    RunFor(2.1s);
    // The server has spent 20 of the 25 already, though its answer is still on its way.
    EXPECT_TRUE(isCovered(1));
    EXPECT_FALSE(Uses(1));
    EXPECT_EQ(Hud().Sp(), 5);

    // 12 differs from the 5 the HUD worked out itself, which shows that the answer's figure
    // replaces it. It also pays for Skill_1, so the cover has to lift.
    Answer(12);
    RunFor(0.5s);
    EXPECT_EQ(Hud().Sp(), 12) << "the answer tells what is left";
    EXPECT_FALSE(isCovered(1));
}

TEST_F(HudTest, ARefusedSkillGivesItsSpBackAndDoesNotCoolDown)
{
    Enter();
    const auto refuse = [&] {
        // The error names no request, so the HUD has to work out from what is still unanswered
        // which one was turned down.
        relay.Push("cause_error", JsonObject{{"http_status_code", "422"}});
        Step();
    };
    ASSERT_TRUE(Uses(1));
    EXPECT_EQ(Hud().Sp(), 40);
    refuse();
    EXPECT_EQ(Hud().Sp(), 50);
    // This use also leaves a new request waiting, which the answer below then settles.
    EXPECT_TRUE(Uses(1)) << "it is not cooling down";

    // Once its answer has come, a refusal is another request's.
    Answer(40);
    RunFor(0.5s);
    refuse();
    // A refund here would show 50. Nothing is waiting any more, so the SP and the cool-down both
    // stay as the answer left them.
    EXPECT_EQ(Hud().Sp(), 40);
    EXPECT_FALSE(Uses(1));
}

TEST_F(HudTest, ARefusedStorageWriteGivesNoSkillItsSpBack)
{
    Enter();
    // The write goes out before the skill, which makes it the older of the two unanswered
    // requests.
    Find<BehaviourController>("GameManager")->SendSynchronizeEnemyTargetData(1);
    ASSERT_TRUE(Uses(1));
    relay.Push("cause_error", JsonObject{{"http_status_code", "422"}});
    Step();
    EXPECT_EQ(Hud().Sp(), 40) << "the refusal was the write's";
    EXPECT_FALSE(Uses(1)) << "it is cooling down";

    // Once the room has taken a write, a refusal is the skill's.
    Find<BehaviourController>("GameManager")->SendSynchronizeEnemyTargetData(2);
    // The response carries the player's own uuid, and so settles the write he sent himself.
    relay.Push("reflector_response:set_shared_storage_in_room",
               JsonObject{{"from_uuid", Uuid(1)}, {"payload", "{}"}});
    Step();
    // Skill_1 was used before and not refused, so its five seconds have to pass before it can be
    // used again.
    RunFor(5s);
    ASSERT_TRUE(Uses(1));
    relay.Push("cause_error", JsonObject{{"http_status_code", "422"}});
    Step();
    // The same 40 as above, reached another way: the second use took it from 40 to 30, and the
    // refusal gave the 10 back.
    EXPECT_EQ(Hud().Sp(), 40);
}

TEST_F(HudTest, ARefusalTurnsDownTheOldestRequestStillUnanswered)
{
    members = {Member(1, 100), Member(2), Member(3), Member(4), Member(5)};
    Enter();
    const auto refuse = [&] {
        relay.Push("cause_error", JsonObject{{"http_status_code", "422"}});
        Step();
    };
    const auto post = [&] {
        Find<BehaviourController>("GameManager")->EmitChatMessagePost("いざ");
        RunFor(0.3s);
    };
    // The relay answers the post first.
    post();
    ASSERT_TRUE(Uses(1));
    refuse();
    EXPECT_EQ(Hud().Sp(), 40) << "the refusal was the post's";
    EXPECT_FALSE(Uses(1)) << "it is cooling down";
    refuse();
    EXPECT_EQ(Hud().Sp(), 50);
    EXPECT_TRUE(Uses(1));

    // The skill just used and a post go before the join.
    post();
    Tap("SA_btn_bg");
    RunFor(0.3s);
    Tap("SA_busyou_A_root/Card");
    ASSERT_EQ(Sent("varoth_attack_join").size(), 1U);
    // Three requests wait in the order skill, post, join. Two refusals use up the first two, and
    // only the third reaches the join and frees its button.
    refuse();
    refuse();
    RunFor(0.5s);
    EXPECT_FALSE(Ui::IsTappable("SA_btn_bg")) << "the join still awaits its answer";
    refuse();
    RunFor(0.5s);
    EXPECT_TRUE(Ui::IsTappable("SA_btn_bg")) << "the join can be asked for again";
}

TEST_F(HudTest, TheCostIsWrittenInWhiteAgainWhenTheCoolDownEnds)
{
    Enter();
    const auto cost = [] { return Ui::TextOf(*Find("Skill_1")->FindDescendant("SPValue")); };
    EXPECT_EQ(cost(), "10");
    EXPECT_TRUE(Uses(1));
    // 4.9 and then 0.2 seconds enclose the end of the five-second cool-down, so a change in its
    // length shows on one side or the other.
    RunFor(4.9s);
    EXPECT_EQ(cost(), "10");
    RunFor(0.2s);
    EXPECT_EQ(cost(), "<color=#FFFFFF>10</color>");
}

TEST_F(HudTest, TheCostIsWrittenInWhiteWheneverTheCoverLifts)
{
    Enter();
    const auto cost = [](int number) {
        return Ui::TextOf(*Find(fmt::format("Skill_{}", number))->FindDescendant("SPValue"));
    };
    EXPECT_TRUE(Uses(1));
    // 1.9 and then 0.2 seconds enclose the end of the two-second block. Skill_2 costs 20 of the 40
    // SP left, so nothing else keeps it covered.
    RunFor(1.9s);
    EXPECT_EQ(cost(2), "20") << "still blocked";
    RunFor(0.2s);
    EXPECT_EQ(cost(2), "<color=#FFFFFF>20</color>");

    EXPECT_EQ(cost(3), "90") << "covered for SP";
    // Raises the SP to 95, past the 90 that Skill_3 costs, which lifts a cover that no waiting
    // would have lifted.
    Hud().SPSet(MainUI::kSameMaximum, 95);
    Step();
    EXPECT_EQ(cost(3), "<color=#FFFFFF>90</color>");

    // An empty slot cannot be used by a tap, so the end of its block is called directly.
    Find<SkillParam>("Skill_4")->SelfBlockBtnCancel();
    EXPECT_EQ(cost(4), "<color=#FFFFFF>0</color>") << "an empty slot's cost is its nought";
}

TEST_F(HudTest, InAutoModeTheSkillsLookAsOutOfReachAsTheyAre)
{
    Enter();
    const auto isCovered = [](int number) {
        return Find(fmt::format("Skill_{}", number))->FindDescendant("Block2")->IsShown();
    };
    ASSERT_FALSE(isCovered(1));
    Tap("TopMenuBtn");
    // The menu needs this time to unfold before the auto button inside it can be tapped.
    RunFor(0.3s);
    Tap("TopAutoButton");
    Step();
    EXPECT_TRUE(isCovered(1));
    EXPECT_FALSE(Ui::IsTappable("Skill_1/Btn")) << "the auto mode's panel takes the taps";
    // Ending a block normally lifts the cover. In auto mode the cover has a second reason to be
    // there, and that reason must win.
    Find<SkillParam>("Skill_1")->SelfBlockBtnCancel();
    EXPECT_TRUE(isCovered(1)) << "a block that ends does not uncover it";

    // The menu stays open under the auto button, as the player left it: only he folds it.
    EXPECT_TRUE(Ui::IsTappable("TopAutoButton"));
    Tap("TopAutoButton");
    Step();
    EXPECT_FALSE(isCovered(1));
    EXPECT_TRUE(Uses(1));
}

TEST_F(HudTest, TooLittleSpIsNeverToldOverTheKnockOutPanel)
{
    Enter();
    const auto refuse = [&] {
        relay.Push("cause_error",
                   JsonObject{{"http_status_code", "400"}, {"user_message", "SPが足りません。"}});
        Step();
    };
    // The first refusal, with no panel open, proves that this message does raise the popup;
    // otherwise its absence below would prove nothing.
    refuse();
    EXPECT_TRUE(Find("ErrorPopup"));
    // The panel has to do two things: close a popup that is already open, and keep the next
    // refusal from opening another.
    Offer(true);
    EXPECT_FALSE(Find("ErrorPopup"));
    refuse();
    EXPECT_FALSE(Find("ErrorPopup"));
    EXPECT_TRUE(Ui::IsTappable("ContinueButton"));
}

TEST_F(HudTest, ALongPressDescribesTheSkillWithoutUsingIt)
{
    http.On("usolo_api/skill_info").Reply(JsonObject{{"name", "一閃"}, {"action_interval", 8}});
    Enter();
    // 0.7 seconds is long enough to count as a long press, so letting go must not count as a tap
    // as well.
    Hold("Skill_2/Btn", 0.7s);
    EXPECT_EQ(Ui::TextOf("SkillPopUp/Title"), "一閃");
    EXPECT_EQ(Ui::TextOf("Interval/Text"), "8秒");
    EXPECT_TRUE(Sent("skill_attack_fact").empty());

    Tap("ActivateBtn");
    // The slot's number is not the skill's id: the second slot sends 102, and the first one, in
    // the next test, 101.
    EXPECT_EQ(Sent("usolo_battle_skill_data_id=102").size(), 1U);

    // Skill_2 is cooling down by now. A long press still opens the details, but their use button
    // does nothing and so does not close them.
    Hold("Skill_2/Btn", 0.7s);
    Tap("ActivateBtn");
    EXPECT_TRUE(Find("SkillPopUp")) << "it stays open during the cool-down";
}

TEST_F(HudTest, TheDetailsShownAreThoseOfTheSkillLastHeld)
{
    http.On("usolo_api/skill_info").Handle([](const FakeHttp::Request& request) {
        // Each reply is named after the id asked for, so the popup's title tells which request it
        // is showing.
        return JsonObject{{"name", request.Query("usolo_battle_skill_data_id")}};
    });
    // Holding the answers back keeps both requests open together, and the release then lets them
    // arrive one upon the other.
    http.Hold("usolo_api/skill_info");
    Enter();
    Hold("Skill_2/Btn", 0.7s);
    Hold("Skill_2/Btn", 0.7s);
    EXPECT_EQ(http.Count("usolo_api/skill_info"), 1) << "until its answer has come";
    Hold("Skill_1/Btn", 0.7s);
    EXPECT_EQ(http.Count("usolo_api/skill_info"), 2);
    http.Release("usolo_api/skill_info");
    ASSERT_TRUE(RunUntil([] { return bool(Find("SkillPopUp")); }));
    // Leaves time for the other answer to replace the title, should the HUD take whichever comes
    // last or first.
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("SkillPopUp/Title"), "101");

    Tap("ActivateBtn");
    EXPECT_EQ(Sent("usolo_battle_skill_data_id=101").size(), 1U) << "the use is the skill shown";
    Hold("Skill_1/Btn", 0.7s);
    EXPECT_EQ(http.Count("usolo_api/skill_info"), 3) << "once answered, it is asked for again";
}

TEST_F(HudTest, TheDetailsUseButtonRestsWhileTheSkillCannotBeUsed)
{
    http.On("usolo_api/skill_info").Reply(JsonObject{{"name", "一閃"}, {"action_interval", 8}});
    Enter();
    const auto describe = [&](int number) {
        Hold(fmt::format("Skill_{}/Btn", number), 0.7s);
        // A failed assertion leaves only this lambda, so the test itself would go on.
        ASSERT_TRUE(Find("SkillPopUp"));
    };
    // Too little SP, then the block that another skill's use puts on the rest.
    describe(3);
    EXPECT_FALSE(Ui::IsTappable("ActivateBtn"));
    Tap("CloseBtn");
    EXPECT_TRUE(Uses(1));
    describe(2);
    EXPECT_FALSE(Ui::IsTappable("ActivateBtn"));
    // The use of Skill_1 just above left a request on record, which the check after the tap would
    // otherwise find.
    relay.ForgetEmits();
    Tap("ActivateBtn");
    EXPECT_TRUE(Sent("skill_attack_fact").empty());
    EXPECT_TRUE(Find("SkillPopUp")) << "a tap on the resting button leaves it open";

    // The block began with Skill_1's use and lasts about two seconds. The 0.7 seconds of the long
    // press and these 1.5 make 2.2, so it ends while the popup is open.
    RunFor(1.5s);
    EXPECT_TRUE(Ui::IsTappable("ActivateBtn")) << "the block has ended while it was open";
    Tap("ActivateBtn");
    EXPECT_EQ(Sent("skill_attack_fact").size(), 1U);

    // Its own cool-down.
    describe(2);
    EXPECT_FALSE(Ui::IsTappable("ActivateBtn"));
}

/// Whether the quest ends as given up by the player, or as won.
class QuestOverTest : public HudTest, public testing::WithParamInterface<bool> {};

TEST_P(QuestOverTest, TheSkillDetailsCloseAndAreAskedForNoMore)
{
    http.On("usolo_api/skill_info").Reply(JsonObject{{"name", "一閃"}, {"action_interval", 8}});
    Enter();
    Hold("Skill_2/Btn", 0.7s);
    ASSERT_TRUE(Find("SkillPopUp"));
    if (GetParam()) {
        // Sets the flag directly and sends no resignation, so the popup has to react to the state
        // and not to a request.
        Find<BehaviourController>("GameManager")->SetIsResigned(true);
    } else {
        UsoloDataStore::GetModel<CurrentBattleInfo>()->UpdateIsFinishStage(true);
    }
    Step();
    EXPECT_FALSE(Find("SkillPopUp"));

    // Taken after the ending, so that the request made by the first long press is not held against
    // the second.
    const int asked = http.Count("usolo_api/skill_info");
    Hold("Skill_2/Btn", 0.7s);
    RunFor(0.3s);
    EXPECT_FALSE(Find("SkillPopUp"));
    EXPECT_EQ(http.Count("usolo_api/skill_info"), asked);
}

INSTANTIATE_TEST_SUITE_P(Endings, QuestOverTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "GivenUp" : "Won"; });

/// Whether the details asked for come, or fail, once the quest has been won.
class DetailsAtTheEndTest : public HudTest, public testing::WithParamInterface<bool> {};

TEST_P(DetailsAtTheEndTest, OpenNothing)
{
    http.On("usolo_api/skill_info").Reply(JsonObject{{"name", "一閃"}, {"action_interval", 8}});
    Enter();
    // The request has to be under way when the quest is won, so its answer is kept back until
    // after the win.
    http.Hold("usolo_api/skill_info");
    Hold("Skill_2/Btn", 0.7s);
    ASSERT_EQ(http.HeldRequests().size(), 1U);
    UsoloDataStore::GetModel<CurrentBattleInfo>()->UpdateIsFinishStage(true);
    Step();
    if (GetParam()) {
        // Changed while the request is still held, so that the release delivers a failure. That
        // must not raise an alert any more than a success may open the popup.
        http.On("usolo_api/skill_info").Fail();
    }
    http.Release("usolo_api/skill_info");
    RunFor(0.5s);
    EXPECT_FALSE(Find("SkillPopUp"));
    EXPECT_TRUE(alerts.open.empty()) << "over the quest's clear";
}

INSTANTIATE_TEST_SUITE_P(Answers, DetailsAtTheEndTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Failing" : "Coming"; });

TEST_F(HudTest, ShowsTheBattlesNumbers)
{
    user.Set("exp_bonus", 1.57);
    Enter();
    // The bonus is cut after one decimal and not rounded, as 1.57 would otherwise read 1.6.
    EXPECT_EQ(Ui::TextOf("ExpMore/Text"), "<size=20>×</size>1.5!!");
    EXPECT_NEAR(Find("SPguege")->Position().y, 5.55, 0.01);

    // 125.7 seconds are two minutes and 5.7 seconds. The fraction is dropped and the seconds are
    // padded to two digits, giving "2:05".
    Hud().SetLimitTime(600s, 125.7s);
    EXPECT_EQ(Ui::TextOf("TimeInfo/Text"), "2:05");
    EXPECT_EQ(Hud().header.TimeImage->color, Color(1.0, 0.74, 0.12));

    const auto model = UsoloDataStore::GetModel<CurrentBattleInfo>();
    model->current_combo = 3;
    // The number keeps up to two decimals but at least one: 1.15 stays whole and 2 becomes "2.0".
    // A factor of 1 is no bonus and leaves the text empty.
    const std::pair<double, const char*> bonuses[]{
        {1.15, "1.15"}, {1.5, "1.5"}, {2, "2.0"}, {1, ""}};
    for (const auto& [bonus, text] : bonuses) {
        model->buff_damage = bonus;
        Hud().SetComboWithComboChanceIs(true);
        EXPECT_EQ(Ui::TextOf("txt_attack_cnt"), text);
    }
}

TEST_F(HudTest, SpoilsAreNeverCountedBeyondWhatWasGained)
{
    JsonObject rich = Enemy(1);
    rich.Set("drop_virtual_money", 500);
    rich.Set("drop_items", JsonArray{JsonObject{{"drop_rarity", 2}}});
    enemies = {rich};
    battle.Set("virtual_money", 100);
    battle.Set("drop_rarities", JsonObject{{"2", 1}});
    Enter();
    // The 500 that the standing enemy would drop is not counted on entering.
    EXPECT_EQ(UsoloDataStore::GetModel<CurrentBattleInfo>()->virtual_money, 100);

    // Two items of rarity 2 are known, one from the battle so far and one on the enemy, and none
    // of rarity 1. The call with 1 must add nothing, and the three with 2 must end at two.
    for (const int rarity : {1, 2, 2, 2}) {
        Hud().SetItemNum(rarity);
    }
    EXPECT_TRUE(Hud().ObtainedItems().IsSameAs({0, 2, 0}));
}

TEST_F(HudTest, TheMenuStandsWhereThePlayerWantsItAndLeadsToResigning)
{
    // Position 3 is the bottom left, hence the "Bottom" names and the negative x below.
    user.Set("usolo_config", JsonObject{{"usolo_menu_position", 3}});
    Enter();
    EXPECT_FALSE(Find("TopMenuBtn"));
    EXPECT_LT(Find("BottomMenuBtn")->WorldPosition().x, 0);

    // Called while the menu is still folded, so unfolding it must not make the button live again.
    Hud().SetReloadEnabled(false);
    Tap("BottomMenuBtn");
    RunFor(0.3s);
    EXPECT_FALSE(Ui::IsTappable("BottomReloadButton"));
    Tap("BottomOutBtn");
    Tap("ResignConfirm");
    EXPECT_EQ(Sent("resign_fact").size(), 1U);
}

/// A formation, and the menu on the right: "Top" or "Bottom".
using MenuRow = std::tuple<Formation, std::string>;

class MenuInEveryFormationTest : public HudTest, public testing::WithParamInterface<MenuRow> {};

TEST_P(MenuInEveryFormationTest, TheFoldedMenuStandsClearOfTheEnemies)
{
    const auto& [formation, prefix] = GetParam();
    // Both positions used here are on the right: 0 is the top and 2 the bottom.
    user.Set("usolo_config", JsonObject{{"usolo_menu_position", prefix == "Top" ? 0 : 2}});
    // A fatal failure inside the helper ends only the helper; this wrapper ends the test too,
    // before it measures a scene that was not set up.
    ASSERT_NO_FATAL_FAILURE(EnterFormation(formation));
    const Ref<Object> button = Find(prefix + "MenuBtn");
    ASSERT_TRUE(button && button->IsShown());
    for (const Ref<EnemyFigure>& enemy : FindAllOfType<EnemyFigure>()) {
        const std::vector<std::pair<std::string, Rect>> parts{
            {"name", TextBoundsOf(*enemy->name)},
            {"bar", WorldRectOf(*enemy->information->FindChild("HP"))},
            {"attribute", WorldRectOf(enemy->attributeIcon->GetObject())}};
        for (const auto& [part, rect] : parts) {
            EXPECT_TRUE(WorldRectOf(*button).Intersection(rect).Empty())
                << button->Name() << " over " << enemy->GetObject().Name() << "'s " << part;
        }
    }
}

// GoogleTest allows only letters, digits and underscores in these names. A formation with 2
// ordinary enemies and 1 boss gives "Of2And1BossesWithTheTopMenu".
std::string MenuRowName(const testing::TestParamInfo<MenuRow>& row)
{
    const auto& [formation, prefix] = row.param;
    return fmt::format("Of{}And{}BossesWithThe{}Menu", formation.ordinary, formation.bosses,
                       prefix);
}

INSTANTIATE_TEST_SUITE_P(Waves, MenuInEveryFormationTest,
                         testing::Combine(testing::ValuesIn(Formations()),
                                          testing::Values("Top", "Bottom")),
                         MenuRowName);

TEST_F(HudTest, TheInfoPanelsListTheMembersInTheirOrderOnTheField)
{
    JsonArray details;
    // The reply lists the members by id, with 99 belonging to nobody on the field. The panels have
    // to follow the field's order instead and leave 99 out.
    for (const int id : {1, 2, 3, 4, 99}) {
        // 0.07 is shown as "+7%". 0.004 is less than half a percent, too little for a whole
        // percentage, so its text stays empty.
        const JsonArray statuses{JsonObject{{"status_effect", 50}, {"value", 0.07}, {"level", 1}},
                                 JsonObject{{"status_effect", 62}, {"value", 0.004}, {"level", 1}}};
        details.Add(
            JsonObject{{"usolo_battle_user_data_id", id}, {"hp", 12}, {"statuses", statuses}});
    }
    http.On("usolo_api/member_info").Reply(JsonObject{{"members", details}});
    Enter();
    Hud().statusInfoButton_OnClicked();
    RunFor(0.3s);

    std::string names;
    for (const Ref<Object>& panel : Find("PlayerInfoes")->Children()) {
        names += *Ui::TextOf(*panel->FindChild("Name"));
        names += panel->FindChild("CPU")->IsActive() ? "CPU " : " ";
    }
    EXPECT_EQ(names, "武者4CPU 武者2 武者1 武者3CPU ");
    EXPECT_EQ(Ui::TextOf("info_panel/HP/Text"), "12/1,000");
    EXPECT_EQ(Ui::TextOf("攻/Percent"), "+7%");
    EXPECT_EQ(Ui::TextOf("防/Percent"), "");
    TapScreen();
    EXPECT_FALSE(Find("InfoPanel"));
}

TEST_F(HudTest, ContinuingAtTheLastSecondStopsTheCountdown)
{
    Enter();
    Offer(true);
    EXPECT_EQ(Ui::TextOf("ContinuePopup/Message"), "a\nb");
    // The deadline was 3, so the count has reached "0" but its last second is still running, and
    // the button must still work.
    RunFor(3.5s);
    EXPECT_EQ(Ui::TextOf("CountDown"), "0");
    SoldierAction& me = *ViewManager::FindMember(master);
    const Vec2 place = me.GetObject().Position();
    // Moves the runner away from its home while the figure itself stays. Continuing has to bring
    // the runner back without shifting the figure.
    me.figure->runner->SetPosition({1, 1});
    Tap("ContinueButton");
    // Together with the 3.5 seconds above, this runs well past the moment at which the countdown
    // would have resigned.
    RunFor(2s);

    EXPECT_EQ(Sent("continue_fact").size(), 1U);
    EXPECT_TRUE(Sent("resign_fact").empty());
    EXPECT_EQ(me.GetObject().Position(), place) << "the figure keeps its place in the row";
    EXPECT_LT((me.figure->runner->Position() - MemberFigure::kHome).Length(), 0.001);
}

TEST_F(HudTest, TheCountdownGivesUpWhenItRunsOut)
{
    Enter();
    Offer(false);
    EXPECT_FALSE(Ui::IsTappable("ContinueButton"));
    // The countdown resigns although continuing was never possible. It does so only after the
    // second spent at "0", hence 4.2 and not 3.
    RunFor(4.2s);
    EXPECT_EQ(Sent("resign_fact").size(), 1U);
}

TEST_F(HudTest, TheCountdownEndsWhenTheOthersWin)
{
    Enter();
    Offer(true);
    UsoloDataStore::GetModel<CurrentBattleInfo>()->UpdateIsFinishStage(true);
    // Longer than the whole countdown, so one that was merely hidden would still send its
    // resignation within this time.
    RunFor(5s);

    EXPECT_FALSE(Find("ContinuePopup"));
    EXPECT_TRUE(Sent("resign_fact").empty());
}

TEST_F(HudTest, TheCountdownEndsWithAFailure)
{
    // Registers the scene with a builder that adds nothing, so a load of it brings in no objects.
    Scenes::Register("Webview", [](Object&) {});
    Enter();
    Offer(true);
    // The button's place is noted while it can be reached. Once the panel has closed it cannot be
    // found by name, and the tap below has to go to the same spot.
    const std::optional<Vec2> button = Ui::Reach("ContinueButton");
    ASSERT_TRUE(button);
    Find<ViewManager>("GameManager")->QuestFailureApply();
    Step();

    EXPECT_FALSE(Find("ContinuePopup"));
    Ui::TapAt(*button, [this] { Step(); });
    RunFor(2s);
    EXPECT_TRUE(Sent("continue_fact").empty());
    EXPECT_TRUE(Sent("resign_fact").empty());
}

TEST_F(HudTest, TheResignDialogClosesWhenTheQuestIsWon)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopOutBtn");
    // Noted before the win closes the dialog, so that the later tap lands where the confirm button
    // stood.
    const std::optional<Vec2> button = Ui::Reach("ResignConfirm");
    ASSERT_TRUE(button);
    UsoloDataStore::GetModel<CurrentBattleInfo>()->UpdateIsFinishStage(true);
    Step();

    EXPECT_FALSE(Find("ResignPopup"));
    Ui::TapAt(*button, [this] { Step(); });
    EXPECT_TRUE(Sent("resign_fact").empty());
}

/// How the quest ends for the player.
enum class Ending { Won, GivenUp, OutOfTime };

std::string NameOf(Ending ending)
{
    switch (ending) {
    case Ending::Won:
        return "Won";
    case Ending::GivenUp:
        return "GivenUp";
    case Ending::OutOfTime:
        return "OutOfTime";
    }
    // Reached only by a value outside the enumerators. A new ending needs its own case, since
    // GoogleTest does not accept an empty name.
    return "";
}

class QuestEndingTest : public HudTest, public testing::WithParamInterface<Ending> {};

TEST_P(QuestEndingTest, TheMenuOffersNoWayToGiveUpOrReload)
{
    Scenes::Register("Webview", [](Object&) {});
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    // Both buttons have to be live first, or finding them dead after the ending would prove
    // nothing.
    ASSERT_TRUE(Ui::IsTappable("TopOutBtn"));
    ASSERT_TRUE(Ui::IsTappable("TopReloadButton"));
    switch (GetParam()) {
    case Ending::Won:
        UsoloDataStore::GetModel<CurrentBattleInfo>()->UpdateIsFinishStage(true);
        break;
    case Ending::GivenUp:
        Find<BehaviourController>("GameManager")->EmitResignFact();
        break;
    case Ending::OutOfTime:
        Find<ViewManager>("GameManager")->QuestFailureApply();
        break;
    }
    Step();
    EXPECT_FALSE(Ui::IsTappable("TopOutBtn"));
    EXPECT_FALSE(Ui::IsTappable("TopReloadButton"));

    // The failure's banner covers the menu.
    for (int toggle = 0; toggle < 2 && Ui::IsTappable("TopMenuBtn"); ++toggle) {
        Tap("TopMenuBtn");
        RunFor(0.3s);
        EXPECT_EQ(Ui::IsTappable("TopStatusInfoButton"), toggle == 1);
    }
    EXPECT_FALSE(Ui::IsTappable("TopOutBtn"));
    EXPECT_FALSE(Ui::IsTappable("TopReloadButton"));
}

INSTANTIATE_TEST_SUITE_P(Endings, QuestEndingTest,
                         testing::Values(Ending::Won, Ending::GivenUp, Ending::OutOfTime),
                         [](const auto& test) { return NameOf(test.param); });

/// The moment at which the room tells that a wave, or the whole quest, is won.
struct WinningBlow {
    // Becomes the test's name, so it must be unique within the suite and hold only letters, digits
    // and underscores.
    const char* name;
    // Sent as is_finish_stage. The blow ends the wave in either case.
    bool endsQuest = false;
    // Whether the blow arrives during the countdown before the battle, at the moment when "Count1"
    // appears.
    bool inCountdown = false;
};

class WinningBlowTest : public HudTest, public testing::WithParamInterface<WinningBlow> {};

TEST_P(WinningBlowTest, FromItsArrivalNoSkillJoinOrReloadIsAskedFor)
{
    Scenes::Register("Webview", [](Object&) {});
    const WinningBlow& moment = GetParam();
    members = {Member(1, 100), Member(2), Member(3), Member(4), Member(5)};
    if (moment.inCountdown) {
        // Has to be set before arriving: a start at the server's present time is what leaves a
        // countdown to wait for.
        battle.Set("start_time", ServerSeconds());
        ASSERT_NO_FATAL_FAILURE(Arrive());
        ASSERT_TRUE(RunUntil([] { return bool(Find("Count1")); }));
    } else {
        Enter();
    }
    JsonObject blow = AllyStrike(1, 3, {Enemy(1, 0), Enemy(2, 0)});
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", moment.endsQuest);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    // From here on, any request for a skill or a join was sent after the blow.
    relay.ForgetEmits();

    // Through the blow's playback, the countdown's end, and the pause before a quest's clear, what
    // looks live is tapped.
    const auto looksLive = [](const char* name) {
        const Ref<Object> button = Find(name);
        // A skill shows that it is out of reach by its cover, the other buttons by not being
        // interactable. Neither asks whether a tap would get through, since a button under a panel
        // can still look live.
        if (std::string_view(name).starts_with("Skill_")) {
            return button && !button->FindDescendant("Block2")->IsShown();
        }
        return button && button->Get<Button>()->IsInteractable();
    };
    std::map<std::string, int> offers;
    // 40 rounds of 0.25 seconds cover ten seconds. Each round looks before it taps, so the taps
    // cannot hide what the player would have seen.
    for (int step = 0; step < 40; ++step) {
        for (const char* offer : {"Skill_1", "Skill_2", "SA_btn_bg", "TopReloadButton"}) {
            // Adding 0 still creates the entry, so an offer that never looked live is listed and
            // checked as well.
            offers[offer] += looksLive(offer) ? 1 : 0;
        }
        for (const char* offer :
             {"Skill_1/Btn", "Skill_2/Btn", "SA_btn_bg", "SA_busyou_A_root/Card"}) {
            if (Ui::IsTappable(offer)) {
                Tap(offer);
            }
        }
        // The reload button can be found only while the menu is unfolded, so the menu is opened
        // whenever possible to keep the button under watch.
        if (!Find("TopReloadButton") && Ui::IsTappable("TopMenuBtn")) {
            Tap("TopMenuBtn");
        }
        RunFor(0.25s);
    }
    EXPECT_TRUE(Sent("skill_attack_fact").empty());
    EXPECT_TRUE(Sent("varoth_attack_join").empty());
    for (const auto& [offer, moments] : offers) {
        EXPECT_EQ(moments, 0) << offer << " looks live";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, WinningBlowTest,
                         testing::Values(WinningBlow{.name = "OfAWave"},
                                         WinningBlow{.name = "OfTheQuest", .endsQuest = true},
                                         WinningBlow{.name = "InTheCountdown",
                                                     .inCountdown = true}),
                         [](const auto& test) { return test.param.name; });

TEST_F(HudTest, TheNoticeOfThePlayersParalysisCoversNoFighterAndNoFigureOfTheCommands)
{
    constexpr std::array kParts{"UI/Name", "UI/HP", "UI/Power", "UI/TypeIcon", "UI/CpuLabel"};
    Enter();
    // Puts up the auto play's ribbon, which is one of the things the badge must not cover.
    Hud().SetAutoModeUI(true);
    Hud().OnParalysis();
    Step();
    const Ref<Object> badge = Hud().ParalyzeEffect->FindChild("Badge");
    // Each rectangle carries a name, so that a failure tells what was covered.
    std::vector<std::pair<std::string, Rect>> clear{
        {"the gauge", WorldRectOf(*Find("SA_gauge_root"))},
        {"the SP", WorldRectOf(*Find("SpValueText"))},
        {"the auto play's ribbon", WorldRectOf(*Find("AutoBattleTicker"))}};
    for (int id = 1; id <= 5; ++id) {
        clear.emplace_back(fmt::format("the head of {}", id), HeadOf(id));
        for (const char* part : kParts) {
            clear.emplace_back(fmt::format("{} of {}", part, id),
                               WorldRectOf(*Find(Uuid(id))->FindChild(part)));
        }
    }
    for (const Ref<EnemyFigure>& enemy : FindAllOfType<EnemyFigure>()) {
        clear.emplace_back(enemy->GetObject().Name(), DrawnRectOf(*enemy->body));
        clear.emplace_back(enemy->GetObject().Name() + "'s name", TextBoundsOf(*enemy->name));
        clear.emplace_back(enemy->GetObject().Name() + "'s bar",
                           WorldRectOf(*enemy->information->FindChild("HP")));
    }
    for (const auto& [what, rect] : clear) {
        EXPECT_TRUE(WorldRectOf(*badge).Intersection(rect).Empty()) << "over " << what;
    }
    // The list is in drawing order, so a later place lies on top of an earlier one.
    const auto drawn = Renderer::Collect();
    EXPECT_GT(DrawnPlaceOf(drawn, *badge), DrawnPlaceOf(drawn, *Find("CommandArea")))
        << "under the command area";
    // A valid place is below the list's length. Without this bound, a badge that is not drawn at
    // all could pass the check above.
    EXPECT_LT(DrawnPlaceOf(drawn, *badge), std::ssize(drawn));
}

TEST_F(HudTest, NoSoldiersNameOrBarsLieOnAnotherSoldier)
{
    constexpr std::array kParts{"UI/Name", "UI/HP", "UI/Power", "UI/TypeIcon", "UI/CpuLabel"};
    Enter();
    for (int id = 1; id <= 5; ++id) {
        const MemberFigure& figure = *Find(Uuid(id))->Get<MemberFigure>();
        // Every ordered pair is checked, 5 times 4, because one soldier's bars can lie on
        // another's head without the reverse being true.
        for (int other = 1; other <= 5; ++other) {
            if (other == id) {
                continue;
            }
            for (const char* part : kParts) {
                EXPECT_TRUE(WorldRectOf(*Find(Uuid(id))->FindChild(part))
                                .Intersection(HeadOf(other))
                                .Empty())
                    << part << " of " << id << " on the head of " << other;
            }
            // A soldier nearer the front hides what lies behind him.
            const MemberFigure& near = *Find(Uuid(other))->Get<MemberFigure>();
            // A lower y is nearer the front. The bars of the one behind then need a strictly
            // smaller sorting order than the nearer runner, as equal orders would not settle which
            // is drawn on top.
            if (near.runner->WorldPosition().y < figure.runner->WorldPosition().y) {
                EXPECT_LT(figure.information->Get<SortingGroup>()->order,
                          near.runner->Get<SortingGroup>()->order)
                    << id << " behind " << other;
            }
        }
    }
}

} // namespace
} // namespace SingleCampaign
