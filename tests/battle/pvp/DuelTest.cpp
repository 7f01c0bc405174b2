/*
 * Runs the real duel scene against the scripted answers of ServeDuel. Tests change `context` and
 * `actions`, which the server reads afresh at a refresh, then tap controls or call the link, and
 * judge by labels, animation states and the addresses sent. Enter opens the scene and waits for
 * its cover to lift, and Poll hands over actions and waits until a refresh has fetched them. Many
 * cases depend on which answer comes first, so they hold or delay requests and release them at a
 * chosen moment.
 */
#include "battle/common/link/ISoloLink.h"
#include "battle/pvp/DuelServer.h"
#include "battle/pvp/field/PVActionSpliter.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/scene/DuelScene.h"
#include "battle/pvp/screen/PVBtnReceiver.h"
#include "battle/pvp/screen/PVMain.h"
#include "engine/animation/Animator.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/content/FileManager.h"
#include "foundation/platform/ReceivedParameter.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"
#include "support/UiDriver.h"

namespace {

// The numbers matter to several tests. With 100 points either card can be paid for, 30 or 80, but
// after the first only 70 are left, too few for the second. The art is marked as used, and its id
// has an ampersand that must survive being put into an address.
constexpr char kContext[] = R"({
  "general": {"revision": 120},
  "siege": {"siege_mode": 1},
  "status": {
    "player": {"uid": 1, "position": 1, "hp": 12000, "hp_max": 12000, "gvg_sp": 100, "sp_max": 200},
    "art": [{"art_id": "5&", "art_name": "風林火山", "art_img": "5", "is_guild_already_used": true}]
  },
  "deck": {"card_list": [
    {"card_mst_id": 101, "card_data_id": 1, "attribute": 2, "skill": {"sp": 30, "skill_name": "火計"}},
    {"card_mst_id": 102, "card_data_id": 2, "attribute": 1, "skill": {"sp": 80}}
  ]}
})";

/// A side whose vanguards are listed in this order, and rank the other way round.
JsonObject Side(std::initializer_list<int> uids, int hp = 5000)
{
    JsonObject members;
    for (const int uid : uids) {
        // The rank is the negated uid, so in ascending rank 12 (-12) would stand before 11 (-11).
        // A test that expects the listed order therefore fails if the scene sorts by rank.
        const JsonObject state{
            {"hp", hp}, {"hp_max", 5000}, {"party_sequence", 1}, {"member_rank", -uid}};
        members.Set(std::to_string(uid),
                    JsonObject{{"user_data", JsonObject{{"uid", uid}, {"job_mst_id", 1}}},
                               {"gvg_user_data", state}});
    }
    return {{"art", JsonObject::Empty()}, {"guild", JsonObject{{"member", members}}}};
}

// The actor is a JsonValue because the tests send the uid both as text and as a number, and the
// scene has to find the fighter either way.
JsonObject Strike(const char* type, JsonValue actor, int target)
{
    // The hit is marked as a miss and still carries damage, so a test that sees the damage land
    // also shows that the mark does not stop it.
    const JsonObject hit{{"uid", target}, {"damage", 1234}, {"is_miss", true}};
    return {{"action_type", type},
            {"uid", std::move(actor)},
            {"attack_effect", "1"},
            {"message", "一撃"},
            {"attacked_user_list", JsonObject{{"0", hit}}}};
}

/// The real duel against a server that answers with `context` as it is at that moment.
class DuelTest : public SceneTest {
protected:
    DuelTest()
    {
        // ServeDuel keeps references to both members, so whatever a test sets later is served
        // without scripting the server again.
        ServeDuel(http, context, actions);
        context.Set("lhs", Side({1, 2, 3}));
        context.Set("rhs", Side({11, 12}));
    }

    void Enter()
    {
        OpenBundleScene("PVP");
        // Looked up anew at each Enter, because a test may open the scene more than once and the
        // old link belongs to the scene before.
        link = Find<PVJsonHolder>("JsonDataHolder");
        ASSERT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 5s));
        RunFor(0.5s);
    }

    void Poll(JsonArray next = {})
    {
        // Replaces what is waiting, so a Poll without arguments also clears actions that were not
        // fetched. The server empties the list as it answers, and an action is thus sent once.
        actions = std::move(next);
        // The count is compared with its value at this moment, so an earlier refresh does not
        // satisfy the wait. The five frames after it give the scene time to take the answer in.
        const int before = http.Count("pvp/refresh_fact");
        ASSERT_TRUE(RunUntil([&] { return http.Count("pvp/refresh_fact") > before; }));
        Step(5);
    }

    bool Plays(const char* uid, const char* state)
    {
        // A state may last only a moment, so it is looked for over up to 5 seconds and the first
        // match is enough.
        return RunUntil([=] { return Find<Animator>(uid)->StateName() == state; }, 5s);
    }

    bool Leaves()
    {
        return RunUntil([] { return Scenes::Current() == "Webview"; }, 5s);
    }

    JsonObject context = JsonObject::Parse(kContext);
    JsonArray actions;
    Ref<PVJsonHolder> link;
};

TEST_F(DuelTest, PlacesFiveEnemiesAtMostAndARowOfThreeApart)
{
    // Seven are listed and five have a place: 11 to 15 stand on the field, 16 and 17 are left out.
    context.Set("rhs", Side({11, 12, 13, 14, 15, 16, 17}));
    Enter();
    EXPECT_TRUE(Find("lhs_1/3"));
    EXPECT_EQ(Find("lhs_1")->Position(), Vec2(-0.46, 0.6));
    EXPECT_TRUE(Find("rhs_1/15"));
    EXPECT_FALSE(Find("16"));
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "12000");

    Tap("StatusTouchScreen");
    EXPECT_EQ(Ui::TextOf("lhs_3_status/StatusHp"), "5000");
    EXPECT_FALSE(Find("lhs_4_status"));
}

TEST_F(DuelTest, EveryStatusBoxStandsClearOfTheScreensSides)
{
    // Its gold frame needs room beside it to be seen whole.
    constexpr double kRoom = 6 / Screen::kCanvasUnitsPerWorldUnit;
    Enter();
    const OlderScreen& older = Find<PVBtnReceiver>("UIManager")->older;
    const Rect screen = Ui::AreaOf(*older.StatusScreen);
    // The boxes are laid out differently for two and for three fighters a side, so both layouts
    // are set directly and measured.
    for (const int front : {2, 3}) {
        older.NormalModeStatusSet(front, front);
        for (const auto* boxes : {&older.leftBoxes, &older.rightBoxes}) {
            for (const Ref<Object>& box : *boxes) {
                const Rect area = Ui::AreaOf(*box);
                // The first gap runs from the screen's left edge to the box, the second from the
                // box's right edge to the screen's. Both are in world units, which is why kRoom is
                // converted from canvas units.
                EXPECT_GE(area.x - screen.x, kRoom) << box->Name() << " of " << front;
                EXPECT_GE(screen.x + screen.width - area.x - area.width, kRoom)
                    << box->Name() << " of " << front;
            }
        }
    }
}

TEST_F(DuelTest, TheCoverLiftsOnlyOnAFieldDrawnWholeFromTheFirstContext)
{
    http.On("pvp/get_main_view_json_params")
        .Reply(R"({"result": {"background_file": "client_files/bg/plain_day.png"}})");
    OpenBundleScene("PVP");
    int frames = 0;
    while (Find("OverallCover") && frames++ < 300) {
        Step();
    }
    ASSERT_FALSE(Find("OverallCover"));
    // Far below the loop's bound of 300: the cover has to lift as soon as the field is drawn and
    // not at the end of a long wait.
    EXPECT_LT(frames, 60);
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "12000");
    EXPECT_TRUE(Find<Drawable>("bg_1")->GetSprite());
}

TEST_F(DuelTest, TheLogWindowIsNamedAsTheButtonThatOpensItAndNotAsTheStatusPlate)
{
    Enter();
    Tap("LogBtn");
    RunFor(0.6s);
    const std::string title = Ui::TextOf("LogPanel/Title");
    // Labels are compared with each other and not with a fixed text, so the wording may change as
    // long as window and button change together.
    EXPECT_EQ(title, Ui::TextOf("LogBtn/Text"));
    EXPECT_NE(title, Ui::TextOf("StatusTouchScreen/Sign/Text"));
}

TEST_F(DuelTest, ThePageChoosesHowSkillPointsComeBack)
{
    for (const auto& [status, hasFortunes] : {std::pair{"3", true}, {"6", false}}) {
        // Stored before Enter because the scene chooses the control while it is built: status 3
        // gives the fortunes, status 6 the other way to recover points, and the two exclude each
        // other.
        Lumbra::ReceivedParameter::Store({{"battle_status", status}});
        Enter();
        EXPECT_EQ(bool(Find("omikuji_pop_btn")), hasFortunes);
        EXPECT_EQ(bool(Find("pvp_sp_recover")), !hasFortunes);
    }
}

TEST_F(DuelTest, ACommandIsFollowedByARefreshWhateverItsAnswer)
{
    Enter();
    EXPECT_EQ(http.Last("pvp/refresh_fact").QueryText(), "revision=120");
    // An empty answer, one that is not JSON and one with an error: after any of them the refresh
    // must go out and the loading icon must be gone.
    for (const char* answer : {"{}", "<html>", R"({"error": "混雑中"})"}) {
        http.Once("pvp/attack_fact").Reply(answer);
        // Makes a plain poll the last refresh before the attack, so the after_action=1 read below
        // comes from this attack and not from the round before.
        Poll();
        link->AttackActionReceiver("attack");
        Step(6);
        EXPECT_EQ(http.Last("pvp/refresh_fact").QueryText(), "revision=120&after_action=1")
            << answer;
        EXPECT_FALSE(Find("LoadingIcon")) << answer;
    }
    EXPECT_EQ(Ui::TextOf("ErrorText"), "混雑中");
}

TEST_F(DuelTest, OnlyAPollDropsAnActionThatNobodyTakes)
{
    Enter();
    // Both actions come in one answer, and the one of type 15 is first. Nothing in the duel takes
    // it, so it stays at the front and the blow behind it does not start.
    Poll({Strike("15", "1", 11), Strike("1", "2", 11)});
    // A refresh asked for by the button leaves the waiting action where it is. The poll after it
    // clears the action, and as no message appears the blow behind it is not played either.
    Tap("ReloadBtn");
    Step(4);
    EXPECT_EQ(link->delta.GetString("action_type"), "15");
    Poll();
    EXPECT_FALSE(link->delta);
    EXPECT_FALSE(Find("MessagePopup"));
}

TEST_F(DuelTest, ABlowLandsEvenIfMarkedAsAMissAndFellsItsTarget)
{
    Enter();
    // The context that comes with the blow already has 11 at 0 hit points and no longer lists 12.
    // The blow must still be played first, knock_back before knock_out.
    context.Set("rhs", Side({11}, 0));
    Poll({Strike("1", 2, 11)});
    ASSERT_TRUE(Plays("11", "knock_back"));
    Step();
    EXPECT_EQ(Ui::TextOf("r_side_damage_2/damage_score"), "1234");
    EXPECT_TRUE(Plays("11", "knock_out"));
    EXPECT_EQ(Find<Animator>("12")->StateName(), "idle") << "the context has left him out";
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("MessageText") == "一撃"; }, 4s));
}

TEST_F(DuelTest, AUsedCardStaysBlankUntilItsAnswerAndItsCutinLeadsToTheHit)
{
    Enter();
    Poll();
    http.Hold("pvp/skill_fact");
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    // This poll is answered while the skill is not, and its context still lists the card. The slot
    // must stay blank all the same, and the points still read 100 because the cost is not taken
    // off the label.
    Poll();
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "");
    EXPECT_EQ(Ui::TextOf("SpNumerator"), "100");

    // Set directly and not through Poll, so that the strike is waiting for the refresh that
    // follows the skill's answer.
    actions = {Strike("5", "1", 11)};
    http.Release("pvp/skill_fact");
    EXPECT_TRUE(Plays("11", "knock_back"));
    EXPECT_EQ(http.Last("pvp/skill_fact").QueryText(), "id=1");
    // The served deck has not changed, so once the skill is answered the same card is dealt again.
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "30");
}

TEST_F(DuelTest, ACardUsedBeforeTheFirstPollIsAnsweredIsJudgedByTheFirstContextsPoints)
{
    // The first refresh is answered at once and later ones only after a minute, so no poll can
    // bring points during the test. The card must go out on those of the first context.
    http.Once("pvp/refresh_fact").Reply(JsonObject{{"afterContext", context}});
    http.On("pvp/refresh_fact").Reply(JsonObject{{"afterContext", context}}).After(60s);
    Enter();
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    Step(2);
    EXPECT_EQ(http.Count("pvp/skill_fact"), 1);
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "");
    EXPECT_EQ(Ui::TextOf("Card2/CardCost"), "80");
}

TEST_F(DuelTest, ACardStaysBlankUntilItsOwnAnswerWhenAnotherIsUsedMeanwhile)
{
    JsonObject status = context.GetObject("status");
    // With 200 points both cards can be paid for, 30 + 80 = 110, so the second is not refused for
    // its cost.
    status.Set("player", JsonObject::Parse(
                             R"({"uid": 1, "position": 1, "hp": 12000, "hp_max": 12000,
                                 "gvg_sp": 200, "sp_max": 200})"));
    context.Set("status", status);
    Enter();
    Poll();
    // The first card, sent at about 0 seconds, is answered at 12. The second, sent at about 4.5,
    // is answered at about 24.5.
    http.Once("pvp/skill_fact").Reply("{}").After(12s);
    http.Once("pvp/skill_fact").Reply("{}").After(20s);
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    // Outlasts the 4 seconds of skill_popup_wait_time that ServeDuel gives, so that the second
    // card can be used.
    RunFor(4.5s);
    Tap("Card2/CardListener");
    Tap("SkillStart");
    RunFor(4.5s);
    Poll();

    // The context lists a card until its own answer: no card is dealt again before it.
    for (const char* card : {"Card1/", "Card2/"}) {
        EXPECT_EQ(Ui::TextOf(std::string(card) + "CardCost"), "") << card;
        EXPECT_FALSE(Ui::IsTappable(std::string(card) + "CardListener")) << card;
    }
    // This takes the clock past 12 seconds: the first card has its answer and is dealt again,
    // while the second must stay blank for about 12 more.
    RunFor(3.5s);
    Poll();
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "30");
    EXPECT_EQ(Ui::TextOf("Card2/CardCost"), "");
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("Card2/CardCost") == "80"; }, 12s));
    EXPECT_EQ(http.Count("pvp/skill_fact"), 2);
}

TEST_F(DuelTest, TheHandIsJudgedByThePointsThatTheServerHasOrWillHaveLeft)
{
    // Changes points and hand together, so that no refresh can show the one without the other.
    const auto serve = [&](int sp, const char* cards) {
        JsonObject status = context.GetObject("status");
        JsonObject player = status.GetObject("player");
        player.Set("gvg_sp", sp);
        status.Set("player", player);
        context.Set("status", status);
        context.Set("deck", JsonObject::Parse(cards));
    };
    Enter();
    Poll();
    http.Hold("pvp/skill_fact");
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    RunFor(4.5s);

    // Polls still list the card, and the points from before its cost.
    Poll();
    // Two polls in a row, so that a repeated context does not bring the old points back either.
    // The server still says 100, but 30 of them are spent, and the 70 that will be left do not pay
    // for a card of 80.
    Poll();
    EXPECT_FALSE(Ui::IsTappable("Card2/CardListener"));

    serve(70, R"({"card_list": [{"card_mst_id": 102, "card_data_id": 2, "attribute": 1,
                                 "skill": {"sp": 80}}]})");
    http.Release("pvp/skill_fact");
    ASSERT_TRUE(RunUntil([] { return Ui::TextOf("Card1/CardCost") == "80"; }));
    // The card of 80 has moved up into the first slot, and the server's own 70 points now rule it
    // out. With 100 served further down, the same slot becomes usable.
    Step(2);
    EXPECT_FALSE(Ui::IsTappable("Card1/CardListener"));

    serve(100, R"({"card_list": [{"card_mst_id": 102, "card_data_id": 2, "attribute": 1,
                                  "skill": {"sp": 80}}]})");
    Poll();
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
}

TEST_F(DuelTest, ARefusedSkillEndsTheCoolDown)
{
    Enter();
    Poll();
    http.Once("pvp/skill_fact").Reply(R"({"error": "x"})");
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    // Six frames are far shorter than the 4 seconds of skill_popup_wait_time, so a cover that is
    // gone by now was lifted by the refusal.
    Step(6);
    EXPECT_FALSE(Find("CardCover"));
}

TEST_F(DuelTest, ARefusedFortuneLeavesTheCardsUsable)
{
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    // With the refreshes held, nothing but the handling of the refusal itself can make the cards
    // usable again.
    http.Hold("pvp/refresh_fact");
    http.Once("pvp/gvg_fortune_fact").Reply(R"({"error": "x"})");
    // The receiver returns a routine that has to be started on the link before anything is sent.
    link->Start(link->Omikujireceiver());
    Step(6);
    EXPECT_EQ(Ui::TextOf("ErrorText"), "x");
    TapScreen();
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
}

TEST_F(DuelTest,
       AFortuneSlipThatCannotBeReadLeavesTheOneBeforeAndComesWhenFetchedAgainIfStillWanted)
{
    using Orvell::FileManager::FileManager;
    const auto save = [](const std::string& id, const std::string& bytes) {
        return FileManager::WriteBinary(
            FileManager::GetPersistentDataPath("client_files/gvg/omikuji_omikuji_lv" + id + ".png"),
            bytes);
    };
    ASSERT_TRUE(save("03", SampleContent::PlainPng(4, 4)));
    // A copy cut off after 45 bytes stands for a file that was only partly written. The whole
    // picture is held on the server, so the time between finding the damage and its repair can be
    // looked at.
    ASSERT_TRUE(save("05", SampleContent::Png().substr(0, 45)));
    http.Hold("client_files/gvg/omikuji_omikuji_lv05.png");
    http.On("client_files/gvg/omikuji_omikuji_lv05.png").Reply(SampleContent::PlainPng(6, 6));
    Enter();
    Object& slip = *Find("omikuji_img");
    link->OmikujiImgReceiver("03", slip);
    // Read with no frame in between: a slip whose file is whole must be shown within the call
    // itself.
    const SpritePtr shown = slip.Get<Drawable>()->GetSprite();
    ASSERT_TRUE(shown);

    link->OmikujiImgReceiver("99", slip);
    EXPECT_EQ(slip.Get<Drawable>()->GetSprite(), shown) << "missing";
    link->OmikujiImgReceiver("05", slip);
    // The damaged file has to be reported as an error, and the slip keeps the earlier picture
    // while the new one is on its way.
    EXPECT_TRUE(TakeError("omikuji_omikuji_lv05.png is damaged"));
    EXPECT_EQ(slip.Get<Drawable>()->GetSprite(), shown) << "torn, and on its way";
    http.Release("client_files/gvg/omikuji_omikuji_lv05.png");
    ASSERT_TRUE(RunUntil([&] {
        // The sprite must be there and differ from the old one, so a slip that is merely emptied
        // does not end the wait.
        const SpritePtr now = slip.Get<Drawable>()->GetSprite();
        return now && now != shown;
    }));
    EXPECT_EQ(slip.Get<Drawable>()->GetSprite()->texture->Size(), Vec2(6, 6));

    // Torn again, and another drawn before it comes: the one fetched again is no longer wanted.
    const SpritePtr before = slip.Get<Drawable>()->GetSprite();
    ASSERT_TRUE(save("05", SampleContent::Png().substr(0, 45)));
    http.Hold("client_files/gvg/omikuji_omikuji_lv05.png");
    link->OmikujiImgReceiver("05", slip);
    EXPECT_TRUE(TakeError("omikuji_omikuji_lv05.png is damaged"));
    // This slip has no picture to show, but the request makes 99 the one wanted last, so the
    // picture of 05 that comes afterwards has to be left aside.
    link->OmikujiImgReceiver("99", slip);
    http.Release("client_files/gvg/omikuji_omikuji_lv05.png");
    ASSERT_TRUE(
        RunUntil([&] { return http.Count("client_files/gvg/omikuji_omikuji_lv05.png") == 2; }));
    // The second fetch has been made, and this leaves time for its picture to be put on the slip
    // wrongly before the check that the old one is still there.
    RunFor(0.5s);
    EXPECT_EQ(slip.Get<Drawable>()->GetSprite(), before);
}

TEST_F(DuelTest, ARefillFillsSlotsThatNeverHeldACard)
{
    const JsonObject deck = context.GetObject("deck");
    // The scene is built with no cards at all, so the refill has to work on slots that hold
    // nothing from an earlier card.
    context.Set("deck", JsonObject::Empty());
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    context.Set("deck", deck);
    Tap("CardRefill");
    Step(8);
    // The refill asks without a revision, unlike a poll, which names the one it has.
    EXPECT_EQ(http.Last("pvp/refresh_fact").QueryText(), "");
    EXPECT_TRUE(Ui::IsTappable("Card2/CardListener"));
}

TEST_F(DuelTest, ARefusedPostShowsWhyAndKeepsItsTextAndARefusedCallSaysSoToo)
{
    context.Set("notification", true);
    Enter();
    http.On("pvp/chat_message_post").Reply(R"({"result": false, "error": "投稿できません"})");
    http.On("notification/gvg_push_call/").Reply(R"({"error": "招集済みです"})");
    Tap("ChatBtn");
    RunFor(1s);
    Tap("ChatInput");
    Type("出陣");
    // The new log is scripted before the message is sent, so its entry can only show if the chat
    // is read again after the post.
    http.On("pvp/chat_log")
        .Reply(R"({"data": [{"uid": "12", "name": "敵将", "insert_date": "2019/05/01 09:05"}]})");
    Tap("ChatSendBtn");
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("ErrorText"), "投稿できません");
    EXPECT_EQ(Ui::TextOf("ChatInput"), "出陣");
    // A post adds two reads, refused or not: 3 by now and 5 after the next one.
    EXPECT_EQ(http.Count("pvp/chat_log"), 3) << "the chat is read again after any answer";
    EXPECT_EQ(Ui::TextOf("OtherMessage/Slip/Name"), "敵将");
    // Lets the error text go before the same message, still in the input, is sent again.
    RunFor(3.5s);

    http.On("pvp/chat_message_post").Reply(R"({"result": true, "error": ""})");
    Tap("ChatSendBtn");
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("ChatInput"), "");
    EXPECT_EQ(http.Count("pvp/chat_log"), 5);

    Tap("ChatCloseBtn");
    RunFor(4s);
    Tap("NotifyBtn");
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("ErrorText"), "招集済みです");
    // The refusal must appear as an error only and not as a message that the call went out.
    EXPECT_EQ(Ui::TextOf("MessageText"), "");
}

TEST_F(DuelTest, APostIsTakenUnlessTheServerGivesAReason)
{
    Enter();
    Tap("ChatBtn");
    RunFor(1s);
    int reads = http.Count("pvp/chat_log");
    // None of these names a reason: an object without an error, an empty error, text that is not
    // JSON, and nothing at all. All must count as taken and empty the input.
    for (const char* answer : {"{}", R"({"error": ""})", "<html>", ""}) {
        http.On("pvp/chat_message_post").Reply(answer);
        Tap("ChatInput");
        Type("出陣");
        Tap("ChatSendBtn");
        RunFor(0.5s);
        EXPECT_EQ(Ui::TextOf("ErrorText"), "") << answer;
        EXPECT_EQ(Ui::TextOf("ChatInput"), "") << answer;
        // The expected count moves on by two inside the comparison, so the next round starts from
        // the new total.
        EXPECT_EQ(http.Count("pvp/chat_log"), reads += 2) << answer;
    }
}

TEST_F(DuelTest, PicturesAreCutToTheirKindsSizeAsFarAsThePictureReaches)
{
    http.On("img/card/m/9.jpg").Reply(SampleContent::PlainPng(200, 200));
    http.On("img/gvg/cutin/9_cutin.png").Reply(SampleContent::PlainPng(100, 100));
    Enter();
    const Ref<Object> target = Find("bg_1");
    const auto shown = [&](auto load) {
        load();
        RunFor(0.5s);
        return target->Get<Drawable>()->GetSprite()->rect;
    };
    // A card's picture is cut to 120 by 150, which fits into 200 by 200. The cut-in's width stops
    // at 100, where its picture ends.
    EXPECT_EQ(shown([&] { link->GetImg(target, "9", 0s); }), Rect(0, 0, 120, 150));
    EXPECT_EQ(shown([&] { link->GetComboCutin(target, "9"); }), Rect(0, 0, 100, 68));
}

TEST_F(DuelTest, AnArtIsSentEvenIfUsedAndItsListStaysOpen)
{
    Enter();
    Tap("FrontArtBtn");
    Tap("ArtBtn_0");
    Tap("ArtStartBtn");
    Step(2);
    // The ampersand of "5&" has to go out as %26, or it would end the parameter and the id would
    // arrive as 5.
    EXPECT_EQ(http.Last("pvp/art_fact").QueryText(), "art_id=5%26");
    EXPECT_TRUE(Ui::IsTappable("ArtListCloseBtn"));
}

TEST_F(DuelTest, AnOpenFortuneAsksItsCountAgainOnlyOnceTheLastAskIsAnswered)
{
    Enter();
    ExpectAskedAgainOnlyOnceAnswered("omikuji_pop_btn", "pvp/gvg_fortune_info", 5s);
}

TEST_F(DuelTest, TheAnswerThatEndsTheDuelLeavesAtOnceWithAFortuneOpen)
{
    Enter();
    Tap("omikuji_pop_btn");
    RunFor(0.5s);
    ASSERT_TRUE(Find("OmikujiPanel"));
    context.Set("is_battle_finished", true);
    // With the refresh held, the answer that ends the duel comes at a known moment. The test waits
    // until the request is out, so that the release delivers it straight away.
    http.Hold("pvp/refresh_fact");
    const int polls = http.Count("pvp/refresh_fact");
    ASSERT_TRUE(RunUntil([&] { return http.Count("pvp/refresh_fact") > polls; }));
    const int asked = http.Count("pvp/gvg_fortune_info");
    http.Release("pvp/refresh_fact");
    // A tenth of a second leaves no room for the open panel to finish anything first, nor may it
    // ask for its count again on the way out.
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Webview"; }, 0.1s));
    EXPECT_EQ(http.Count("pvp/gvg_fortune_info"), asked);
}

TEST_F(DuelTest, AFinishedBattleIsNeverBuilt)
{
    context.Set("is_battle_finished", true);
    OpenBundleScene("PVP");
    EXPECT_TRUE(Leaves());
    // The first context alone decides, so the scene leaves before it even asks for its view
    // parameters.
    EXPECT_EQ(http.Count("pvp/get_main_view_json_params"), 0);
}

TEST_F(DuelTest, APollMayLackItsContextButMustBeJson)
{
    Enter();
    http.Once("pvp/refresh_fact").Reply("{}");
    // The first Poll takes the answer without a context. The second shows that the revision known
    // before, 120, is still the one asked with.
    Poll();
    Poll();
    EXPECT_EQ(http.Last("pvp/refresh_fact").QueryText(), "revision=120");
    // An empty body, unlike an empty object, is not JSON, and this ends the duel.
    http.Once("pvp/refresh_fact").Reply("");
    EXPECT_TRUE(Leaves());
}

TEST_F(DuelTest, WhatNoControlCallsStillPutsTheFieldRight)
{
    Enter();
    context.Set("rhs", Side({11, 12}, 0));
    Poll();
    // The hit points fell to 0 without any action, and a poll alone does not lay the fighter down.
    // That happens only with the call below.
    EXPECT_EQ(Find<Animator>("11")->StateName(), "idle");
    const PVMain& main = *Find<PVMain>("GameManager");
    main.ExeActionSpliter();
    EXPECT_EQ(Find<Animator>("11")->StateName(), "knock_out");

    main.toNormalMode();
    // The normal layout's place for the first slot, and not the (-0.46, 0.6) that a row of three
    // gets on entering.
    EXPECT_EQ(Find("lhs_1")->Position(), Vec2(-0.34, 0.455));

    const PVBtnReceiver& screen = *Find<PVBtnReceiver>("UIManager");
    // Sets up by hand the controls of a knocked-out player, which the next call has to swap back.
    screen.FrontBtns->SetActive(false);
    screen.HpRefill->SetActive(true);
    main.DeadModeToNormalMode();
    EXPECT_TRUE(screen.FrontBtns->IsActive());
    EXPECT_FALSE(screen.HpRefill->IsActive());
}

TEST_F(DuelTest, ABeamBlinksAndAMeteorFallsOnTheLastTarget)
{
    Resources::RegisterTemplate("Sprites/ex_attack/fire", [](Object&) {});
    Enter();
    // The strike makes 11 the last target of fighter 2, and the meteor needs it to know where to
    // fall.
    Poll({Strike("1", 2, 11)});
    PVActionSpliter& fighter = *Find<PVActionSpliter>("2");
    Object& beam = Instantiate("Beam");
    beam.SetActive(false);
    // Moved off its place so that the last check can show the fighter brought back to 0.
    fighter.GetObject().SetPosition({0.1, 0.1});
    fighter.AppearBeam(beam);
    fighter.AppearMeteor("fire");
    const struct {
        Seconds at;
        bool shown;
    } beats[] = {{0.45s, false}, {0.6s, true}, {0.95s, false}, {1.2s, true}, {1.55s, false}};
    Seconds now{};
    for (const auto& beat : beats) {
        // The beats are counted from the start, so only the difference is run: 0.45 seconds, then
        // 0.15, 0.35, 0.25 and 0.35.
        RunFor(beat.at - now);
        now = beat.at;
        EXPECT_EQ(beam.IsActive(), beat.shown) << now.count();
        const Ref<Object> meteor = Find("fire");
        EXPECT_EQ(bool(meteor), beat.shown) << now.count();
        if (meteor) {
            // The meteor hangs beside the target, under the same parent, and not under the fighter
            // who called it.
            EXPECT_EQ(meteor->Parent().Get(), Find("11")->Parent().Get());
        }
    }
    RunFor(0.5s);
    EXPECT_NEAR(fighter.GetObject().Position().x, 0, 1e-4);
}

TEST_F(DuelTest, AMarkedSceneSendsItsAttacksThroughTheSoloLink)
{
    // Stands in for the solo battle's link and only counts the attacks that reach it.
    struct SoloLink : Component, ISoloLink {
        void AttackActionReceiver() override { ++attacks; }
        void SkillActionReceiver(const std::string&) override {}
        RoutineHandle CardRefillCall() override { return {}; }
        int attacks = 0;
    };
    Enter();
    // The solo link has to sit on the same object as the duel's own link, and the SoloIdentifier
    // created next marks the scene as one that uses it.
    const SoloLink& solo = link->GetObject().Add<SoloLink>();
    Instantiate("SoloIdentifier");
    Tap("FrontAttackBtn");
    Tap("FrontAttackBtn");
    // Both taps count although no frame runs between them, and none of them reaches the duel's
    // server.
    EXPECT_EQ(solo.attacks, 2);
    EXPECT_EQ(http.Count("pvp/attack_fact"), 0);
}

} // namespace
