/*
 * Plays the guild battle scene against a scripted server. A test writes values into the served
 * context by path with Put, enters the scene, lets polls or simulated time carry later changes in,
 * and then reads the outcome from objects found by name, from the fields of `main` and `screen`,
 * and from the requests counted by `http`. What is put before Enter belongs to the first context,
 * while what is put afterwards takes effect with a later refresh, so the order of Put, Enter, Poll
 * and Tap is part of what a test states.
 */
#include "battle/guild/screen/Main.h"

#include "battle/guild/GuildTest.h"
#include "battle/guild/panels/PVN_WinConditionBoard.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/core/Services.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundation/content/FileManager.h"
#include "foundation/presentation/FrameOrder.h"
#include "foundation/sound/Cue.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"
#include "support/SampleContent.h"
#include "support/SoundLog.h"

namespace {

using MainTest = GuildTest;

TEST_F(MainTest, BuildsTheBattleFromItsFirstContext)
{
    // Both scores have to be in the first context, as no poll is asked for here: the labels and
    // the bar are checked on what the scene was built from.
    Put("lhs/guild/data/point", 1500);
    Put("rhs/guild/data/point", 4500);
    Enter();
    RunFor(1s);

    // Three of the own side stand in front and the fourth, uid 4, in the back row. The status
    // boxes below follow the same split, so there is a Lhs3Status but no Lhs4Status.
    EXPECT_EQ(main->LhsUserList.size(), 3);
    EXPECT_EQ(Find("13")->Parent(), main->rhsList[2]);
    EXPECT_TRUE(Find("lhs_back/4"));
    EXPECT_EQ(main->PlayerPosition, 1);
    for (const auto& [label, text] : {std::pair{"PartyNameText", "味方"},
                                      {"EnemyScore", "4,500"},
                                      {"HpNumerator", "12,000"},
                                      {"SpDenominator", "200"},
                                      {"BattleTimer", "5:00"},
                                      {"ExpressLabel", "go/go"}}) {
        EXPECT_EQ(Ui::TextOf(label), text) << label;
    }
    // The bar shows the own share of both scores: 1500 / (1500 + 4500) = 0.25.
    EXPECT_NEAR(Find("OwnBukouSprite")->Scale().x, 0.25, 0.001);

    // The first tap opens the page of the front fighters' boxes, and the second replaces that page
    // with the one for status effects.
    Tap("StatusTouchScreen");
    EXPECT_TRUE(Find("Lhs3Status"));
    EXPECT_FALSE(Find("Lhs4Status"));
    Tap("StatusTouchScreen");
    EXPECT_TRUE(Find("StatusScreenAbnormal"));
    EXPECT_FALSE(Find("StatusScreenWrapper"));
}

TEST_F(MainTest, TheCoverLiftsOnlyOnAFieldDrawnWholeFromTheFirstContext)
{
    Open();
    int frames = 0;
    // Going one frame at a time stops the test on the very first frame without the cover, so a
    // field that completes itself a moment later fails the checks below. The bound of 300 frames
    // ends the loop if the cover stays.
    while (Find("OverallCover") && frames++ < 300) {
        Step();
    }
    ASSERT_FALSE(Find("OverallCover"));
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "12,000");
    EXPECT_EQ(Ui::TextOf("SpNumerator"), "100");
    // The scene's parameters have chosen the bottom row and brought the background.
    EXPECT_TRUE(screen->UtilArea->IsShown());
    EXPECT_FALSE(screen->BottomArea->IsShown());
    EXPECT_TRUE(Find<Drawable>("bg_1")->GetSprite());
    for (const Ref<Object>& slot : main->lhsList) {
        for (const Ref<Object>& fighter : slot->Children()) {
            // A slot's child without a figure at this path is passed over, and only figures that
            // exist must have their drawing order by now.
            if (const Ref<Object> figure = fighter->FindChild("Job/JobPosition/Job")) {
                EXPECT_FALSE(figure->Get<FrameOrder>()->Sol.empty()) << fighter->Name();
            }
        }
    }
}

TEST_F(MainTest, ABackgroundThatNeverComesHoldsTheCoverForAFewSecondsOnly)
{
    // The scene takes its background from these parameters while it opens, so the file that cannot
    // be had must be named before Open.
    parameters.Set("background_file", "client_files/bg/missing.png");
    Open();
    RunFor(2s);
    // Still covered after 2 seconds and uncovered within 3 more: the wait for the picture has to
    // end between 2 and 5 seconds after opening.
    EXPECT_TRUE(Find("OverallCover"));
    EXPECT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 3s));
}

TEST_F(MainTest, AFightersBoxShowsItsStatusEffectsOnceTheBattleIsBuilt)
{
    // The entries are keyed by uid. Fighter 1 has one effect and fighter 2 has two empty lists, so
    // the first box must show one icon and the second its note in place of icons.
    Put("abnormal_status_player_view_info",
        JsonObject::Parse(R"({"1": {"uid": 1, "LEFT": [{"id": "4", "level": 2, "is_buff": 1}]},
                             "2": {"uid": 2, "LEFT": [], "RIGHT": []}})"));
    Enter();
    Poll();
    RunFor(2s);
    Tap("StatusTouchScreen");
    Tap("StatusTouchScreen");
    // A box holds more than icons, such as its note, and an icon slot may be there but switched
    // off, so only active children named Effect are counted.
    const auto iconsIn = [](Object& box) {
        int shown = 0;
        for (const Ref<Object>& slot : box.Children()) {
            shown += slot->Name() == "Effect" && slot->IsActive() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(iconsIn(*Find("Lhs1AbnormalStatus")), 1);
    EXPECT_EQ(Ui::TextOf("Lhs1AbnormalStatus/Effect/Level"), "2");
    EXPECT_EQ(iconsIn(*Find("Lhs2AbnormalStatus")), 0);
    EXPECT_TRUE(Find("Lhs2AbnormalStatus/EmptyNote"));
}

TEST_F(MainTest, AnIconThatDoesNotComeLeavesTheRoutinesAsTheyWere)
{
    // The entries are uneven on purpose: fighter 1 lacks RIGHT, fighter 2 lacks LEFT, and the
    // effects of fighter 2 have neither level nor is_buff.
    Put("abnormal_status_player_view_info",
        JsonObject::Parse(R"({"1": {"uid": 1, "LEFT": [{"id": "4", "level": 2, "is_buff": 1}]},
                             "2": {"uid": 2, "RIGHT": [{"id": "4"}, {"id": "5"}]}})"));
    Put("abnormal_status_team_view_info", JsonArray{JsonObject{{"id", "4"}, {"level", 1}}});
    // With the pictures held back, whatever loads them stays waiting through all the polls that
    // follow.
    http.Hold("img/gvg/abnormal_state/*");
    Enter();
    Poll();
    RunFor(2s);
    // The baseline is taken while the loads are already waiting. In the next 25 seconds the polls
    // repeat the same effects, and if each poll started new loads the count would soon pass the 3
    // allowed.
    const int before = Service<Scheduler>().Count();
    RunFor(25s);
    EXPECT_LE(Service<Scheduler>().Count(), before + 3);

    // The level rises from 2 to 3 and fighter 2 drops out while the pictures are still held. After
    // the release the box must show the newer level with its picture, and the waiting routines
    // must be gone, which brings the count back to the baseline or below.
    Put("abnormal_status_player_view_info",
        JsonObject::Parse(R"({"1": {"uid": 1, "LEFT": [{"id": "4", "level": 3, "is_buff": 1}]}})"));
    Poll();
    http.Release("img/gvg/abnormal_state/*");
    RunFor(1s);
    Tap("StatusTouchScreen");
    Tap("StatusTouchScreen");
    EXPECT_EQ(Ui::TextOf("Lhs1AbnormalStatus/Effect/Level"), "3");
    EXPECT_TRUE(Find<Image>("Lhs1AbnormalStatus/Effect")->GetSprite());
    EXPECT_LE(Service<Scheduler>().Count(), before);
}

TEST_F(MainTest, LeavesWhenTheFirstContextIsIncomplete)
{
    // Without its deck the first context is not enough to build a battle, so the scene goes to
    // Webview and must not have sent a single refresh.
    context.Remove("deck");
    Open();
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Webview"; }));
    EXPECT_EQ(http.Count("gvg/refresh_fact_v2"), 0);
}

TEST_F(MainTest, AKnockOutSwapsTheCommandsForRecovery)
{
    Enter();
    // The skill list is opened first so that the knock-out meets it open and has to take away
    // CList as well as the attack button.
    Tap("FrontSkillBtn");
    Put("status/player/hp", 0);
    Poll();
    EXPECT_FALSE(Find("CList"));
    EXPECT_FALSE(Find("FrontAttackBtn"));

    // The restored hit points are in the context before the tap, so the refresh that follows the
    // recovery finds 6000 and can give the commands back.
    Put("status/player/hp", 6000);
    Tap("HpRefillBtn");
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("FrontAttackBtn"); }, 3s));
    EXPECT_EQ(http.Count("gvg/recovery_fact"), 1);
}

TEST_F(MainTest, ARecoveryRestsUntilItsAnswerComesAndOnTheSameRevisionUntilItCouldGoAgain)
{
    // A row holds the button, the address it calls, and the context value that brings the button
    // up: no hit points for the first, siege mode 3 for the second.
    const struct {
        const char* button;
        const char* path;
        const char* state;
        int value;
    } recoveries[] = {
        {"HpRefillBtn", "gvg/recovery_fact", "status/player/hp", 0},
        {"HpRefillDeadBtn", "gvg/recovery_siege_fact", "siege/siege_mode", 3},
    };
    for (const auto& [button, path, state, value] : recoveries) {
        Enter();
        Put(state, value);
        Poll();
        ASSERT_TRUE(RunUntil([button] { return Ui::IsTappable(button); })) << button;
        // The answer's refresh brings a new revision, and so a new address, or it does not, and
        // the same address waits its moment longer: a tap meanwhile would be dropped.
        for (const bool isRevised : {true, false}) {
            // The counter runs on through both passes, so sent requests are measured from here and
            // not from zero.
            const int sent = http.Count(path);
            http.Hold(path);
            Tap(button);
            // A poll answered while the recovery is still open must not wake the button, although
            // the context it brings still calls for a recovery.
            Poll();
            EXPECT_FALSE(Ui::IsTappable(button)) << button << " " << isRevised;
            if (isRevised) {
                // One more than the revision the context holds now, so the address is new whatever
                // the earlier passes have left there.
                Put("general/revision", context.GetObject("general").GetInt("revision") + 1);
            }
            http.Release(path);
            RunFor(0.5s);
            // Half a second after the answer the button is awake on a new revision and still at
            // rest on the old one. The next check gives the latter 1.5 seconds more, so its rest
            // ends within 2 seconds of the release.
            EXPECT_EQ(Ui::IsTappable(button), isRevised) << button << " " << isRevised;
            EXPECT_TRUE(RunUntil([button] { return Ui::IsTappable(button); }, 1.5s))
                << button << " " << isRevised;
            // A button that looks ready must also get its request through: the held one and this
            // one make two.
            Tap(button);
            Step(2);
            EXPECT_EQ(http.Count(path), sent + 2) << button << " " << isRevised;
            // Lets the rest after the second tap run out, as the next pass begins with a tap on
            // the same button.
            RunFor(2s);
        }
    }
}

TEST_F(MainTest, ThePlayersControlsFollowAChangeOfRows)
{
    Enter();
    // The player, uid 1, goes to the second row and member 4 takes the front place. The player's
    // own status has to name row 2 as well, since the context gives the row in both places.
    Seat("lhs", 4, 1, 1);
    Seat("lhs", 1, 2, 4);
    Put("status/player/position", 2);
    Poll();

    EXPECT_EQ(main->LhsUserList[0]->Name(), "4");
    EXPECT_TRUE(Find("lhs_back/1"));
    EXPECT_EQ(main->PlayerPosition, 6);
    EXPECT_TRUE(Ui::IsTappable("RearAttackBtn"));
    // A refresh is asked for before its answer is known, so the poll that brought the move still
    // had the address of the front row. Only the next one can show what the rear row asks for.
    Poll();
    EXPECT_TRUE(http.Last("gvg/refresh_fact_v2").url.ends_with("&info[]=seal_view_info"));
}

TEST_F(MainTest, VanguardsWhoTradePlacesKeepDistinctNames)
{
    Enter();
    // Fighters are named by uid, and both moves arrive in one refresh, so each takes a place whose
    // object still bears the other's name. Checking both places shows that neither name was lost
    // or doubled.
    Seat("lhs", 1, 1, 2);
    Seat("lhs", 2, 1, 1);
    Poll();
    EXPECT_EQ(main->LhsUserList[0]->Name(), "2");
    EXPECT_EQ(main->LhsUserList[1]->Name(), "1");
    EXPECT_EQ(main->PlayerPosition, 2);
}

TEST_F(MainTest, ASiegeTurnsAttacksOnTheCastleAndHoldsTheSkills)
{
    Enter();
    Put("siege/siege_mode", 2);
    ASSERT_TRUE(RunUntil([&] { return main->IsSiegeMode; }));
    Tap("FrontSkillBtn");
    // A card can still be opened during a siege and only the start button rests. The list stays
    // open across the change of mode, so the second look at the same card shows that the button
    // follows the mode.
    Tap("Card1/CardListener");
    EXPECT_FALSE(Ui::IsTappable("SkillStart"));
    Tap("SkillClose");

    Put("siege/siege_mode", 1);
    Poll();
    Tap("Card1/CardListener");
    EXPECT_TRUE(Ui::IsTappable("SkillStart"));
    Tap("SkillClose");
    Tap("SkillListCloseBtn");

    Put("siege/siege_mode", 2);
    ASSERT_TRUE(RunUntil([&] { return main->IsSiegeMode; }));
    // The button is the one used in a normal battle, and the mode alone sends the tap to the
    // siege's address.
    Tap("FrontAttackBtn");
    Step(2);
    EXPECT_EQ(http.Last("gvg/attack_siege_fact").Query("info[]"), "siege");
}

TEST_F(MainTest, DeadModeScattersTheGuildUntilItIsOver)
{
    Enter();
    Put("siege/siege_mode", 3);
    ASSERT_TRUE(RunUntil([&] { return main->IsDeadMode; }));
    EXPECT_TRUE(Ui::IsTappable("HpRefillDeadBtn"));
    // The first slot has to leave its normal place, and after the return to mode 1 it must be back
    // on exactly the same coordinates.
    EXPECT_NE(main->lhsList[0]->Position(), Main::kNormalLayout[0]);

    Put("siege/siege_mode", 1);
    ASSERT_TRUE(RunUntil([&] { return main->IsNormalMode; }));
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
    EXPECT_EQ(main->lhsList[0]->Position(), Main::kNormalLayout[0]);
}

TEST_F(MainTest, TheMusicQuickensForTheLastTwoMinutes)
{
    // One second above the limit: 121 seconds left keep the usual music, and the 120 set further
    // down must already bring the quicker one.
    Put("general/time_limit", InSeconds(121));
    Enter();
    // The log begins after Enter and the home music is put on next, so a gvg_bgm in the log was
    // started by the polls below and not while the scene was built.
    SoundLog sounds;
    const std::string homeMusic = Lumbra::SoundMapper::Solve("BGM_HOME");
    Lumbra::SoundManager::Instance().RegisterCatalogOfBGM(
        {{homeMusic, Orvell::FileManager::FileManager::GetPersistentDataPath(
                         "client_files/sound/Android/bgm/" + homeMusic + ".mp3")}});
    Lumbra::Cue::PlayBGM("BGM_HOME");
    Poll();
    Poll();
    EXPECT_TRUE(sounds.Played("gvg_bgm"));
    EXPECT_FALSE(sounds.Played("gvg_bgm_2min"));
    Put("general/time_limit", InSeconds(120));
    Poll();
    EXPECT_TRUE(sounds.Played("gvg_bgm_2min"));
}

TEST_F(MainTest, ADeckChangeBeforeTheBattleNeedsFortySkillPoints)
{
    // The start lies a minute ahead, so the battle has not begun. The points are tried on both
    // sides of the limit: 39 gives the error and no request, 40 sends one.
    parameters.Set("starttime", InSeconds(60));
    Put("status/player/gvg_sp", 39);
    Enter();
    Poll();
    Tap("FrontDeckChangeBtn");
    EXPECT_TRUE(Find("ErrorPopup"));
    EXPECT_EQ(http.Count("gvg/deck_list_fact"), 0);
    // Gives the error popup time to go before the button is tapped again.
    RunFor(3.2s);

    Put("status/player/gvg_sp", 40);
    Poll();
    Tap("FrontDeckChangeBtn");
    Step(2);
    EXPECT_EQ(http.Count("gvg/deck_list_fact"), 1);

    Put("deck/change", InSeconds(1));
    Poll();
    EXPECT_FALSE(Find("FrontDeckChangeBtn"));
}

TEST_F(MainTest, AutoPlayIsToldWhyItHasNoCardToUse)
{
    // The only card costs 150 and the player has 100 points, so there is a card but none that can
    // be paid for. The empty hand further down has to give the other reason.
    Put("deck/can_change", true);
    Put("deck/card_list", JsonArray{Card(2, 150)});
    Enter();
    EXPECT_EQ(screen->skillManager->LeftSkillSelect(), SkillAction::Choice::LessSp);
    Put("deck/card_list", JsonArray::Empty());
    Poll();
    EXPECT_EQ(screen->skillManager->LeftSkillSelect(), SkillAction::Choice::NoCard);
}

TEST_F(MainTest, AGreetingShowsItsOwnMembersHeroThoughAnEarlierOneComesLater)
{
    Put("lhs/guild/member/1/gvg_user_data/hero_card_mst_id", 111);
    Put("lhs/guild/member/2/gvg_user_data/hero_card_mst_id", 222);
    // The two pictures differ in size, 8 by 8 for member 1 and 4 by 4 for member 2, so the size
    // tells whose hero is on show.
    http.On("img/gvg/cutin/111_hero.png").Reply(SampleContent::PlainPng(8, 8));
    http.On("img/gvg/cutin/222_hero.png").Reply(SampleContent::PlainPng(4, 4));
    // Member 2 joins first, but the picture is held until the greeting of member 1 is up. Arriving
    // then, it must not replace the hero that belongs to the name on the banner.
    http.Hold("img/gvg/cutin/222_hero.png");
    Enter();
    Put("lhs/guild/member/2/gvg_user_data/is_participating", true);
    Poll();
    Put("lhs/guild/member/1/gvg_user_data/is_participating", true);
    Poll();
    ASSERT_TRUE(RunUntil([] { return bool(Find("ParticipatingCutin")); }));
    EXPECT_EQ(Ui::TextOf("ParticipatingCutin/Banner/UserName"), "武将1");
    http.Release("img/gvg/cutin/222_hero.png");
    RunFor(0.5s);
    EXPECT_EQ(Find<Image>("ParticipatingCutin/Hero")->GetSprite()->texture->Size(), Vec2(8, 8));
}

TEST_F(MainTest, OnlyAMemberWhoWasAbsentIsGreeted)
{
    // Member 1 takes part from the first context on, so there is no change from absent to present
    // and no greeting. The single picture request counted at the end confirms it.
    Put("lhs/guild/member/1/gvg_user_data/is_participating", true);
    Put("lhs/guild/member/2/gvg_user_data/hero_card_mst_id", 110340);
    Enter();
    Put("lhs/guild/member/2/gvg_user_data/is_participating", true);
    Poll();
    EXPECT_EQ(Ui::TextOf("ParticipatingCutin/Banner/UserName"), "武将2");
    // The picture is asked for under another number than the one in the member's data: 110340 goes
    // out as 344640.
    EXPECT_EQ(http.Last("img/gvg/cutin/*").Path(), "/img/gvg/cutin/344640_hero.png");
    RunFor(4s);
    EXPECT_FALSE(Find("ParticipatingCutin"));
    EXPECT_EQ(http.Count("img/gvg/cutin/*"), 1);
}

TEST_F(MainTest, ARuleBattleHasItsBoardAndNoChat)
{
    Enter("pvn");
    // In a rule battle the guild's name leads nowhere, so the scene must still be the same after
    // the tap.
    Tap("PartyGuildName");
    EXPECT_EQ(Scenes::Current(), "GVG");
    EXPECT_FALSE(Ui::IsTappable("GuildMembersBtn"));
    Tap("LogAndChatBtn");
    EXPECT_TRUE(screen->LogPanel->IsShown());
    // The panel is hidden directly, so the next tap starts from the field without it.
    screen->LogPanel->SetActive(false);
    Tap("AutoPlayBtn");
    EXPECT_TRUE(screen->m_pvnWinConditionBoard->GetObject().IsShown());
}

} // namespace
