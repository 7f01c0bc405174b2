/*
 * Runs the campaign field in its real scene with the server's part done by hand. The fixture opens
 * the scene, fills the data store with a battle, three members and the enemies of one wave, and
 * starts the field from them. Facts written as JSON then go through Apply to the models, the
 * status manager and the view in turn, while Strike and CastOn build the common facts with one
 * target. Playback takes time, so the tests run frames before they look at animator states, texts,
 * scene objects and the log of sounds. Enter has to come before any fact, since the facts work on
 * the models and figures that it sets up.
 */
#include "campaign/CampaignTest.h"
#include "campaign/RegisterCampaign.h"
#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/field/PlayerLoad.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/screen/ComboDisplay.h"
#include "campaign/screen/MainUI.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Groups.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/content/FileManager.h"
#include "foundation/presentation/FrameOrder.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"

namespace SingleCampaign {
namespace {

using namespace Structure;
using Orvell::FileManager::FileManager;

// The uuid is "member" and the id, which is the name the tests look members up by. The job follows
// the id too, so member 2 draws from job002.png, the sheet that the picture tests delete or tear.
JsonObject MemberRecord(int id)
{
    return {{"uuid", fmt::format("member{}", id)},
            {"usolo_battle_user_data_id", id},
            {"name", "武者"},
            {"job_mst_id", id},
            {"job_attack_effect", 1},
            {"role_mst_id", 1},
            {"role_level", 1},
            {"hp", 100},
            {"max_hp", 100}};
}

// The damage is worked out from the hp left of a fixed 100: an hp of 70 gives a damage of 30, and
// the same 70 is also 0.7 of the bar. The img "1" leads to the picture in the folder ene0001.
JsonObject EnemyRecord(int id, int hp = 100)
{
    return {{"usolo_battle_enemy_data_id", id},
            {"img", "1"},
            {"attribute", 1},
            {"hp", hp},
            {"max_hp", 100},
            {"damage", 100 - hp}};
}

// Lays the changes over the record key by key. A key that both have takes the new value, and a
// nested list or object is replaced whole, not merged.
JsonObject With(JsonObject record, const JsonObject& changes)
{
    for (const auto& [key, value] : changes) {
        record.Set(key, value);
    }
    return record;
}

JsonObject Boss(int id, const char* img = "200101002")
{
    return With(EnemyRecord(id), {{"is_boss", true}, {"img", img}});
}

// The side is the key that the targets are listed under, "enemies" or "members". In the tests
// below category 1 carries blows, 2 gains, 3 ailments, 4 recovery and 5 a cure.
JsonObject Effect(int category, const char* side, JsonArray targets, int level = 1)
{
    return {{"category", category}, {"level", level}, {side, targets}};
}

/// The real scene with the room's models filled in by hand, so that no server is needed.
class BattlefieldTest : public SceneTest {
protected:
    BattlefieldTest()
    {
        Lumbra::RegisterFoundation();
        Lumbra::RegisterCampaign();
        // The scene asks for the main view by itself. Held back, the answer cannot come in and
        // fill the models behind the back of Enter.
        http.Hold("usolo_api/main_view");
        http.On("stamp_api/stamp_list").Reply("[]");
        OpenBundleScene("SingleCampaign");
        RunFor(1s);
        view = Find<ViewManager>("GameManager");
        // Apply goes through AbnormalStatusManager::Instance, so the instance has to exist before
        // the first fact.
        AbnormalStatusManager::CreateInstance(view->GetObject());
    }

    /// Enters a battle that began `age` ago.
    void Enter(const JsonArray& enemies, Seconds age = 60s)
    {
        // The age decides whether the start countdown is seen. With a server time of 1000 an age
        // of 19s gives a start_time of 981, and the countdown tests use that; the default of 60s
        // lies well past the count.
        const JsonObject battle{{"start_time", (EventTimer::ServerTime() + -age).UnixSeconds()}};
        const auto mainView = UsoloDataStore::MakeModel<MainViewInfo>(Read<MainViewInfo>(
            {{"user", JsonObject{{"usolo_battle_user_data_id", 1}}}, {"battle", battle}}));
        const auto state = Read<InitializeWaveInfo>(
            {{"members", JsonArray{MemberRecord(1), MemberRecord(2), MemberRecord(3)}},
             {"enemies", enemies}});
        // Initialize is given nothing but a callback, so what it shows must be in the store
        // already. That is why all the models are made before the view is touched.
        UsoloDataStore::MakeModel<CurrentMyUserInfo>(mainView->user);
        // The drops of money in these tests come to 40 at most, far below 1000, so this limit has
        // no part in their results.
        UsoloDataStore::MakeModel<CurrentBattleInfo>(mainView->battle, DropCounts())
            ->UpdateAcquirableVirtualMoneyMax(1000);
        UsoloDataStore::MakeModel<CurrentWaveInfo>(state.wave, false, state.enemies);
        UsoloDataStore::MakeModel<ActiveEnemiesInfo>(state.enemies);
        UsoloDataStore::MakeModel<ActiveMembersInfo>()->UpdateMembersInfo(state.members);
        // Some tests call Enter several times in one scene, so the members of the round before are
        // taken away first.
        view->CleanMembers();
        // The end of the intro is counted, not flagged, so a test that waits for exactly 1 would
        // also notice an intro that ends twice in the same frame.
        view->Initialize([this] { ++introsFinished; });
    }

    // Waits out FIRST_TIME with a second to spare, so that facts meet a field past its opening.
    // Tests of the opening itself call Enter and time their own steps.
    void EnterAndSettle(const JsonArray& enemies)
    {
        Enter(enemies);
        RunFor(SoldierAction::FIRST_TIME + 1s);
    }

    /// Applies a fact as the room does: first to the models, then to the field.
    void Apply(const JsonObject& json, int attacker = 2)
    {
        // The caster is laid over the fact last, so a use_skill inside the JSON would be replaced.
        // He is member 2 by default, which keeps him apart from the player, member 1; an id above
        // 3 makes a caster whom the room does not know.
        const auto fact =
            Read<SkillAttackFactInfo>(With(json, {{"use_skill", MemberRecord(attacker)}}));
        FieldModels::Enemies()->UpdateEnemiesInfo(fact.enemies);
        FieldModels::Members()->UpdateMembersInfo(fact.members);
        FieldModels::Wave()->UpdateIsFinishWave(fact.is_finish_wave);
        // The status manager hears of the fact before the view plays it, so a status it holds back
        // is already waiting when the target's reaction comes.
        AbnormalStatusManager::Instance()->UpdateSkillFactInfo(fact);
        view->AttackApply(fact);
    }

    // The hp is what the enemy has left, not what he loses: Strike(11, 70) reports 70 left and a
    // damage of 30. The same list serves as the new state and as the target of the blow, and more
    // adds keys to the fact itself, such as attribute or is_finish_wave.
    void Strike(int enemy, int hp, const JsonObject& more = {})
    {
        const JsonArray hit{EnemyRecord(enemy, hp)};
        Apply(With({{"enemies", hit}, {"effects", JsonArray{Effect(1, "enemies", hit)}}}, more));
    }

    // The changes go into the status, not into the member. The status ends ten seconds after this
    // call, not after the cast, so a record that is built once and cast twice keeps one end time.
    JsonObject Afflicted(int member, int code, const JsonObject& changes = {})
    {
        const JsonObject status{{"status_effect", code},
                                {"value", 1.2},
                                {"level", 1},
                                {"valid", true},
                                {"duration_date", (EventTimer::ServerTime() + 10s).UnixSeconds()}};
        return With(MemberRecord(member), {{"statuses", JsonArray{With(status, changes)}}});
    }

    // The one member is both the new state given to the models and the target of the effect. The
    // caster is still member 2, whoever the target is.
    void CastOn(const JsonObject& member, int category)
    {
        const JsonArray members{member};
        Apply({{"members", members}, {"effects", JsonArray{Effect(category, "members", members)}}});
    }

    // Runs frames until the object is found and stops in that very frame, so the lines after it
    // see the field at the moment the object appears. It gives false once the limit has passed.
    bool Shows(std::string path, Seconds limit = 10s)
    {
        return RunUntil([&] { return static_cast<bool>(Find(path)); }, limit);
    }

    Ref<ViewManager> view;
    SoundLog sounds;
    int introsFinished = 0;
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and has to be unique in the table.
struct FinishingBlow {
    const char* name;
    JsonArray enemies;
    JsonArray effects;
};

class FinishingBlowTest : public BattlefieldTest,
                          public testing::WithParamInterface<FinishingBlow> {};

TEST_P(FinishingBlowTest, EndsTheWave)
{
    EnterAndSettle({EnemyRecord(11)});
    // Enemy 11 has to fall in every row, even in FirstTargetMissing, where the fact names only the
    // unknown enemy 99. The defeat therefore cannot depend on his being listed as a target.
    Apply({{"enemies", GetParam().enemies},
           {"effects", GetParam().effects},
           {"is_finish_wave", true}});
    EXPECT_TRUE(Shows("WaveClearAnim(Clone)", 15s));
    EXPECT_EQ(ViewManager::FindEnemy(11)->figure->animator->StateName(), "DefeatMinionAnim");
}

std::vector<FinishingBlow> FinishingBlows()
{
    const JsonArray slain{EnemyRecord(11, 0)};
    // Enemy 99 is not in the wave and member 9 is not in the room, so looking for their figures
    // finds nothing.
    const JsonArray stranger{EnemyRecord(99, 0)};
    const JsonArray both{slain[0], stranger[0]};
    const JsonArray absent{MemberRecord(1), MemberRecord(9)};
    const JsonObject blow = Effect(1, "enemies", slain);
    // Plain is the ordinary blow. The other rows hold targets, levels, categories or list lengths
    // that could leave the playback waiting for something that does not come, and then the banner
    // of the won wave would stay away.
    return {
        {"Plain", slain, {blow}},
        {"BigEffect", slain, {Effect(1, "enemies", slain, 5)}},
        {"LevelWithoutActionOrEffect", slain, {Effect(1, "enemies", slain, 9)}},
        {"NoEffects", slain, JsonArray::Empty()},
        {"DebuffOnTheSlain", slain, {blow, Effect(3, "enemies", slain)}},
        {"FirstTargetMissing", stranger, {Effect(1, "enemies", stranger)}},
        {"LastTargetMissing", both, {Effect(1, "enemies", both)}},
        {"ListsOfDifferentLength", both, {blow}},
        {"UnknownCategory", slain, {Effect(6, "members", absent), blow}},
        {"MembersMissingOrWithoutStatuses",
         slain,
         {blow, Effect(2, "members", absent), Effect(3, "members", {MemberRecord(1)}),
          Effect(4, "members", absent), Effect(5, "members", JsonArray::Empty())}},
    };
}

// Names the tests after their rows, as in Facts/FinishingBlowTest.EndsTheWave/Plain, so a failure
// tells which fact it was.
INSTANTIATE_TEST_SUITE_P(Facts, FinishingBlowTest, testing::ValuesIn(FinishingBlows()),
                         [](const auto& test) { return test.param.name; });

TEST_F(BattlefieldTest, AFinishingBlowOfAnUnknownMemberEndsTheWave)
{
    EnterAndSettle({EnemyRecord(11)});
    // The fact holds nothing but the end of the wave, and its caster is not in the room. No
    // soldier can run to play it, so the banner must come without one.
    Apply({{"is_finish_wave", true}}, 9);
    EXPECT_TRUE(TakeError("スキル発動者(member9)"));
    EXPECT_TRUE(Shows("WaveClearAnim(Clone)"));
}

TEST_F(BattlefieldTest, AMemberIsFreeAgainWhenItsTargetVanishesMidReaction)
{
    EnterAndSettle({EnemyRecord(11)});
    Strike(11, 50);
    ASSERT_TRUE(Shows("enemy_11/UI/DamageValueEffect"));
    // Takes the target away while the blow on it is being played. The next fact has the same
    // caster, so if he stayed busy for good it would be kept waiting and the wave would not end.
    view->CleanEnemies();
    Strike(11, 0, {{"is_finish_wave", true}});
    EXPECT_TRUE(Shows("WaveClearAnim(Clone)"));
}

TEST_F(BattlefieldTest, OnlyTheLatestReservedFactIsPlayedAndTheSoldierComesHome)
{
    EnterAndSettle({EnemyRecord(11)});
    // The facts come one frame apart, far faster than they play. The first, 90, starts at once; 80
    // is reserved and then pushed out by 70.
    for (const int hp : {90, 80, 70}) {
        Strike(11, hp);
        Step();
    }
    RunFor(6s);
    // Two blows are heard, those of 90 and 70. The field ends on the last fact: 100 less 70 is the
    // 30 in the text, and the bar stands at 0.7.
    EXPECT_EQ(sounds.Count("SE_CS_AttackEffect_001"), 2);
    const auto enemy = ViewManager::FindEnemy(11);
    EXPECT_EQ(enemy->DamageNum->Text(), "<color=#FFFFFF>30</color>");
    EXPECT_FLOAT_EQ(enemy->figure->ShownHp(), 0.7F);
    const Vec2 place = ViewManager::FindMember("member2")->figure->runner->Position();
    EXPECT_LT((place - MemberFigure::kHome).Length(), 0.001);
}

TEST_F(BattlefieldTest, ASoldierGoesToTheAimPointOfTheEnemyHeIsGiven)
{
    EnterAndSettle({EnemyRecord(11)});
    const SoldierAction& member = *ViewManager::FindMember("member2");
    const Vec2 home = member.figure->runner->WorldPosition();
    // Without an enemy the call must leave him where he stands, so this comes before one is set.
    member.gotoEnemy();
    EXPECT_EQ(member.figure->runner->WorldPosition(), home);

    const auto enemy = ViewManager::FindEnemy(11);
    // The target is set by hand, so that the move is tested without the rest of an attack.
    ViewManager::FindMember("member2")->Enemy = enemy->GetObject();
    member.gotoEnemy();
    const Vec2 sight = enemy->GetObject().FindChild("TargetSight")->WorldPosition();
    EXPECT_LT((member.figure->runner->WorldPosition() - sight).Length(), 1e-4);

    // The soldier's box reaches 42 units to either side of the runner's origin and 120 above it.
    // Each number is divided by kScale and the box is then taken to world space, where it can be
    // compared with the enemy's.
    constexpr double kUnit = 1 / MemberFigure::kScale;
    const Rect soldier =
        member.figure->runner->LocalToWorld().Bounds(Rect(-42 * kUnit, 0, 84 * kUnit, 120 * kUnit));
    // The rectangle of the lock button stands for the enemy's body here.
    const Object& body = *enemy->GetObject().FindChild("UI/LockButton");
    EXPECT_TRUE(soldier.Intersection(body.LocalToWorld().Bounds(body.LocalRect())).Empty())
        << "he stands inside the enemy";
}

TEST_F(BattlefieldTest, ASoldierInFrontOfTheEnemiesStillRunsBehindHisOwnName)
{
    EnterAndSettle({EnemyRecord(11)});
    MemberFigure& figure = *ViewManager::FindMember("member2")->figure;
    const auto& runner = *figure.runner->Get<SortingGroup>();
    const auto& information = *figure.information->Get<SortingGroup>();
    // Both groups have to move to the front layer together. Within one layer the order decides, so
    // the name needs the higher one or the soldier would cover it.
    figure.BringToFront();
    EXPECT_EQ(runner.layer, SortingLayer::Effects);
    EXPECT_EQ(information.layer, SortingLayer::Effects);
    EXPECT_GT(information.order, runner.order);
    // The stay in front is for a time only: after 2.1 seconds both groups must be back in their
    // usual layer.
    RunFor(2.1s);
    EXPECT_EQ(runner.layer, SortingLayer::Default);
    EXPECT_EQ(information.layer, SortingLayer::Default);
}

TEST_F(BattlefieldTest, AFallenEnemysNameAndBarsFadeWithHisBody)
{
    EnterAndSettle({EnemyRecord(11), EnemyRecord(12)});
    Strike(11, 0);
    const EnemyFigure& figure = *ViewManager::FindEnemy(11)->figure;
    ASSERT_TRUE(RunUntil([&] { return figure.animator->StateName() == "DefeatMinionAnim"; }));
    EXPECT_TRUE(figure.information->IsShown());
    // The wait is counted from the frame in which the fall began. By its end the name and bars may
    // be either hidden or faded to nearly nothing; if they are still shown and have no alpha
    // group, the check fails without reading through null.
    RunFor(1.4s);
    const Ref<AlphaGroup> fading = figure.information->Get<AlphaGroup>();
    EXPECT_TRUE(!figure.information->IsShown() || (fading && fading->alpha < 0.01F))
        << "they stay beside his chest after he has gone";
}

TEST_F(BattlefieldTest, DamageIsColouredByTheAttributes)
{
    EnterAndSettle({EnemyRecord(11)});
    // Attribute 7 has no colour of its own and falls back to the white of attribute 1. Each blow
    // reports a damage of 50 anew, so the number stays the same and only the colour differs.
    for (const auto& [attribute, color] :
         {std::pair{2, "#e71818"}, {3, "#1372ff"}, {1, "#FFFFFF"}, {7, "#FFFFFF"}}) {
        Strike(11, 50, {{"attribute", attribute}});
        RunFor(3s);
        EXPECT_EQ(ViewManager::FindEnemy(11)->DamageNum->Text(),
                  fmt::format("<color={}>50</color>", color));
    }
}

TEST_F(BattlefieldTest, DropsAreCountedOnceHoweverOftenTheDefeatIsAskedFor)
{
    EnterAndSettle({With(EnemyRecord(11), {{"drop_virtual_money", 40}}), EnemyRecord(12)});
    Strike(11, 0);
    ASSERT_TRUE(Shows("ObtainGoldEffect(Clone)"));
    // The defeat has paid out already when it is asked for again. A second count would make the
    // sum 80 in place of 40.
    ViewManager::FindEnemy(11)->PlayDeadEnd();
    RunFor(3s);
    EXPECT_EQ(FieldModels::Battle()->virtual_money, 40);
}

TEST_F(BattlefieldTest, TheCountdownBringsInThePlayerFirstAndThenTheOthers)
{
    Enter({EnemyRecord(11)}, 19s);
    // Compares with the exact place, so a member who is still on his way does not count as in.
    const auto isIn = [](const char* uuid) {
        return Find(uuid)->Position() == MemberFigure::kPlace;
    };
    ASSERT_TRUE(RunUntil([&] { return isIn("member1"); }));
    // The frame in which the player arrives is also the one that shows the order: member 2 must
    // not be in place yet and the intro must not be over.
    EXPECT_FALSE(isIn("member2"));
    EXPECT_FALSE(view->IsFinishedQuestStartAnim());

    ASSERT_TRUE(RunUntil([&] { return introsFinished == 1; }));
    EXPECT_TRUE(isIn("member2"));
    EXPECT_TRUE(view->IsFinishedQuestStartAnim());
    EXPECT_TRUE(Ui::IsTappable("enemy_11/UI/LockButton"));
}

TEST_F(BattlefieldTest, TheJoinButtonAndTheChatRowRestWhileTheCountdownStandsOverThem)
{
    constexpr std::array kControls{"SA_btn_bg", "PresetBtn", "StampBtn", "ChatLogBtn", "ChatInput"};
    Enter({EnemyRecord(11)}, 19s);
    ASSERT_TRUE(RunUntil([] { return bool(Find("Count1")); }));
    // With a full gauge the join button would have reason to be live, so what holds it back here
    // can only be the countdown.
    view->jointAttack->Charge(VarothAttackManager::GAUGE_MAX);
    Step();
    for (const char* control : kControls) {
        // Both sides are checked, since a control may refuse a tap and still look as if it would
        // take one.
        EXPECT_FALSE(Ui::IsTappable(control)) << control;
        EXPECT_FALSE(Find<Control>(control)->IsInteractable()) << control << " looks live";
    }

    ASSERT_TRUE(RunUntil([&] { return introsFinished == 1; }));
    Step();
    for (const char* control : kControls) {
        EXPECT_TRUE(Find<Control>(control)->IsInteractable()) << control;
        EXPECT_TRUE(Ui::IsTappable(control)) << control;
    }
}

TEST_F(BattlefieldTest, TheCountdownKeepsBelowTheComboRow)
{
    Enter({EnemyRecord(11)}, 19s);
    ASSERT_TRUE(RunUntil([] { return bool(Find("Count1")); }));
    const auto worldRect = [](const Object& object) {
        return object.LocalToWorld().Bounds(object.LocalRect());
    };
    const Rect combo = worldRect(FindOfType<MainUI>()->combo->GetObject());
    // Count1 has been found, and the other four numbers are expected to exist in that same frame;
    // each of them is measured, not just the one on show.
    for (int count = 1; count <= 5; ++count) {
        EXPECT_TRUE(worldRect(*Find(fmt::format("Count{}", count))).Intersection(combo).Empty())
            << count;
    }
}

TEST_F(BattlefieldTest, OnlyTheEightMixesHaveAFormation)
{
    // Each row pairs a wave with the number of enemies that get a place. Three bosses have no
    // formation, so none of them is placed, not even the first two.
    const std::vector<std::pair<JsonArray, std::size_t>> waves{
        {{EnemyRecord(1), EnemyRecord(2), EnemyRecord(3), EnemyRecord(4)}, 4},
        {{EnemyRecord(1), Boss(2), EnemyRecord(3)}, 3},
        {{Boss(1), Boss(2), Boss(3)}, 0},
        {{Boss(1), Boss(2)}, 2},
        // An enemy listed twice stands once.
        {{EnemyRecord(1), EnemyRecord(1)}, 1},
        {{Boss(1), Boss(1)}, 1}};
    for (const auto& [enemies, placed] : waves) {
        // Entering again replaces the wave of the row before, and the three frames give the new
        // enemies time to be placed.
        Enter(enemies);
        Step(3);
        EXPECT_EQ(view->Enemies().size(), placed) << enemies.ToString();
    }
}

Rect WorldRectOf(const Object& object)
{
    return object.LocalToWorld().Bounds(object.LocalRect());
}

// Measured by the pixels drawn, so a name that lies over the empty edge of another enemy's picture
// does not count as touching him.
Rect FigureOf(const EnemyFigure& enemy)
{
    return DrawnRectOf(*enemy.body);
}

TEST_F(BattlefieldTest, InEveryWaveEachEnemysNameAndBarsKeepOffTheOthersAndInsideTheField)
{
    // Above the field's lower edge by the height of a bar, and off the screen's sides.
    constexpr double kMargin = 16 / MemberFigure::kScale;
    constexpr double kSide = 8 / MemberFigure::kScale;
    const Rect commands = WorldRectOf(*Find("CommandArea"));
    const Rect screen = WorldRectOf(*Find("UICanvas"));
    for (int count = 1; count <= 4; ++count) {
        JsonArray enemies;
        for (int id = 1; id <= count; ++id) {
            // EnemyRecord gives no name, and with an empty label there would be no width to check.
            enemies.Add(With(EnemyRecord(id), {{"name", "化け提灯"}}));
        }
        Enter(enemies);
        Step(3);
        const auto placed = FindAllOfType<EnemyFigure>();
        ASSERT_EQ(placed.size(), static_cast<std::size_t>(count));
        for (const Ref<EnemyFigure>& enemy : placed) {
            const Label& name = *enemy->name;
            const Rect box = WorldRectOf(name.GetObject());
            // The written width is turned into world units by the ratio of the label's world width
            // to its own, and is capped at the label. For a label of 200 that is 2 wide in the
            // world, a text of 120 comes to 1.2, with 0.4 left free on either side.
            const double width = std::min<double>(
                name.PreferredWidth() * box.width / name.GetObject().Size().x, box.width);
            const std::vector<std::pair<std::string, Rect>> parts{
                {"name", {box.x + (box.width - width) / 2, box.y, width, box.height}},
                {"bar", WorldRectOf(*enemy->information->FindChild("HP"))},
                {"attribute", WorldRectOf(enemy->attributeIcon->GetObject())}};
            const std::string who =
                fmt::format("{} in a wave of {}", enemy->GetObject().Name(), count);
            for (const auto& [part, rect] : parts) {
                EXPECT_GE(rect.y, commands.y + commands.height + kMargin) << who << "'s " << part;
                EXPECT_GE(rect.x, screen.x + kSide) << who << "'s " << part;
                EXPECT_LE(rect.x + rect.width, screen.x + screen.width - kSide)
                    << who << "'s " << part;
                // Clear of the others by as much as of the screen's sides.
                const Rect kept{rect.x - kSide, rect.y, rect.width + 2 * kSide, rect.height};
                for (const Ref<EnemyFigure>& other : placed) {
                    // An enemy's own body is passed over, since his name and bars may well lie on
                    // it.
                    EXPECT_TRUE(other == enemy || kept.Intersection(FigureOf(*other)).Empty())
                        << who << "'s " << part << " at " << other->GetObject().Name();
                }
            }
        }
    }
}

TEST_F(BattlefieldTest, OnlyThePlayersNameIsGold)
{
    EnterAndSettle({EnemyRecord(11)});
    EXPECT_EQ(ViewManager::FindMember("member1")->figure->name->color, Color::Hex(0xffd200));
    EXPECT_EQ(ViewManager::FindMember("member2")->figure->name->color, Theme::Small.color);
}

TEST_F(BattlefieldTest, MissingPicturesLeaveAPlayableField)
{
    ASSERT_TRUE(
        FileManager::DeleteFile(FileManager::GetPersistentDataPath("client_files/job/job002.png")));
    // Three pictures are missing in three ways: the sheet of member 2 has been deleted, one enemy
    // has an img that is no plain number along with an unknown attribute, and the boss has a
    // number without a picture.
    EnterAndSettle(
        {With(EnemyRecord(11), {{"img", "/../ene0001"}, {"attribute", 9}}), Boss(12, "7")});
    EXPECT_TRUE(TakeError("job002"));
    EXPECT_TRUE(TakeError("enemy picture"));
    EXPECT_TRUE(ViewManager::FindEnemy(12)->figure->isBoss);
    // The number is padded to three digits, 7 to 007, and the picture is asked for a single time
    // although it does not come.
    EXPECT_EQ(http.Count("client_files/solo/boss/BossAnim_007.png"), 1);

    // The boss without a picture must still be able to fall and to end the wave.
    Strike(12, 0, {{"is_finish_wave", true}});
    EXPECT_TRUE(Shows("WaveClearAnim(Clone)"));
}

TEST_F(BattlefieldTest, TornPicturesAreFetchedAgainAndThenShown)
{
    const std::string sheet = FileManager::GetPersistentDataPath("client_files/job/job002.png");
    const std::string enemy =
        FileManager::GetPersistentDataPath("client_files/solo/enemy/ene0001/enemy.png");
    const std::string wholeSheet = *FileManager::ReadBinary(sheet);
    const std::string wholeEnemy = *FileManager::ReadBinary(enemy);
    // Keeps the first 120 bytes of each file, so the files are there but cannot be read as
    // pictures. The whole contents were read beforehand, to be served by the fake server.
    for (const auto& [file, whole] : {std::pair(sheet, wholeSheet), std::pair(enemy, wholeEnemy)}) {
        ASSERT_TRUE(FileManager::WriteBinary(file, whole.substr(0, 120)));
    }
    http.On("client_files/job/job002.png").Reply(wholeSheet);
    http.On("client_files/solo/enemy/ene0001/enemy.png").Reply(wholeEnemy);
    EnterAndSettle({EnemyRecord(11)});
    EXPECT_TRUE(TakeError("job002.png is damaged"));
    EXPECT_TRUE(TakeError("enemy.png is damaged"));
    const auto& frames =
        ViewManager::FindMember("member2")->figure->sheet->GetObject().Get<FrameOrder>()->Sol;
    const Ref<EnemyFigure> figure = ViewManager::FindEnemy(11)->figure;
    ASSERT_TRUE(RunUntil([&] { return !frames.empty() && figure->body->GetSprite(); }));
    // One request for each picture must be enough, and the sheet on disk must be whole again, so
    // that the next start does not need to fetch it.
    EXPECT_EQ(http.Count("client_files/job/job002.png"), 1);
    EXPECT_EQ(http.Count("client_files/solo/enemy/ene0001/enemy.png"), 1);
    EXPECT_EQ(*FileManager::ReadBinary(sheet), wholeSheet);
}

TEST_F(BattlefieldTest, AWithdrawnAilmentStaysUntilItsCureIsPlayed)
{
    EnterAndSettle({EnemyRecord(11)});
    const std::string mark = "member1/UI/StatusEffects/CharStatusEffect_001";
    CastOn(Afflicted(1, StatusCode::kPoison), 3);
    // Nothing is drawn in the frame of the cast; the mark comes with the member's reaction to it.
    EXPECT_FALSE(Find(mark));
    ASSERT_TRUE(Shows(mark));
    RunFor(2s);

    // The cure names the same status, now no longer valid. The models know of it at once, but the
    // mark must still be there a second later and be gone after three.
    CastOn(Afflicted(1, StatusCode::kPoison, {{"valid", false}}), 5);
    RunFor(1s);
    EXPECT_TRUE(Find(mark));
    RunFor(2s);
    EXPECT_FALSE(Find(mark));
}

TEST_F(BattlefieldTest, AStatChangeIsShownOnceAndItsIconExpires)
{
    EnterAndSettle({EnemyRecord(11)});
    // Built once before the loop, so both casts carry the same status with the same end, and the
    // second brings nothing new to show. After two casts of 4 seconds the icon is 8 seconds old
    // and still there; 3 more take it past its 10.
    const JsonObject buffed = Afflicted(1, StatusInfo::StatusEffectCategory_ATTACK_BUFF);
    for (int cast = 0; cast < 2; ++cast) {
        CastOn(buffed, 2);
        RunFor(4s);
    }
    EXPECT_EQ(sounds.Count("SE_CS_SkillEffect_003_000_001"), 1);
    EXPECT_TRUE(Find("member1/UI/StatusIcons/AtkUp"));
    RunFor(3s);
    EXPECT_FALSE(Find("member1/UI/StatusIcons/AtkUp"));
}

TEST_F(BattlefieldTest, TheFirstStatusShowsAtOnceAndALaterOneWaitsForTheNextReaction)
{
    Enter({EnemyRecord(11)});
    // Tells only the status manager and plays nothing on the field, so a mark that appears in the
    // same frame was shown at once and not by a reaction.
    const auto gain = [this](int member, int code) {
        AbnormalStatusManager::Instance()->UpdateSkillFactInfo(
            Read<SkillAttackFactInfo>({{"members", JsonArray{Afflicted(member, code)}}}));
    };
    const auto mark = [](int member, int code) {
        return Find(fmt::format("member{}/UI/StatusEffects/CharStatusEffect_{:03}", member, code));
    };
    RunFor(3s);
    gain(2, StatusCode::kConfusion);
    EXPECT_TRUE(mark(2, StatusCode::kConfusion)) << "within five seconds of the set-up";

    // Six seconds after the set-up the opening five are over, so the paralysis has to wait for a
    // reaction. The poison cast on the same member arrives before one comes and takes its place.
    RunFor(3s);
    gain(3, StatusCode::kParalysis);
    CastOn(Afflicted(3, StatusCode::kPoison), 3);
    EXPECT_FALSE(mark(3, StatusCode::kPoison));
    ASSERT_TRUE(Shows("member3/UI/StatusEffects/CharStatusEffect_001"));
    EXPECT_FALSE(mark(3, StatusCode::kParalysis)) << "a newer gain drops what waited to be shown";
    EXPECT_FALSE(Find("ParalyzeEffect"));

    // Member 1 is the player. The paralysis of member 3 above had no effect on the screen, and his
    // must have one.
    CastOn(Afflicted(1, StatusCode::kParalysis), 3);
    EXPECT_TRUE(Shows("ParalyzeEffect")) << "the player's own paralysis shows on the screen";
}

TEST_F(BattlefieldTest, TheBarsWarnBelowAFifthAndTheGaugeTurnsRedWhenFull)
{
    EnterAndSettle({EnemyRecord(11)});
    SoldierAction& member = *ViewManager::FindMember("member2");
    constexpr std::size_t kAlertLayer = 3;
    struct Case {
        int hp;
        const char* alert;
        bool isDead;
    };
    // The alert is for less than a fifth: 19 of 100 sets it off and 20 does not. An hp of 0 counts
    // as dead and gives no alert, and the last row shows that the dead mark is taken back once he
    // has hp again.
    for (const auto& [hp, alert, isDead] :
         {Case{19, "SC_life_alert", false}, Case{20, "etc_normal", false},
          Case{0, "etc_normal", true}, Case{50, "etc_normal", false}}) {
        member.Refresh(Read<MemberInfo>(With(MemberRecord(2), {{"hp", hp}})));
        EXPECT_EQ(member.ActionAnimator->StateName(kAlertLayer), alert) << hp;
        EXPECT_EQ(member.ActionAnimator->Parameter("IsDead") != 0, isDead) << hp;
    }

    const Image& gauge = *member.figure->powerBar;
    member.SetPower(100);
    EXPECT_EQ(gauge.gradient.bottom, MemberFigure::kFilledPower.left);
    // Only the full 100 turns the gauge red; 99.9 must bring the usual colour back.
    member.SetPower(99.9);
    EXPECT_EQ(gauge.gradient.bottom, MemberFigure::kNormalPower.left);
}

TEST_F(BattlefieldTest, OnlyALivingMemberCanBeChosenAsTheFriendlyTarget)
{
    EnterAndSettle({EnemyRecord(11)});
    // The hp is changed in the model alone, so the refusal has to come from the model and not from
    // anything played on the field.
    FieldModels::Member(3)->hp = 0;
    ViewManager::FindMember("member3")->LockOn();
    EXPECT_FALSE(sounds.Played("SE_CS_TargetCursorForFriendly"));
    EXPECT_FALSE(UsoloDataStore::GetModel<TargetFriendInfo>());

    // Member 2 is chosen before member 1, so the cursor must move with the choice: it is off the
    // first and on the second, with one sound for each.
    for (const int id : {2, 1}) {
        ViewManager::FindMember(fmt::format("member{}", id))->LockOn();
        EXPECT_EQ(UsoloDataStore::GetModel<TargetFriendInfo>()->my_target_friend_id, id);
    }
    EXPECT_EQ(sounds.Count("SE_CS_TargetCursorForFriendly"), 2);
    EXPECT_FALSE(ViewManager::FindMember("member2")->figure->cursor->GetObject().IsActive());
    EXPECT_TRUE(ViewManager::FindMember("member1")->figure->cursor->GetObject().IsActive());
}

TEST_F(BattlefieldTest, AnEnemysAttackGoesOnPastAMissingMemberAndFellsThePlayer)
{
    EnterAndSettle({EnemyRecord(11)});
    const JsonArray hit{With(MemberRecord(1), {{"hp", 0}, {"damage", 100}}), MemberRecord(9)};
    const JsonArray healed{With(EnemyRecord(11), {{"recovery_hp", 25}})};
    const auto fact = Read<SkillAttackFactInfo>(
        {{"use_skill", EnemyRecord(11)},
         {"effects", JsonArray{Effect(1, "members", hit), Effect(4, "enemies", healed)}}});
    // The fact goes straight to the view here and not through Apply, so the model has to be told
    // of the player's fall by hand.
    FieldModels::Member(1)->hp = 0;
    view->EnemyAttackApply(fact);
    RunFor(2s);
    EXPECT_EQ(ViewManager::FindEnemy(11)->RecoverNum->Text(), "25");
    EXPECT_EQ(ViewManager::FindMember("member1")->ActionAnimator->StateName(), "knock_out");

    view->RespawnApply({Read<MemberInfo>(MemberRecord(1))});
    RunFor(2s);
    EXPECT_EQ(ViewManager::FindMember("member1")->ActionAnimator->StateName(), "idle");
}

TEST_F(BattlefieldTest, PlaybackSurvivesTheModelsBeingEmptied)
{
    EnterAndSettle({With(EnemyRecord(11), {{"drop_exp", 5}}), EnemyRecord(12)});
    Strike(11, 0);
    CastOn(Afflicted(1, StatusCode::kHealing), 2);
    ASSERT_TRUE(Shows("ObtainExPointEffect(Clone)"));
    // Empties the store while the gold, the defeat and the healing are still being played. The six
    // seconds after it must pass without the models, and the caster must be free at the end.
    UsoloDataStore::Clear();
    RunFor(6s);
    EXPECT_FALSE(ViewManager::FindMember("member2")->IsAnimating);
}

TEST_F(BattlefieldTest, TheLastWaveGoesStraightToOneQuestClearThatATapLeaves)
{
    // An empty scene under this name gives the tap at the end somewhere to go.
    Scenes::Register("Webview", [](Object&) {});
    EnterAndSettle({Boss(11)});
    FieldModels::Battle()->UpdateIsFinishStage(true);
    Strike(11, 0, {{"is_finish_wave", true}});
    // One more action arrives after the winning blow. It must not bring a second banner, which the
    // single sound below shows.
    view->MissAttackApply(3, "");
    ASSERT_TRUE(Shows("QuestClearAnim(Clone)"));
    RunFor(4s);
    EXPECT_EQ(sounds.Count("SE_CS_QuestClearAnim"), 1);
    EXPECT_FALSE(sounds.Played("SE_CS_WaveClearAnim"));

    TapScreen();
    Step();
    EXPECT_EQ(Scenes::Current(), "Webview");
}

TEST_F(BattlefieldTest, TheFailureShowsOnceAndSilencesTheBattle)
{
    EnterAndSettle({EnemyRecord(11)});
    // The failure may be reported more than once, but it is to be shown once. The sound played
    // after it must not reach the log at all.
    view->QuestFailureApply();
    view->QuestFailureApply();
    Sound::PlaySE("SE_CS_DefeatMinionAnim");
    EXPECT_EQ(sounds.Count("SE_CS_QuestFailureAnim"), 1);
    EXPECT_FALSE(sounds.Played("SE_CS_DefeatMinionAnim"));
    EXPECT_TRUE(view->controller->IsResigned());
}

} // namespace
} // namespace SingleCampaign
