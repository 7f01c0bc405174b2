/*
 * Plays the unison attack in the full campaign scene, with the relay's side scripted by the tests.
 * Join broadcasts who has joined so far, the client asks for varoth_attack_fire once nobody is
 * left to wait for or the deadline has come, and Result builds the answer, which the field plays
 * as single cards and then as one common blow. Most tests follow that order from Enter on and then
 * cut it short, leave a part out or change the player's state, to see that the field is playable
 * again and that the server's result still counts. What the client sends is read from the relay's
 * log, so a test that counts requests has to know whether the log was emptied before.
 */
#include "campaign/CampaignTest.h"
#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackEffect.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/SkillParam.h"
#include "engine/animation/Animator.h"
#include "engine/render/Groups.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "support/Legibility.h"

namespace SingleCampaign {
namespace {

constexpr char kJoinButton[] = "SA_btn_bg";
// The first card of the player is his fire card, id 10, and the second his water card, id 11.
constexpr char kCardA[] = "SA_busyou_A_root/Card";
constexpr char kCardB[] = "SA_busyou_B_root/Card";
constexpr int kCardDamage = 100;

/// The player and the CPU allies 3 and 4 have full gauges.
class JointAttackTest : public CampaignTest {
protected:
    JointAttackTest()
    {
        // Member 2 and ally 5 have empty gauges and cannot take part, so the attack is complete
        // once 1, 3 and 4 have joined and does not wait for its deadline.
        members = {Member(1, 100), Member(2), Member(3, 100), Member(4, 100), Member(5)};
    }

    // Looked up anew at every call, so no test keeps a reference to it across a reload of the
    // room.
    static VarothAttackManager& Attack() { return *Find<VarothAttackManager>("GameManager"); }
    static Object& Figure(int id) { return *Find(Uuid(id)); }
    static int EnemyHp(int id) { return ViewManager::FindEnemy(id)->EnemyParam->hp; }

    /// An id of 0 is an empty place in the list.
    void Join(const std::vector<int>& ids, int attackId = 1)
    {
        // The list is the whole of those who have joined, not just the newest, so a later call
        // repeats the earlier ids. Each joins with his first card, member 3 with card 30, and the
        // deadline lies ten seconds ahead.
        JsonArray joined;
        for (const int id : ids) {
            if (id == 0) {
                joined.Add(nullptr);
                continue;
            }
            JsonObject member = Member(id, 100);
            member.Set("attack_card", std::to_string(id * 10));
            joined.Add(member);
        }
        Broadcast(
            "varoth_attack_join",
            JsonObject{{"id", attackId}, {"members", joined}, {"deadline", ServerSeconds() + 10}});
    }

    // The hp of 1 does not agree with the damage, which shows what the field goes by: after two
    // cards an enemy who had 1000 stands at 800, not at 1.
    static JsonObject CardAttack(int memberId, int cardId)
    {
        return CardStrike(memberId, cardId, {Enemy(1, 1, kCardDamage), Enemy(2, 1, kCardDamage)});
    }

    /// Two fire cards and a water card, then a unison attack that leaves the enemies `hp` each.
    JsonObject Result(int hp, std::string_view level = "xxl")
    {
        // With an hp of 400 the numbers add up: 1000 less three cards of 100 and a common blow of
        // 300. Other values leave the server's word at odds with the sum, and an hp of 0 also
        // marks the wave as finished.
        const JsonArray after{Enemy(1, hp, 300), Enemy(2, hp, 300)};
        const JsonObject unison{
            {"attribute", 6}, {"effect_level", level}, {"name", "紅蓮"}, {"enemies", after}};
        // Every result has a new id, since one test may send several into the same room. The three
        // members come back with the default gauge of 0, so joining has cost them theirs.
        return {
            {"id", ++factId},
            {"card_attacks", JsonArray{CardAttack(1, 10), CardAttack(3, 30), CardAttack(4, 41)}},
            {"varoth_attack", JsonArray{unison}},
            {"enemies", after},
            {"members", JsonArray{Member(1), Member(3), Member(4)}},
            {"wave", Wave()},
            {"is_finish_wave", hp == 0}};
    }

    /// Taps each enemy's lock-on wherever it takes a tap until `shown` is found; gives the room's
    /// targets written meanwhile.
    std::vector<std::string> AimUntil(const char* shown)
    {
        // Forgets earlier messages, so the list returned holds only the targets written while this
        // runs.
        relay.ForgetEmits();
        EXPECT_TRUE(RunUntil(
            [&] {
                for (const int id : {1, 2}) {
                    const Ref<EnemyActionPlayer> enemy = ViewManager::FindEnemy(id);
                    // An enemy may be gone from the field before the banner comes. Then there is
                    // no path to ask for, and the tap is left out.
                    const std::string lock =
                        enemy ? enemy->GetObject().FindDescendant("LockButton")->Path() : "";
                    if (enemy && Ui::IsTappable(lock)) {
                        Tap(lock);
                    }
                }
                return bool(Find(shown));
            },
            40s));
        std::vector<std::string> targets;
        // Other keys are stored in the room in the same way, so the messages are sorted by key.
        for (const FakeRelay::Emit& share : relay.Emits("set_shared_storage_in_room")) {
            if (share.Envelope().GetString("key") == "enemy_target") {
                targets.push_back(share.Payload());
            }
        }
        return targets;
    }

    // This is true at once when no attack is going on, so a test has to be sure that the attack
    // has begun before it calls this.
    [[nodiscard]] bool RunToTheEnd()
    {
        return RunUntil([] { return !Attack().IsAttackOngoing(); }, 40s);
    }

    // Checks the end of an attack by using the field, not only by looking at it: everyone is back
    // in place, the enemy can be hurt, and a tap on the first skill sends one request. That skill
    // is really cast and the log is emptied, so earlier messages must be checked before this call.
    void ExpectPlayableField()
    {
        EXPECT_FALSE(Attack().IsAttackOngoing());
        for (int id = 1; id <= 5; ++id) {
            EXPECT_EQ(Figure(id).Position(), SoldierAction::WrapperDefaultPosition) << id;
        }
        EXPECT_FALSE(ViewManager::FindEnemy(1)->isInvincible);
        relay.ForgetEmits();
        Tap("Skill_1/Btn");
        EXPECT_EQ(Sent("skill_attack_fact").size(), 1U);
    }

    int factId = 0;
};

TEST_F(JointAttackTest, RunsFromTheGaugeToTheUnisonAttack)
{
    Enter();
    Tap(kJoinButton);
    RunFor(0.3s);
    Tap(kCardB);
    // The id 11 is that of the second card, so the tap has joined with the card chosen and not
    // with the first.
    EXPECT_EQ(Sent("usolo_battle_uattack_card_data_id=11").size(), 1U);

    Join({1});
    // The player is the room's master, and his client makes the CPU allies with full gauges join.
    // Ally 5, with an empty gauge, is not asked.
    EXPECT_EQ(Sent("usolo_battle_user_data_id[]=3&usolo_battle_user_data_id[]=4").size(), 1U);
    EXPECT_TRUE(Find<SkillParam>("Skill_1")->IsWaiting);
    RunFor(2s);
    EXPECT_TRUE(Find("VarothAttackStartGeneralCutinAnim03_A"));
    EXPECT_FALSE(Ui::IsTappable("TopMenuBtn")) << "it would stand over the fifth banner";
    EXPECT_TRUE(Sent("varoth_attack_fire").empty()) << "two allies are still to come";

    Join({1, 3, 4});
    RunFor(3.5s);
    EXPECT_TRUE(Find("VarothAttackStartGeneralCutinAnim04_A"));
    // About five and a half seconds after the first join, with the deadline at ten, the request
    // must be out because everybody has come.
    EXPECT_EQ(Sent("varoth_attack_fire").size(), 1U);

    Broadcast("varoth_attack_fire", Result(400));
    // The second card belongs to member 3. When its name shows, two cards have struck, which is
    // 200 off the full 1000.
    ASSERT_TRUE(RunUntil([] { return Ui::TextOf("CardDescription/Plate/Name") == "武将30"; }));
    EXPECT_EQ(EnemyHp(1), kFullHp - 2 * kCardDamage);
    EXPECT_GT(Figure(2).WorldPosition().x, 100) << "he has not joined";

    ASSERT_TRUE(RunUntil([] { return bool(Find("VarothAttackEffect_XXL_001_003")); }));
    // The two fire cards put members 1 and 3 into one column, the first above the other. Member 4
    // has the only water card and waits off the field like those who did not join.
    EXPECT_NEAR(Figure(1).WorldPosition().y, 0.45, 0.01);
    EXPECT_NEAR(Figure(3).WorldPosition().y, 0.15, 0.01);
    EXPECT_GT(Figure(4).WorldPosition().x, 100) << "he is alone with his attribute";

    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(EnemyHp(1), 400);
    EXPECT_EQ(VarothAttackManager::Gauge(), 0);
    RunFor(0.5s);
    EXPECT_FALSE(Ui::IsTappable(kJoinButton));
    EXPECT_TRUE(Ui::IsTappable("TopMenuBtn"));
    ExpectPlayableField();
}

TEST_F(JointAttackTest, InTheUnisonColumnNoMemberCoversTheNameOfTheOneAbove)
{
    // Pairs compare by the first value and then by the second, so a higher layer wins whatever the
    // order, and the order decides only within a layer.
    const auto keyOf = [](const Ref<Object>& part) {
        const SortingGroup& group = *part->Get<SortingGroup>();
        return std::pair{group.layer, group.order};
    };
    const auto figureOf = [](int id) { return Figure(id).Get<SoldierAction>()->figure; };
    Enter();
    // Kept from before the attack, so the end of the test can tell whether every member got his
    // own place in the drawing order back.
    std::map<int, decltype(keyOf(figureOf(1)->information))> onTheField;
    for (int id = 1; id <= 5; ++id) {
        onTheField[id] = keyOf(figureOf(id)->information);
    }
    Join({1, 3, 4});
    Broadcast("varoth_attack_fire", Result(400));
    ASSERT_TRUE(RunUntil([] { return bool(Find("VarothAttackEffect_XXL_001_003")); }));
    // Member 1 of the first slot stands over member 3 of the third, whose soldier draws over the
    // names and bars of the first slot on the field.
    ASSERT_GT(Figure(1).WorldPosition().y, Figure(3).WorldPosition().y);
    EXPECT_GT(keyOf(figureOf(1)->information), keyOf(figureOf(3)->runner));

    ASSERT_TRUE(RunToTheEnd());
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(keyOf(figureOf(id)->information), onTheField[id]) << id;
    }
}

TEST_F(JointAttackTest, AnAbortAtAnyMomentLeavesTheFieldPlayable)
{
    Enter();
    bool wasCutShort = true;
    // Each round aborts 0.9 seconds later than the one before, so the cuts fall into the cut-ins,
    // the cards and the common blow in turn. The loop ends with the first round in which the
    // attack was over before the abort.
    for (Seconds moment = 0s; wasCutShort; moment += 0.9s) {
        SCOPED_TRACE(moment.count());
        Join({1, 3, 4});
        JsonObject result = Result(kFullHp);
        // Gives the members back as they entered, with full gauges, and the enemies lose nothing
        // by the result; otherwise the next round could not begin the same way.
        result.Set("members", members);
        Broadcast("varoth_attack_fire", result);
        RunFor(moment);
        wasCutShort = Attack().IsAttackOngoing();
        Attack().Abort();
        // Cards played before the abort have taken hp from the enemies, so it is filled up again
        // for the next round.
        for (const auto& enemy :
             UsoloDataStore::GetModel<Structure::ActiveEnemiesInfo>()->active_enemies) {
            enemy->hp = kFullHp;
        }

        RunFor(4s);
        EXPECT_FALSE(Find("JointAttack")->GetBelow<VarothAttackEffect>());
        ExpectPlayableField();
    }
}

TEST_F(JointAttackTest, AnAbortedFinishingBlowStillEndsTheWave)
{
    Enter();
    Join({1, 3, 4});
    Broadcast("varoth_attack_fire", Result(0));
    RunFor(3s);
    Attack().Abort();
    // The result had already said that the wave was won. Cutting its playback short after three
    // seconds must not lose that, or the room would stay in a finished wave.
    EXPECT_TRUE(RunUntil([&] { return !Sent("finalize_wave").empty(); }));
}

TEST_F(JointAttackTest, AMissingEffectKeepsTheServersResult)
{
    Enter();
    Join({1, 3, 4});
    // The level is part of the effect's name, in capitals, and there is no effect of this one. The
    // blow cannot be shown, yet the wave must end and the gauge be spent as the server said.
    Broadcast("varoth_attack_fire", Result(0, "unknown"));
    ASSERT_TRUE(RunUntil([&] { return !Sent("finalize_wave").empty(); }, 40s));
    EXPECT_TRUE(TakeError("VarothAttackEffect_UNKNOWN_001_003"));
    EXPECT_EQ(VarothAttackManager::Gauge(), 0);
}

TEST_F(JointAttackTest, WithoutAUnisonAttackTheCardsFellTheirEnemies)
{
    Enter();
    JsonObject result = Result(700);
    result.Remove("varoth_attack");
    // Enemy 1 gets the 700 that three cards of 100 leave him. Enemy 2 is given 0 although the
    // cards add up to the same 700, and he must fall, since the result of the server decides.
    result.Set("enemies", JsonArray{Enemy(1, 700), Enemy(2, 0)});
    Join({1, 3, 4});
    Broadcast("varoth_attack_fire", result);
    ASSERT_TRUE(RunToTheEnd());

    EXPECT_NEAR(ViewManager::FindEnemy(1)->figure->ShownHp(), 0.7, 0.001);
    EXPECT_EQ(ViewManager::FindEnemy(2)->figure->animator->StateName(), "DefeatMinionAnim");
}

TEST_F(JointAttackTest, AnotherWavesResultIsAbortedAndFinishesNothing)
{
    Enter();
    JsonObject result = Result(0);
    // The result belongs to wave 69 while the field is in wave 70. Its is_finish_wave is true, and
    // that must not finish the wave now being played.
    result.Set("wave", Wave(kWaveId - 1));
    Join({3});
    Broadcast("varoth_attack_fire", result);

    EXPECT_FALSE(UsoloDataStore::IsWaveFinished());
    ExpectPlayableField();
}

TEST_F(JointAttackTest, TheDeadlineFiresAndALostBroadcastAborts)
{
    Enter();
    Join({3});
    EXPECT_TRUE(Find("JoinInReady")) << "the player is invited";
    // Counted from the join, with its deadline at ten seconds: no request at 8.5, one by 11.5, the
    // attack still waiting at 18.5, and given up by 22, since no broadcast answers.
    RunFor(8.5s);
    EXPECT_TRUE(Sent("varoth_attack_fire").empty());
    RunFor(3s);
    EXPECT_EQ(Sent("varoth_attack_fire").size(), 1U);
    RunFor(7s);
    EXPECT_TRUE(Attack().IsAttackOngoing());
    RunFor(3.5s);
    ExpectPlayableField();
}

TEST_F(JointAttackTest, TheJoinButtonTakesATapOnlyWhileAJoinCanComeOfIt)
{
    Enter();
    Join({3});
    EXPECT_TRUE(Ui::IsTappable(kJoinButton)) << "an ally began, and the player is invited";
    Tap(kJoinButton);
    RunFor(0.3s);
    // The player has opened the choice but taken no card, so the attack fires at the deadline
    // without him.
    ASSERT_TRUE(RunUntil([&] { return !Sent("varoth_attack_fire").empty(); }, 15s));
    RunFor(0.5s);
    EXPECT_FALSE(Ui::IsTappable(kJoinButton)) << "the attack waits for nobody now";
    EXPECT_FALSE(Ui::IsTappable(kCardA)) << "the choice of a card is closed";

    JsonObject result = Result(400);
    // Only member 3 took part, and the player comes back with his gauge at 100. He has spent
    // nothing and may begin the next attack at once.
    result.Set("card_attacks", JsonArray{CardAttack(3, 30)});
    result.Set("members", JsonArray{Member(1, 100), Member(3)});
    Broadcast("varoth_attack_fire", result);
    ASSERT_TRUE(RunToTheEnd());
    RunFor(0.5s);
    EXPECT_EQ(VarothAttackManager::Gauge(), 100);
    ASSERT_TRUE(Ui::IsTappable(kJoinButton)) << "with his gauge still full he may begin the next";
    Tap(kJoinButton);
    RunFor(0.3s);
    Tap(kCardA);
    // The log was not emptied in this test, so the one request also shows that opening the choice
    // earlier sent none.
    EXPECT_EQ(Sent("varoth_attack_join").size(), 1U);
}

TEST_F(JointAttackTest, TheJoinButtonRestsWhileTheCardsCannotBeUsed)
{
    Enter();
    // As at the end of a wave, or in auto mode.
    Attack().SetControllable(false);
    EXPECT_FALSE(Ui::IsTappable(kJoinButton));
    Attack().SetControllable(true);
    EXPECT_TRUE(Ui::IsTappable(kJoinButton));

    // The blow leaves the player with no hp but a full gauge, so only his fall can put the button
    // to rest.
    const JsonObject blow{{"id", 1},
                          {"wave", Wave()},
                          {"use_skill", JsonObject{{"usolo_battle_enemy_data_id", 1}}},
                          {"members", JsonArray{Member(1, 100, 0)}}};
    Broadcast("enemy_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    EXPECT_FALSE(Ui::IsTappable(kJoinButton)) << "he has fallen";
    const Object& button = *Find(kJoinButton);
    const Label& caption = *button.FindChild("Text")->Get<Label>();
    ASSERT_EQ(caption.feedback, Feedback::Disabled);
    EXPECT_GE(Legibility::OnGreyedFace(caption, button), 3);
}

TEST_F(JointAttackTest, AGaugeFullOnEntryLightsTheJoinButtonOnceTheCountIsOverAndAfterAReload)
{
    // The battle begins now, so the count is still standing over the field when Arrive returns.
    // Enter would run on until it was gone.
    battle.Set("start_time", ServerSeconds());
    Arrive();
    EXPECT_FALSE(Find<Button>(kJoinButton)->IsInteractable()) << "under the count";
    RunFor(6s);
    EXPECT_TRUE(Ui::IsTappable(kJoinButton)) << "once the count is over";

    // The join request of the first arrival is still in the log. Without emptying it the wait
    // below would end at once, before the reload has asked for a seat.
    relay.ForgetEmits();
    Find<BehaviourController>("GameManager")->ForceReload();
    ASSERT_TRUE(RunUntil([&] { return !relay.Emits("room_join").empty(); }));
    // A failed assertion inside the helper leaves only the helper, so this wrapper is what ends
    // the test too.
    ASSERT_NO_FATAL_FAILURE(TakeTheSeat());
    RunFor(6s);
    ASSERT_TRUE(Ui::IsTappable(kJoinButton)) << "after a reload";
    Tap(kJoinButton);
    RunFor(0.3s);
    Tap(kCardA);
    EXPECT_EQ(Sent("varoth_attack_join").size(), 1U);
}

TEST_F(JointAttackTest, TheEmptySocketOfTheJoinButtonReadsAsTheRestingCommandsDo)
{
    members = {Member(1, 40), Member(2), Member(3), Member(4), Member(5)};
    Enter();
    ASSERT_FALSE(Ui::IsTappable(kJoinButton));
    const Object& socket = *Find("PowerGueageWrapper/Socket");
    ASSERT_TRUE(socket.IsShown());
    EXPECT_GE(Legibility::OnGreyedFace(*socket.FindChild("Text")->Get<Label>(), socket), 3);
}

TEST_F(JointAttackTest, InAutoModeTheJoinButtonAndTheCardsStayAtRest)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopAutoButton");
    const auto looksLive = [] { return Find<Button>(kJoinButton)->IsInteractable(); };
    EXPECT_FALSE(looksLive());

    // Both give the cards back to the player, but in auto mode they are not his to use.
    Attack().Reset();
    EXPECT_FALSE(looksLive()) << "after an attack";
    // The call asks for control, but auto mode has the last word: IsControllable stays false until
    // the mode is switched off.
    Attack().SetControllable(true);
    EXPECT_FALSE(looksLive()) << "as a wave begins";
    EXPECT_FALSE(Attack().IsControllable());
    EXPECT_TRUE(Find("SA_busyou_A_root/Guard")) << "the cards stay covered";

    Tap("TopAutoButton");
    EXPECT_TRUE(looksLive()) << "back in his hands";
    EXPECT_FALSE(Find("SA_busyou_A_root/Guard"));
}

TEST_F(JointAttackTest, AnAttackThatEndsTheWaveLeavesTheSkillsCovered)
{
    Enter();
    Join({1, 3, 4});
    Broadcast("varoth_attack_fire", Result(0));
    // The attack's result is let go when its playback is done. From here until the banner there is
    // a short time in which the skills could come back too early.
    ASSERT_TRUE(RunUntil([] { return !Attack().FireInfo(); }, 40s));
    const SkillParam& skill = *Find<SkillParam>("Skill_1");
    EXPECT_TRUE(skill.IsWaiting);
    EXPECT_TRUE(skill.widgets.Block2->IsActive());
    relay.ForgetEmits();
    // Until the banner of the won wave stands over the whole screen.
    ASSERT_TRUE(
        RunUntil([] { return Ui::IsTappable("Skill_1/Btn") || Find("WaveClearAnim(Clone)"); }));
    // Taps only if the button is really offered; if the banner came first there is nothing to tap,
    // and the check below holds either way.
    if (Ui::IsTappable("Skill_1/Btn")) {
        Tap("Skill_1/Btn");
    }
    EXPECT_TRUE(Sent("skill_attack_fact").empty()) << "the server takes no skill on a won wave";
}

TEST_F(JointAttackTest, AQuestWonByTheAttackIsOverFromItsBroadcast)
{
    Enter();
    Join({1, 3, 4});
    JsonObject result = Result(0);
    result.Set("is_finish_stage", true);
    Broadcast("varoth_attack_fire", result);
    EXPECT_TRUE(UsoloDataStore::IsStageFinished()) << "not only once its playback ends";
    Step();
    EXPECT_FALSE(Find<TextInput>("ChatInput")->IsInteractable());

    // The field still shows the attack, and then the quest's clear; no enemy is aimed at meanwhile,
    // and the fallen are no more told of.
    EXPECT_EQ(AimUntil("QuestClearAnim(Clone)"), std::vector<std::string>{});
    EXPECT_EQ(Sent("finalize_wave").size(), 1U);
}

TEST_F(JointAttackTest, NoEnemyOfAWaveThatTheAttackHasWonIsAimedAt)
{
    Enter();
    // The player stays out of this attack, so his side of the field is as free as it can be while
    // the allies win the wave.
    Join({3, 4});
    Broadcast("varoth_attack_fire", Result(0));
    // The fallen are still told of, and the player's aim is not.
    const std::vector<std::string> written = AimUntil("WaveClearAnim(Clone)");
    // The targets are stored under the ids of those who aim, and the player's is 1. Messages
    // without that key are allowed.
    EXPECT_EQ(std::ranges::count_if(written,
                                    [](const std::string& targets) {
                                        return JsonObject::Parse(targets).ContainsKey("1");
                                    }),
              0);
}

TEST_F(JointAttackTest, TimeRunningOutDuringTheAttackEndsTheQuestAtOnce)
{
    Scenes::Register("Webview", [](Object&) {});
    // The limit is set so that it passes while the attack is still being played, and the assertion
    // below makes sure that it did. The result leaves the enemies at full hp, so the quest is not
    // won in the meantime.
    battle.Set("limit_time", ServerSeconds() + 12);
    Enter();
    Join({1, 3, 4});
    JsonObject result = Result(kFullHp);
    result.Set("members", members);
    Broadcast("varoth_attack_fire", result);
    const BehaviourController& room = *Find<BehaviourController>("GameManager");
    ASSERT_TRUE(RunUntil([&] { return room.IsReachedToTimeLimit; }, 20s));
    ASSERT_TRUE(Attack().IsAttackOngoing());

    // Through the rest of the attack, until the failure is shown, no reload is offered.
    const int reloads = http.Count("usolo_api/main_view");
    // Takes every chance to reload: it taps the reload button when that is on offer and otherwise
    // opens the menu that holds it. The number of main view requests must not grow.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Ui::IsTappable("TopReloadButton")) {
                Tap("TopReloadButton");
            } else if (Ui::IsTappable("TopMenuBtn")) {
                Tap("TopMenuBtn");
            }
            return bool(Find("QuestFailureAnim(Clone)"));
        },
        40s));
    EXPECT_EQ(http.Count("usolo_api/main_view"), reloads);
}

TEST_F(JointAttackTest, ABlowThatEndsDuringTheWinningAttackLeavesItsEndToTheAttack)
{
    Enter();
    Join({1, 3, 4});
    // Ally 5 is not part of the attack, and his blow is still being played when the winning result
    // arrives. When it ends the wave counts as won, but the banner has to wait for the attack.
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{AllyStrike(50, 5, {Enemy(1, 900, 100)})}}});
    Broadcast("varoth_attack_fire", Result(0));
    // Stops at whichever comes first, so a banner found afterwards must have come before the
    // attack was done.
    ASSERT_TRUE(RunUntil([] { return !Attack().FireInfo() || Find("WaveClearAnim(Clone)"); }, 40s));
    EXPECT_FALSE(Find("WaveClearAnim(Clone)")) << "the wave's clear stands over the attack";
}

TEST_F(JointAttackTest, ADroppedResultIsGivenUpAfterTenSeconds)
{
    Enter();
    // The attack is announced with the id 0. The result that follows does not take: no enemy loses
    // hp, and after ten and a half seconds the field must be free again.
    Join({3}, 0);
    Broadcast("varoth_attack_fire", Result(400));
    RunFor(10.5s);

    EXPECT_EQ(EnemyHp(1), kFullHp);
    ExpectPlayableField();
}

TEST_F(JointAttackTest, ANewcomerIsLoadedAlsoAfterAnAbort)
{
    Enter();
    Join({3});
    Find<BehaviourController>("GameManager")->IsNewMember = true;
    Attack().Abort();
    RunFor(1s);

    // The first request is from entering the room. The second is for the newcomer, whose loading
    // must not be lost because the attack was cut short.
    EXPECT_EQ(http.Count("usolo_api/main_view"), 2);
}

TEST_F(JointAttackTest, ARefusedJoinCanBeMadeAgain)
{
    http.On("usolo_api/uattack_info")
        .Reply(JsonObject{{"uattack_card", JsonObject{{"name", "武将10"}}}});
    Enter();
    Tap(kJoinButton);
    RunFor(0.3s);
    Tap(kCardA);
    // The server turns the join down. The choice has to open again after it, or the player would
    // be shut out of the attack by one refusal.
    relay.Push("cause_error", JsonObject{{"http_status_code", "422"}});
    RunFor(1s);

    Tap(kJoinButton);
    RunFor(0.3s);
    // A long press opens the card's details and does not choose it, so the number of joins is
    // still 1. The button in the window then makes the second.
    Hold(kCardA, 0.7s);
    EXPECT_EQ(Ui::TextOf("USkillCardPopUp/Title"), "武将10");
    EXPECT_EQ(Sent("varoth_attack_join").size(), 1U);
    Tap("ActivateBtn");
    EXPECT_EQ(Sent("varoth_attack_join").size(), 2U);
}

TEST_F(JointAttackTest, ACardsDetailsAreAskedForOnceAndComeToNothingAfterAJoin)
{
    http.On("usolo_api/uattack_info")
        .Reply(JsonObject{{"uattack_card", JsonObject{{"name", "武将10"}}}});
    http.Hold("usolo_api/uattack_info");
    Enter();
    Tap(kJoinButton);
    RunFor(0.3s);
    // Three presses while the answer is held back must lead to one request, not three.
    for (int press = 0; press < 3; ++press) {
        Hold(kCardA, 0.7s);
    }
    EXPECT_EQ(http.Count("usolo_api/uattack_info"), 1) << "until its answer has come";

    Tap(kCardB);
    ASSERT_EQ(Sent("varoth_attack_join").size(), 1U);
    // The answer comes after the card has been chosen. Opening the window now would offer a choice
    // that has already been made.
    http.Release("usolo_api/uattack_info");
    RunFor(0.5s);
    EXPECT_FALSE(Find("USkillCardPopUp")) << "the card is chosen already";

    // Once answered, the details are asked for again.
    Attack().Abort();
    RunFor(1s);
    Tap(kJoinButton);
    RunFor(0.3s);
    Hold(kCardA, 0.7s);
    EXPECT_EQ(http.Count("usolo_api/uattack_info"), 2);
    EXPECT_EQ(Ui::TextOf("USkillCardPopUp/Title"), "武将10");
}

TEST_F(JointAttackTest, AnEmptyPlaceInAJoinIsNobody)
{
    Enter();
    Join({0, 1, 3});
    RunFor(3.5s);
    // The empty place is dropped from the list and not counted, so member 1 is the first of two.
    // Ally 4 has a full gauge and has not come, so nothing is fired yet.
    EXPECT_EQ(Attack().JoinedMembers().size(), 2U);
    EXPECT_EQ(Attack().JoinedMembers().front().uuid, Uuid(1));
    EXPECT_TRUE(Sent("varoth_attack_fire").empty()) << "an ally is still to come";
}

TEST_F(JointAttackTest, AnEmptyPlaceInAJoinHoldsUpNoCutIn)
{
    Enter();
    Join({0, 1});
    RunFor(0.6s);
    EXPECT_TRUE(Find("VarothAttackStartGeneralCutinAnim03_A")) << "his is the first cut-in";
}

TEST_F(JointAttackTest, InAutoModeTheSkillsStayOutOfReachAfterAnAttack)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopAutoButton");
    Join({3, 1, 4});
    Broadcast("varoth_attack_fire", Result(kFullHp));
    // The end is awaited as the absence of an attack, so the start has to be seen first.
    ASSERT_TRUE(RunUntil([] { return Attack().IsAttackOngoing(); }));
    ASSERT_TRUE(RunToTheEnd());
    RunFor(1s);
    EXPECT_FALSE(Ui::IsTappable("Skill_1/Btn")) << "the cards stand covered, so take no tap";

    Tap("TopAutoButton");
    EXPECT_TRUE(Ui::IsTappable("Skill_1/Btn"));
}

TEST_F(JointAttackTest, NoWindowOpensOverTheJoinButtonThroughAnAllysAttack)
{
    http.On("usolo_api/skill_info").Reply(JsonObject{{"name", "一閃"}, {"action_interval", 8}});
    Enter();
    // The window is opened before the attack, to see that it closes by itself; the loop below
    // tries to open others while the attack is on.
    Hold("Skill_2/Btn", 0.7s);
    ASSERT_TRUE(Find("SkillPopUp"));
    Join({3});
    Step();
    EXPECT_FALSE(Find("SkillPopUp")) << "the skill's details gave way as the attack began";
    ASSERT_TRUE(Ui::IsTappable(kJoinButton));

    struct Opener {
        const char* button;
        const char* window;
    };
    for (const auto& [button, window] :
         {Opener{"StampBtn", "StampWrapper"}, Opener{"PresetBtn", "PresetWrapper"},
          Opener{"ChatLogBtn", "LogsWrapper"}}) {
        EXPECT_FALSE(Ui::IsTappable(button)) << button << " looks live";
        // Tapped although it looks dead, since a button at rest must also do nothing.
        Tap(button);
        RunFor(0.3s);
        EXPECT_FALSE(Find(window)) << window;
    }
    // No new request may go out for the details either, so the press is stopped before it asks the
    // server and not just before the window opens.
    const int asked = http.Count("usolo_api/skill_info");
    Hold("Skill_2/Btn", 0.7s);
    RunFor(0.3s);
    EXPECT_FALSE(Find("SkillPopUp"));
    EXPECT_EQ(http.Count("usolo_api/skill_info"), asked);
    EXPECT_TRUE(Ui::IsTappable(kJoinButton));

    Attack().Abort();
    RunFor(1s);
    EXPECT_TRUE(Ui::IsTappable("StampBtn")) << "the attack is over";
}

TEST_F(JointAttackTest, OnceThePlayerHasGivenUpNoSkillOrJoinIsAskedFor)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopOutBtn");
    Tap("ResignConfirm");
    ASSERT_EQ(Sent("resign_fact").size(), 1U);
    RunFor(0.3s);

    // Until the room tells of the resignation, what looks live is tapped.
    EXPECT_TRUE(Find("Skill_1")->FindDescendant("Block2")->IsShown());
    EXPECT_FALSE(Find<Button>(kJoinButton)->IsInteractable());
    // Taps only what presents itself as live, as a player would. Resting controls are fine, but
    // whatever does take a tap must send nothing.
    for (const char* offer : {"Skill_1/Btn", kJoinButton, kCardA}) {
        if (Ui::IsTappable(offer)) {
            Tap(offer);
            RunFor(0.3s);
        }
    }
    EXPECT_TRUE(Sent("skill_attack_fact").empty());
    EXPECT_TRUE(Sent("varoth_attack_join").empty());
}

TEST_F(JointAttackTest, AutoModeJoinsOnceWithTheFirstCard)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopAutoButton");
    EXPECT_FALSE(Ui::IsTappable(kJoinButton));

    Join({3});
    // The list is broadcast again with one more ally while the player's own join is still not in
    // it. That must not make him join a second time.
    Join({3, 4});
    EXPECT_EQ(Sent("usolo_battle_uattack_card_data_id=10").size(), 1U);
}

TEST_F(JointAttackTest, AutoModeDoesNotJoinForAFallenPlayer)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopAutoButton");
    // His gauge stays at 100, so the empty hp is the only reason for auto mode to keep him out.
    const JsonObject blow{{"id", 1},
                          {"wave", Wave()},
                          {"use_skill", JsonObject{{"usolo_battle_enemy_data_id", 1}}},
                          {"members", JsonArray{Member(1, 100, 0)}}};
    Broadcast("enemy_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    // Gives the enemy's blow time to be played, so that the ally's attack begins with the player
    // already down.
    RunFor(2s);
    Join({3});
    RunFor(1s);
    EXPECT_TRUE(Sent("varoth_attack_join").empty());
}

TEST_F(JointAttackTest, AutoModeDoesNotJoinForAPlayerWhoHasGivenUp)
{
    Enter();
    Tap("TopMenuBtn");
    RunFor(0.3s);
    Tap("TopAutoButton");
    Tap("TopOutBtn");
    Tap("ResignConfirm");
    ASSERT_EQ(Sent("resign_fact").size(), 1U);
    // The room has not told of it yet.
    Join({3});
    RunFor(1s);
    EXPECT_TRUE(Sent("varoth_attack_join").empty());
}

} // namespace
} // namespace SingleCampaign
