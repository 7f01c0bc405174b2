/*
 * Drives the battle screen's chat with broadcast facts and taps, and checks what is posted, what
 * the log keeps and where the balloons stand. A test first sets the enemies, members, settings or
 * served files it needs, then enters the battle, feeds messages in through Say or Write and reads
 * the result from the object tree, the posts or the renderer's draw list. Placement is checked by
 * geometry: the world rectangle of a balloon's frame must have an empty intersection with the
 * rectangle of each thing it has to leave clear. The fixture's helpers are shared with two
 * parameterised fixtures, which repeat the placement checks in other enemy formations.
 */
#include "campaign/CampaignTest.h"
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/ComboDisplay.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/StampManager.h"
#include "engine/data/StoredSettings.h"
#include "engine/data/Text.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/FileManager.h"
#include "support/SoundLog.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <set>

namespace SingleCampaign {
namespace {

// Members go by the ids 1 to 5, and Uuid(id) finds the member's object in the tree. Member 1 is
// the player's own: his messages are the ones that LastPosted reads and that the log marks as
// ChatMine.
class ChatTest : public CampaignTest {
protected:
    // Brings a message in from outside, as an object keyed by the speaker's id with the text
    // form-encoded. No input field or button takes part, so any member can speak, and several can
    // do so before the next frame.
    void Say(int memberId, const std::string& message)
    {
        const JsonObject entry{{"message", FormEncode(message)}, {"is_record_log", true}};
        Broadcast("chat_fact", JsonObject{{std::to_string(memberId), entry}});
    }

    // Leaves the field with the back button, after which the InputHolder question may stand open.
    // Nothing is posted until ChatSubmit is tapped, so a test that wants the post has to tap it
    // itself.
    void Write(std::string text)
    {
        Tap("ChatInput");
        Type(std::move(text));
        PressBack();
    }

    /// What a label shows: its text, which fits its box, in the middle of it.
    static Rect TextRectOf(const Label& label)
    {
        // The box is in world units and the preferred width in the label's own, so the width is
        // scaled before the two are compared. A label 200 wide with a world box of 100 has a scale
        // of 0.5; a preferred width of 120 becomes 60, and the text starts 20 inside the box. A
        // text wider than the box counts as the whole box.
        const Rect box = WorldRectOf(label.GetObject());
        const double scale = box.width / label.GetObject().Size().x;
        const double width = std::min<double>(label.PreferredWidth() * scale, box.width);
        return {box.x + (box.width - width) / 2, box.y, width, box.height};
    }

    /// A balloon's frame, with a margin that keeps it from touching what lies beside it.
    static Rect SaidRectOf(const Object& frame)
    {
        constexpr double kMargin = 3.0 / MemberFigure::kScale;
        const Rect said = WorldRectOf(frame);
        // Moving the corner out by the margin and growing each side by twice as much keeps the
        // frame's centre where it was.
        return {said.x - kMargin, said.y - kMargin, said.width + 2 * kMargin,
                said.height + 2 * kMargin};
    }

    /// Every member's balloon, for the longest automatic message, the longest that a balloon holds
    /// and a stamp, leaves the combo row, the enemies' names, bars and attributes and the others'
    /// names, bars and tags clear.
    void ExpectBalloonsLeaveTheNamesClear(std::size_t enemyCount)
    {
        constexpr std::array kParts{"UI/Name", "UI/HP", "UI/Power", "UI/TypeIcon", "UI/CpuLabel"};
        // The rectangles below are taken once, so the enemies have to be there first. A failed
        // assertion leaves only this helper, and the calling test goes on after it.
        ASSERT_TRUE(RunUntil([&] { return FindAllOfType<EnemyFigure>().size() == enemyCount; }));
        std::vector<std::pair<std::string, Rect>> clear{
            {"the combo row", WorldRectOf(FindOfType<MainUI>()->combo->GetObject())}};
        for (const Ref<EnemyFigure>& enemy : FindAllOfType<EnemyFigure>()) {
            const std::string name = enemy->GetObject().Name();
            // The name counts by its text and not by its label's box, since a balloon may cover
            // the empty ends of the box.
            clear.emplace_back(name, TextRectOf(*enemy->name));
            clear.emplace_back(name + "'s bar", WorldRectOf(*enemy->information->FindChild("HP")));
            clear.emplace_back(name + "'s attribute",
                               WorldRectOf(enemy->attributeIcon->GetObject()));
        }
        // The last is the name of a stamp and appears as a picture, while the others appear as
        // words.
        for (const std::string message :
             {"力が湧いてくる！", "いくぞ皆の者かかれ続けて攻めよ今だ行け", "腕が鳴るわい",
              "nice"}) {
            // All five speak before the frame advances, so the balloons are measured while they
            // all stand together.
            for (int id = 1; id <= 5; ++id) {
                Say(id, message);
            }
            Step();
            for (int id = 1; id <= 5; ++id) {
                const Ref<Object> balloon =
                    Find(Uuid(id))->FindChild(ChatViewManager::kBalloonContainer)->ChildAt(0);
                // Words and stamps have a canvas each under the same balloon, and an inactive
                // MessageCanvas means that the stamp's is the one showing. Measuring the wrong one
                // would check a frame that nobody sees.
                const bool isStamp = !balloon->FindChild("MessageCanvas")->IsActive();
                const Rect said = SaidRectOf(
                    *balloon->FindChild(isStamp ? "StampCanvas/Frame" : "MessageCanvas/Frame"));
                std::vector<std::pair<std::string, Rect>> parts = clear;
                for (int other = 1; other <= 5; ++other) {
                    for (const char* part : kParts) {
                        // A balloon may cover its own speaker's name, bar and tags, so only the
                        // other four members' parts are added.
                        if (other != id) {
                            parts.emplace_back(fmt::format("{} of {}", part, other),
                                               WorldRectOf(*Find(Uuid(other))->FindChild(part)));
                        }
                    }
                }
                for (const auto& [what, rect] : parts) {
                    EXPECT_TRUE(said.Intersection(rect).Empty())
                        << message << ": member " << id << " over " << what;
                }
            }
        }
    }

    /// The frame of what the member's balloon shows: his words or his stamp.
    Ref<Object> ShownFrameOf(int memberId) const
    {
        const Ref<Object> balloon =
            Find(Uuid(memberId))->FindChild(ChatViewManager::kBalloonContainer)->ChildAt(0);
        const bool isStamp = !balloon->FindChild("MessageCanvas")->IsActive();
        return balloon->FindChild(isStamp ? "StampCanvas/Frame" : "MessageCanvas/Frame");
    }

    // Reads the newest post alone, so an earlier one has to be checked before the next is made.
    // The text lies under the key of member 1 and is still percent-encoded there.
    std::string LastPosted() const
    {
        const auto posts = Sent("chat_fact");
        const JsonObject payload = JsonObject::Parse(posts.empty() ? "" : posts.back().Payload());
        return PercentDecode(payload.GetObject("1").GetString("message"));
    }
};

TEST_F(ChatTest, TypedAndPresetMessagesArePosted)
{
    // The emoji is dropped from what was typed. Alone it leaves nothing to send, so the question
    // does not open; after いざ it leaves いざ, which is posted.
    Enter();
    Write("😀");
    EXPECT_FALSE(Find("InputHolder"));
    Write("いざ😀");
    Tap("ChatSubmit");
    EXPECT_EQ(LastPosted(), "いざ");

    // The presets are opened while the log is open, which has to close for them. Tapping a preset
    // posts it at once, without the question that typed text gets, and closes the window.
    Tap("ChatLogBtn");
    Tap("PresetBtn");
    EXPECT_FALSE(Find("LogsWrapper"));
    Tap("MessageBox");
    EXPECT_EQ(LastPosted(), "よろしく");
    EXPECT_FALSE(Find("PresetWrapper"));
}

TEST_F(ChatTest, AMemberShowsOnlyTheLatestBalloonForThreeSeconds)
{
    // The second message comes at 2 s. At 4 s the first one's three seconds are over, and a timer
    // left running from it would have hidden the second by then. At 5.2 s the second is 3.2 s old
    // and has to be gone.
    Enter();
    Say(2, "first");
    RunFor(2s);
    Say(2, "second");
    RunFor(2s);
    EXPECT_EQ(Ui::TextOf("MessageLabel"), "second");
    RunFor(1.2s);
    EXPECT_FALSE(Find("MessageLabel"));
}

Vec2 Middle(Rect rect)
{
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

TEST_F(ChatTest, AShortMessageCoversNoSoldierAndPointsAtItsSender)
{
    constexpr double kChin = 58 / MemberFigure::kScale;
    Enter();
    for (int id = 1; id <= 5; ++id) {
        Say(id, "腕が鳴るわい");
    }
    Step();
    for (int id = 1; id <= 5; ++id) {
        const Ref<Object> frame = Find(Uuid(id))
                                      ->FindChild(ChatViewManager::kBalloonContainer)
                                      ->ChildAt(0)
                                      ->FindChild("MessageCanvas/Frame");
        // The middle of the tail's rectangle stands for the place it points at. The balloon
        // belongs visibly to its sender when his head is nearer to that place than any of the
        // other four.
        const Vec2 tip = Middle(WorldRectOf(*frame->FindChild("Tail")));
        const double toSender = (Middle(HeadOf(id)) - tip).Length();
        for (int other = 1; other <= 5; ++other) {
            // From his feet to his helmet: the lower half counts as much as the face, and the
            // sender's own face and chest as much as another's.
            const Rect head = HeadOf(other);
            // Heights grow upwards, so a rectangle's y is its lower edge. Lowering it by kChin and
            // adding the same to the height stretches the head's rectangle down over the body and
            // leaves its top where it was.
            const Rect soldier{head.x, head.y - kChin, head.width, head.height + kChin};
            EXPECT_TRUE(WorldRectOf(*frame).Intersection(soldier).Empty())
                << "member " << id << " over the soldier " << other;
            if (other != id) {
                EXPECT_LT(toSender, (Middle(HeadOf(other)) - tip).Length())
                    << "member " << id << " points at " << other;
            }
        }
    }
}

TEST_F(ChatTest, TheMiddleSoldiersStampLeavesTheEnemiesNamesClear)
{
    // The enemies are set before Enter, which builds the battle from them.
    enemies = {Enemy(1), Enemy(2), Enemy(3), Enemy(4)};
    Enter();
    Say(1, "nice");
    Step();
    const Ref<Object> stamp = Find(Uuid(1))
                                  ->FindChild(ChatViewManager::kBalloonContainer)
                                  ->ChildAt(0)
                                  ->FindChild("StampCanvas/Frame");
    for (int id = 1; id <= 4; ++id) {
        for (const char* part :
             {"UI/Information/Name", "UI/Information/HP", "UI/Information/AttrIcon"}) {
            // Here the labels' whole boxes are compared, not only the text in them, and the
            // stamp's frame is taken without the margin of SaidRectOf.
            const Ref<Object> label = Find(fmt::format("enemy_{}", id))->FindChild(part);
            EXPECT_TRUE(WorldRectOf(*stamp).Intersection(WorldRectOf(*label)).Empty())
                << part << " of enemy " << id;
        }
    }
}

TEST_F(ChatTest, ABlowsDigitsAndItsAttackerStandInFrontOfEveryBalloon)
{
    Enter();
    for (int id = 1; id <= 5; ++id) {
        Say(id, "力が湧いてくる！");
    }
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{AllyStrike(1, 3, {Enemy(1, 900, 100)})}}});
    // Gives member 3's attack time to begin, while the balloons, which last three seconds, still
    // stand.
    RunFor(0.4s);
    const Ref<EnemyFigure> enemy = FindAllOfType<EnemyFigure>().front();
    // The digits are filled in and shown by hand, so the check does not depend on the moment at
    // which the blow lands.
    enemy->damage->number->SetText("120");
    enemy->damage->Show();
    Step();
    const auto drawn = Renderer::Collect();
    // A place is a position in the draw list, and what comes later is drawn in front.
    const auto placeOf = [&](const Object& object) { return DrawnPlaceOf(drawn, object); };
    const std::ptrdiff_t digits = placeOf(enemy->damage->number->GetObject());
    const std::ptrdiff_t attacker = placeOf(*Find(Uuid(3))->Get<MemberFigure>()->runner);
    // The digits and the attacker must really be in the list. A place at or past its end would
    // make every comparison below pass without showing anything.
    ASSERT_LT(digits, std::ssize(drawn));
    ASSERT_LT(attacker, std::ssize(drawn));
    // Member 3 is the attacker, so his own balloon is left out.
    for (const int id : {1, 2, 4, 5}) {
        const Ref<Object> frame = Find(Uuid(id))
                                      ->FindChild(ChatViewManager::kBalloonContainer)
                                      ->ChildAt(0)
                                      ->FindChild("MessageCanvas/Frame");
        EXPECT_LT(placeOf(*frame), digits) << "member " << id << "'s balloon over the digits";
        EXPECT_LT(placeOf(*frame), attacker) << "member " << id << "'s balloon over the attacker";
    }
}

TEST_F(ChatTest, NoBalloonCoversTheComboRowOrAName)
{
    Enter();
    ExpectBalloonsLeaveTheNamesClear(2);
}

TEST_F(ChatTest, BalloonsLeaveALoneEnemysNameAndBarClear)
{
    enemies = {Enemy(1)};
    Enter();
    ExpectBalloonsLeaveTheNamesClear(1);
}

// Runs the shared placement check in the formations listed below, each written as the number of
// ordinary enemies and then of bosses.
class ChatInFormationTest : public ChatTest, public testing::WithParamInterface<Formation> {};

TEST_P(ChatInFormationTest, BalloonsLeaveEveryEnemysNameAndBarClear)
{
    const auto [ordinary, bosses] = GetParam();
    // A fatal failure inside EnterFormation returns only from that function. The macro ends the
    // test as well, so no balloons are measured in a battle that was not set up.
    ASSERT_NO_FATAL_FAILURE(EnterFormation(GetParam()));
    ExpectBalloonsLeaveTheNamesClear(bosses + ordinary);
}

INSTANTIATE_TEST_SUITE_P(Waves, ChatInFormationTest,
                         testing::Values(Formation{3, 0}, Formation{4, 0}));

// Takes its formations from Formations() and names each run with FormationName, where
// ChatInFormationTest has its two written out.
class ChatInEveryFormationTest : public ChatTest, public testing::WithParamInterface<Formation> {
protected:
    void EnterTheFormation() { EnterFormation(GetParam()); }
};

TEST_P(ChatInEveryFormationTest, BalloonsLeaveTheEnemiesAndTheSoldiersClearAndPointAtTheirSenders)
{
    constexpr std::array kParts{"UI/Name", "UI/HP", "UI/Power", "UI/TypeIcon", "UI/CpuLabel"};
    const auto [ordinary, bosses] = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterTheFormation());
    const Rect commands = WorldRectOf(*Find("CommandArea"));
    // kScreenSide counts in 640ths of the screen's width, and 0.01 is taken off before it is
    // scaled to world units. On a screen 320 wide, a side of 10 would give 320 * 9.99 / 640 =
    // 4.995.
    const Rect screen = WorldRectOf(*Find("UICanvas"));
    // Within what rounding leaves of it.
    const double side = screen.width * (kScreenSide - 0.01) / 640;
    const Rect combo = WorldRectOf(FindOfType<MainUI>()->combo->GetObject());
    // What every balloon must avoid is collected once, before anyone speaks. The parts that depend
    // on the speaker are added to a copy for each balloon.
    std::vector<std::pair<std::string, Rect>> enemyParts{{"the combo row", combo}};
    for (const Ref<EnemyFigure>& enemy : FindAllOfType<EnemyFigure>()) {
        const std::string name = enemy->GetObject().Name();
        enemyParts.emplace_back(name + "'s body", DrawnRectOf(*enemy->body));
        enemyParts.emplace_back(name + "'s name", TextRectOf(*enemy->name));
        enemyParts.emplace_back(name + "'s bar", WorldRectOf(*enemy->information->FindChild("HP")));
        enemyParts.emplace_back(name + "'s attribute",
                                WorldRectOf(enemy->attributeIcon->GetObject()));
    }
    // Words of two lines, one line, a few letters and a single one, whose frame is narrower than
    // its tail's root, and a stamp.
    for (const std::string message : {"力が湧いてくる！", "いくぞ皆の者かかれ続けて攻めよ今だ行け",
                                      "腕が鳴るわい", "w", "nice"}) {
        for (int id = 1; id <= 5; ++id) {
            Say(id, message);
        }
        // Until they have sprung up.
        RunFor(0.4s);
        for (int id = 1; id <= 5; ++id) {
            const Ref<Object> balloon =
                Find(Uuid(id))->FindChild(ChatViewManager::kBalloonContainer)->ChildAt(0);
            const bool isStamp = !balloon->FindChild("MessageCanvas")->IsActive();
            const Object& frame =
                *balloon->FindChild(isStamp ? "StampCanvas/Frame" : "MessageCanvas/Frame");
            // The frame with its margin is used against the things to leave clear, and the bare
            // frame against the edges of the area, which it may touch.
            const Rect said = SaidRectOf(frame);
            const Rect drawn = WorldRectOf(frame);
            const std::string who = fmt::format("{}: member {} in a wave of {} and {} bosses",
                                                message, id, ordinary, bosses);
            std::vector<std::pair<std::string, Rect>> parts = enemyParts;
            const Vec2 tip = Middle(WorldRectOf(*frame.FindChild("Tail")));
            for (int other = 1; other <= 5; ++other) {
                if (other == id) {
                    continue;
                }
                // Of the other soldiers only the faces have to stay clear here.
                // AShortMessageCoversNoSoldierAndPointsAtItsSender asks for the whole bodies, but
                // only for a short message.
                parts.emplace_back(fmt::format("the face of {}", other), HeadOf(other));
                for (const char* part : kParts) {
                    parts.emplace_back(fmt::format("{} of {}", part, other),
                                       WorldRectOf(*Find(Uuid(other))->FindChild(part)));
                }
                EXPECT_LT((Middle(HeadOf(id)) - tip).Length(),
                          (Middle(HeadOf(other)) - tip).Length())
                    << who << " points at " << other;
            }
            for (const auto& [what, rect] : parts) {
                EXPECT_TRUE(said.Intersection(rect).Empty()) << who << " over " << what;
            }
            // Heights grow upwards, so the balloon's lower edge has to be above the command area
            // and its upper edge below the combo row. At the left it keeps the side distance,
            // while at the right it only has to stay on the screen.
            EXPECT_GE(drawn.y, commands.y + commands.height) << who << " on the commands";
            EXPECT_LE(drawn.y + drawn.height, combo.y) << who << " beside the combo row";
            EXPECT_GE(drawn.x, screen.x + side) << who << " at the left side";
            EXPECT_LE(drawn.x + drawn.width, screen.x + screen.width) << who << " off the right";
        }
    }
}

TEST_P(ChatInEveryFormationTest, TheLatestBalloonDrawsOverTheOthersThatItCovers)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheFormation());
    // From the bottom soldier up to the middle one, whose balloon comes first in the tree.
    constexpr std::array kInTurn{5, 4, 3, 2, 1};
    for (const std::string message :
         {"力が湧いてくる！", "いくぞ皆の者かかれ続けて攻めよ今だ行け", "腕が鳴るわい", "nice"}) {
        // Member 1 speaks last although his balloon comes first in the tree, so drawing in tree
        // order alone would put the latest balloon under the earlier ones.
        for (const int id : kInTurn) {
            Say(id, message);
        }
        RunFor(0.4s);
        const auto drawn = Renderer::Collect();
        // Both loops run over positions in kInTurn and not over ids, so each speaker is compared
        // with all who spoke before him. For member 3, at position 2, those are members 5 and 4.
        for (std::size_t later = 1; later < kInTurn.size(); ++later) {
            const Ref<Object> said = ShownFrameOf(kInTurn.at(later));
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const Ref<Object> under = ShownFrameOf(kInTurn.at(earlier));
                // Balloons that do not overlap may be drawn in either order.
                if (!WorldRectOf(*said).Intersection(WorldRectOf(*under)).Empty()) {
                    EXPECT_GT(DrawnPlaceOf(drawn, *said), DrawnPlaceOf(drawn, *under))
                        << message << ": member " << kInTurn.at(later) << " under member "
                        << kInTurn.at(earlier) << ", who spoke before him";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, ChatInEveryFormationTest, testing::ValuesIn(Formations()),
                         FormationName);

TEST_F(ChatTest, BalloonsLeaveABosssNameClear)
{
    // Starts from an ordinary enemy and overwrites the fields that make it a boss, with a picture
    // and a name to match.
    JsonObject boss = Enemy(1);
    boss.Set("is_boss", true);
    boss.Set("img", "200101002");
    boss.Set("name", "大江の鬼王");
    enemies = {boss};
    Enter();
    ExpectBalloonsLeaveTheNamesClear(1);
}

TEST_F(ChatTest, StandingBalloonsMakeWayOnceForTheNextWavesEnemies)
{
    // Member 2 is made the master, and the test itself broadcasts the end of the wave and the
    // start of the next.
    master = Uuid(2);
    enemies = {Enemy(1)};
    Enter();
    const JsonObject actor{{"uuid", Uuid(3)}, {"usolo_battle_user_data_id", 3}};
    // The blow brings the only enemy to 0 and is marked as finishing the wave, which leads to the
    // animation waited for below.
    const JsonObject blow{{"id", 1},
                          {"wave", Wave()},
                          {"use_skill", actor},
                          {"enemies", JsonArray{Enemy(1, 0)}},
                          {"is_finish_wave", true}};
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    ASSERT_TRUE(RunUntil([] { return Find("WaveClearAnim(Clone)") != nullptr; }));
    // The greetings of a cleared wave, still standing when the next wave's enemies are in place.
    for (int id = 1; id <= 5; ++id) {
        Say(id, id == 1 ? "nice" : "力が湧いてくる！");
    }
    Broadcast("finalize_wave", JsonObject{{"members", members}});
    Broadcast("initialize_wave_fact",
              JsonObject{{"battle", battle},
                         {"wave", Wave(kWaveId + 1)},
                         {"members", members},
                         {"enemies", JsonArray{Enemy(3), Enemy(4), Enemy(5), Enemy(6)}}});
    // The four new enemies have to be there as soon as the broadcast returns, with no frame in
    // between, so the loop below watches the balloons from the first moment they share the screen.
    ASSERT_EQ(FindAllOfType<EnemyFigure>().size(), 4U);

    // Until they are hidden, 3 seconds after they were said.
    const auto balloonOf = [](int id) {
        return Find(Uuid(id))->FindChild(ChatViewManager::kBalloonContainer)->ChildAt(0);
    };
    // Indexed by member id, so there are six sets and the one at 0 stays empty. Each set holds the
    // distinct positions of one balloon, however many frames it spends at each.
    std::array<std::set<std::pair<float, float>>, 6> places;
    // A set, so an overlap that lasts for many frames is reported once.
    std::set<std::string> covered;
    int frame = 0;
    // Member 1's balloon decides when to stop. All five spoke in the same moment, so theirs run
    // out together.
    for (; balloonOf(1)->IsShown(); ++frame) {
        for (int id = 1; id <= 5; ++id) {
            const Ref<Object> balloon = balloonOf(id);
            const Vec2 at = balloon->WorldPosition();
            places.at(id).emplace(at.x, at.y);
            const Rect said = WorldRectOf(*ShownFrameOf(id));
            for (const Ref<EnemyFigure>& enemy : FindAllOfType<EnemyFigure>()) {
                const std::string name = enemy->GetObject().Name();
                for (const auto& [what, rect] :
                     {std::pair{"body", DrawnRectOf(*enemy->body)},
                      {"name", TextRectOf(*enemy->name)},
                      {"bar", WorldRectOf(*enemy->information->FindChild("HP"))}}) {
                    if (!said.Intersection(rect).Empty()) {
                        covered.insert(fmt::format("member {} over {}'s {}", id, name, what));
                    }
                }
            }
        }
        Step();
    }
    // Without this the checks could pass because the balloon was hidden at once and the loop never
    // ran.
    EXPECT_GT(frame, 60);
    EXPECT_THAT(covered, testing::IsEmpty());
    for (int id = 1; id <= 5; ++id) {
        // Two places allow for one jump, from where the balloon stood to where it makes way. A
        // balloon that slid over several frames would leave more.
        EXPECT_LE(places.at(id).size(), 2U) << "member " << id << "'s balloon moves about";
    }
}

TEST_F(ChatTest, TheLogKeepsTheNewestTwenty)
{
    Enter();
    // Odd numbers are said by member 2 and even ones by member 1. Of the 21 messages the first is
    // dropped, and the newest stands on top, so the list runs from 21 down to 2. The 2 is even, so
    // the last entry is the player's own.
    for (int number = 1; number <= 21; ++number) {
        Say(1 + number % 2, std::to_string(number));
    }
    Tap("ChatLogBtn");

    const auto entries = Find("LogsWrapper/View/Content")->Children();
    ASSERT_EQ(entries.size(), 20U);
    EXPECT_EQ(Ui::TextOf(*entries.front()->FindChild("Fukidashi/Text")), "21");
    EXPECT_EQ(Ui::TextOf(*entries.back()->FindChild("Fukidashi/Text")), "2");
    EXPECT_EQ(entries.back()->Name(), "ChatMine");
}

TEST_F(ChatTest, TheLogShowsNamesAsTheyAreWrittenAndOnlyTheOwnInYellow)
{
    // The names contain markup that a label would act on, by colouring or resizing the letters, if
    // they were put into the heading unescaped.
    JsonObject own = Member(1);
    own.Set("name", "<color=red>x</color>");
    JsonObject other = Member(2);
    other.Set("name", "<size=40>y</size>");
    members = {own, other, Member(3), Member(4), Member(5)};
    Enter();
    Say(1, "a");
    Say(2, "b");
    Tap("ChatLogBtn");

    const auto entries = Find("LogsWrapper/View/Content")->Children();
    ASSERT_EQ(entries.size(), 2U);
    // The newest entry comes first, so member 2's name belongs to entries[0] although he spoke
    // second.
    for (const auto& [entry, name] :
         {std::pair{entries[0], "<size=40>y</size>"}, {entries[1], "<color=red>x</color>"}}) {
        Label& heading = *entry->FindChild("NameAndTime")->Get<Label>();
        std::u16string shown;
        // The laid-out letters are read instead of the label's text, because a tag that took
        // effect would be missing from them while still standing in the text.
        for (const Letter& letter : heading.Layout().letters) {
            shown += static_cast<char16_t>(letter.character);
        }
        // The heading goes on after the name, so only its beginning is compared.
        EXPECT_EQ(ToUtf8(shown).substr(0, std::string_view(name).size()), name);
        const bool isMine = entry->Name() == "ChatMine";
        // A letter without a colour of its own holds nullopt. The player's name has to begin in
        // yellow, not in the red that its tag asks for, and the other's without any colour.
        EXPECT_EQ(heading.Layout().letters.front().color,
                  isMine ? std::optional(Color(1, 1, 0)) : std::nullopt)
            << name;
    }
}

TEST_F(ChatTest, AnOpenLogTakesNewMessagesAndClosesFromItsCorner)
{
    Enter();
    Tap("ChatLogBtn");
    // The log is already open when the message arrives, so the entry shows that an open window is
    // kept up to date.
    Say(2, "おう");
    const auto entries = Find("LogsWrapper/View/Content")->Children();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(Ui::TextOf(*entries.front()->FindChild("Fukidashi/Text")), "おう");

    Tap("LogsClose");
    EXPECT_FALSE(Find("LogsWrapper"));
}

TEST_F(ChatTest, TheMessageWindowsGiveWayToAJointAttackAndTheChatRowRestsAfterTheEnd)
{
    constexpr std::array<std::pair<const char*, const char*>, 3> kWindows{
        {{"StampBtn", "StampWrapper"},
         {"PresetBtn", "PresetWrapper"},
         {"ChatLogBtn", "LogsWrapper"}}};
    Enter();
    VarothAttackManager& attack = *Find<VarothAttackManager>("GameManager");
    for (const auto& [opener, window] : kWindows) {
        Tap(opener);
        ASSERT_TRUE(Find(window));
        JsonObject ally = Member(3, 100);
        ally.Set("attack_card", "30");
        // The deadline lies 10 seconds ahead of the server's clock, so the joint attack is still
        // open to join when the window is checked.
        Broadcast("varoth_attack_join", JsonObject{{"id", 1},
                                                   {"members", JsonArray{ally}},
                                                   {"deadline", ServerSeconds() + 10}});
        EXPECT_FALSE(Find(window)) << "it hid the join button and the cards";
        // Each round ends its attack and lets a second pass, so that the next opener can be tapped
        // again.
        attack.Abort();
        RunFor(1s);
    }
    // So does the question whether to send a message.
    Write("いざ");
    ASSERT_TRUE(Find("InputHolder"));
    JsonObject ally = Member(3, 100);
    ally.Set("attack_card", "30");
    Broadcast(
        "varoth_attack_join",
        JsonObject{{"id", 2}, {"members", JsonArray{ally}}, {"deadline", ServerSeconds() + 10}});
    EXPECT_FALSE(Find("InputHolder"));
    EXPECT_FALSE(Ui::IsTappable("ChatInput")) << "it would ask again over the cards";
    attack.Abort();
    RunFor(1s);
    EXPECT_TRUE(Ui::IsTappable("ChatInput"));

    // A window and the question about a typed message are both opened, so the end of the stage has
    // to close the two.
    Tap("StampBtn");
    Write("いざ");
    // The end is set directly in the data store, and one step lets the screen take notice of it.
    UsoloDataStore::GetModel<Structure::CurrentBattleInfo>()->UpdateIsFinishStage(true);
    Step();
    EXPECT_FALSE(Find("StampWrapper"));
    EXPECT_FALSE(Find("InputHolder")) << "its message is not to be sent";
    for (const auto& [opener, window] : kWindows) {
        EXPECT_FALSE(Find<Button>(opener)->IsInteractable()) << opener;
    }
    EXPECT_FALSE(Find<TextInput>("ChatInput")->IsInteractable());
}

TEST_F(ChatTest, ThePresetsCloseFromTheirCornerAndAnEmptyLogSaysSo)
{
    Enter();
    Tap("PresetBtn");
    Tap("PresetClose");
    EXPECT_FALSE(Find("PresetWrapper"));

    Tap("ChatLogBtn");
    EXPECT_EQ(Ui::TextOf("LogsWrapper/EmptyNote"), "まだ記録はありません。");
    // The first message to arrive takes the note away while the window stays open.
    Say(2, "おう");
    EXPECT_FALSE(Find("LogsWrapper/EmptyNote"));
}

TEST_F(ChatTest, AStampIsPostedRememberedAndShownAsAPicture)
{
    auto& settings = Service<StoredSettings>();
    // The history has to be stored before the stamp window is opened, which shows it as the recent
    // row.
    settings.SetString("STAMP_HISTORY", R"(["a","gomen","c","d"])");
    Enter();
    Tap("StampBtn");
    // Second in the stored list of four, gomen takes the third place, 24 + 2 * 154 = 332 across,
    // as it does when the list is laid out from its end.
    EXPECT_EQ(Find("RecentlyUsing/Stamps/gomen")->AnchoredPosition().x, 24 + 2 * 154);

    Tap("LineUp/nice");
    EXPECT_EQ(LastPosted(), "nice");
    // With four stamps stored, a new one takes the place of the last, d. One that is already
    // there, as gomen below, moves to the end, so no stamp is listed twice.
    EXPECT_EQ(settings.GetString("STAMP_HISTORY"), R"(["a","gomen","c","nice"])");
    Tap("LineUp/gomen");
    EXPECT_EQ(settings.GetString("STAMP_HISTORY"), R"(["a","c","nice","gomen"])");

    // Tapping a stamp leaves the window open, which is why a second could be tapped above. It has
    // to be gone once the player's own stamp arrives as a message.
    Say(1, "nice");
    EXPECT_FALSE(Find("StampWrapper"));
    EXPECT_TRUE(Find("StampImage"));
    EXPECT_FALSE(Find("MessageLabel"));
}

TEST_F(ChatTest, TheStampWindowIsLowerByTheRecentRowUntilThereIsOne)
{
    Enter();
    // Canvas heights of the window's lower and upper edges and of the list's top.
    const auto edges = [] {
        const Object& window = *Find("StampWrapper");
        const Object& list = *Find("LineUp");
        const Rect frame = window.LocalRect();
        return std::array{(window.LocalToWorld() * frame.Min()).y,
                          (window.LocalToWorld() * frame.Max()).y,
                          (list.LocalToWorld() * list.LocalRect().Max()).y};
    };
    Tap("StampBtn");
    Step();
    // Measured while the history is still empty. The tap that follows stores the first stamp, and
    // the window is closed and opened again so that it is built with the recent row.
    const auto bare = edges();
    Tap("LineUp/nice");
    Tap("StampClose");
    Tap("StampBtn");
    Step();
    const auto withRecent = edges();

    // The edges are world heights, and dividing by the window's scale gives its own units. The
    // recent row adds 180 at the top, so the list, which starts 24 below the upper edge without
    // it, starts 24 + 180 = 204 below with it.
    const float unit = Find("StampWrapper")->WorldScale().y;
    EXPECT_NEAR(withRecent[0], bare[0], 0.01) << "it rises from the chat row in both";
    EXPECT_NEAR((withRecent[1] - bare[1]) / unit, 180, 0.01);
    EXPECT_NEAR((bare[1] - bare[2]) / unit, 24, 0.01) << "the list starts under the title";
    EXPECT_NEAR((withRecent[1] - withRecent[2]) / unit, 24 + 180, 0.01);
}

TEST_F(ChatTest, AQuietStampLeavesTheHistoryAlone)
{
    SoundLog sounds;
    Enter();
    // Posts without going through the stamp window, so neither the history nor the tap sound may
    // follow.
    StampManager::Instance()->postStamp("nice");
    EXPECT_EQ(LastPosted(), "nice");
    EXPECT_FALSE(Service<StoredSettings>().Has("STAMP_HISTORY"));
    EXPECT_FALSE(sounds.Played("SE_CS_tap_001"));
}

TEST_F(ChatTest, AStampsNameCannotLeaveTheStampFolder)
{
    const std::string outside = "../../../client_files/job/job001";
    // The name that leads out of the folder comes first in the list, so finding nice afterwards
    // shows that one refused name does not stop the rest from loading.
    http.On("stamp_api/stamp_list").Reply(JsonArray{outside, "nice"});
    Enter();

    EXPECT_TRUE(TakeError("のtexture生成に失敗しています"));
    EXPECT_FALSE(StampManager::Instance()->FindStampByName(outside));
    EXPECT_TRUE(StampManager::Instance()->FindStampByName("nice"));
}

TEST_F(ChatTest, ATornStampOrBackgroundIsFetchedAgainAndThenShown)
{
    using Orvell::FileManager::FileManager;
    // The whole files have to be in place first, since they are read below both to be cut short
    // and to be served again.
    InstallServedFiles();
    const std::vector<std::string> files{"img/usolo/stamp/gomen.png", "img/usolo/bg/plain_day.png"};
    std::vector<std::string> wholes;
    for (const std::string& file : files) {
        const std::string path = FileManager::GetPersistentDataPath(file);
        wholes.push_back(*FileManager::ReadBinary(path));
        // Only the first 120 bytes stay on disk. The reply is held back, so the sprite shown
        // before the new picture arrives can be noted after Enter.
        ASSERT_TRUE(FileManager::WriteBinary(path, wholes.back().substr(0, 120)));
        http.On(file).Reply(wholes.back());
        http.Hold(file);
    }
    Enter();
    const Ref<Image> background = Find<Image>("Backgrounds/Image1");
    const SpritePtr unset = background->GetSprite();
    for (const std::string& file : files) {
        http.Release(file);
    }
    ASSERT_TRUE(RunUntil([&] {
        return StampManager::Instance()->FindStampByName("gomen") &&
               background->GetSprite() != unset;
    }));
    // Compares the size with that of the picture decoded from the whole file; wholes[1] is the
    // background, second in files.
    EXPECT_EQ(background->GetSprite()->texture->Size(), (*Texture::Decode(wholes[1]))->Size());
    for (const std::string& file : files) {
        // One request for each file: the damage leads to a new fetch, and the whole file that
        // arrives is not asked for again.
        EXPECT_EQ(http.Count(file), 1) << file;
        EXPECT_TRUE(TakeError(file.substr(file.rfind('/') + 1) + " is damaged"));
    }
    // The stamp also reports that its texture could not be made from the torn file, although it is
    // found once the whole one has come.
    EXPECT_TRUE(TakeError("gomenのtexture生成に失敗しています"));
}

TEST_F(ChatTest, AStampsNameIsAFileNameAlone)
{
    using Orvell::FileManager::FileManager;
    InstallServedFiles();
    const std::string folder = FileManager::GetPersistentDataPath("img/usolo/stamp");
    // Files are put where these two names lead, so that a missing stamp comes from its name and
    // not from a missing file. For ./nice the existing nice.png does the same.
    for (const char* copy : {"a\\b.png", "..b.png"}) {
        std::filesystem::copy_file(folder + "/nice.png", fmt::format("{}/{}", folder, copy));
    }
    const std::vector<std::string> unreadable{"./nice", "x/../nice", "a\\b", "..b"};
    http.On("stamp_api/stamp_list")
        .Reply(JsonArray(std::vector<JsonValue>(unreadable.begin(), unreadable.end())));
    Enter();

    for (const std::string& name : unreadable) {
        EXPECT_FALSE(StampManager::Instance()->FindStampByName(name)) << name;
    }
    EXPECT_TRUE(TakeError("のtexture生成に失敗しています"));
}

} // namespace
} // namespace SingleCampaign
