/*
 * Tests the castle siege of the guild battle: what stands on the field, the castle's panel, the
 * cannon's rest between shots, and when the castle falls. The fixture enters with a siege already
 * running, and the tests then change the context and let polls or time carry it in. The end of a
 * siege depends on the mode the server gives and on a running animation, so several tests check
 * both that the castle still stands and that it goes later.
 */
#include "battle/guild/GuildTest.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/siege/CastleActionSpliter.h"

#include <algorithm>

namespace {

class SiegeTest : public GuildTest {
protected:
    void SetUp() override
    {
        // All of this must precede Enter so that the scene is built in the middle of a siege.
        // Started 30 seconds ago and ending in 30, it is half over, which ThePanelFollowsTheCastle
        // reads from the time bar as 0.5.
        Put("siege/siege_mode", 2);
        Put("siege/start_time", InSeconds(-30));
        Put("siege/limit_time", InSeconds(30));
        Enter();
    }

    void EndWithTheCastleDown()
    {
        // Only the served context changes here. The scene learns of it with its next refresh,
        // which the test has to wait for.
        Put("siege/siege_mode", 1);
        Put("siege/hp", 0);
    }
};

TEST_F(SiegeTest, TheCastleTakesThePlaceOfTheBeatenVanguardUntilTheSiegeEnds)
{
    const auto enemiesShown = [&] {
        // Slots are counted by being active, as those of the beaten side are still listed while
        // the castle stands in their place.
        return std::ranges::count_if(main->rhsList,
                                     [](const Ref<Object>& slot) { return slot->IsActive(); });
    };
    ASSERT_TRUE(Find("castle_pac"));
    EXPECT_EQ(enemiesShown(), 0);
    EXPECT_TRUE(Find("lhs_1"));

    Put("siege/siege_mode", 1);
    EXPECT_TRUE(RunUntil([&] { return main->IsNormalMode; }, 10s));
    EXPECT_FALSE(Find("castle_pac"));
    EXPECT_EQ(enemiesShown(), Main::kSlotsPerSide);
}

TEST_F(SiegeTest, ThePanelFollowsTheCastle)
{
    EXPECT_FALSE(Ui::IsTappable("CannonBtn"));
    Put("siege/hp", 125);
    Put("siege/can_cannon", true);
    Poll();
    // 125 hit points fill a quarter of the bar, so the castle's full strength is 500.
    EXPECT_FLOAT_EQ(Find<Image>("CastleHpBar")->FillAmount(), 0.25);
    EXPECT_FLOAT_EQ(Find<Image>("CastleTimeBar")->FillAmount(), 0.5);
    Tap("CannonBtn");
    Step(2);
    EXPECT_EQ(http.Count("gvg/cannon_fact"), 1);
}

TEST_F(SiegeTest, TheCannonWaitsForItsAnswerAndThenOnlyASecondShotOnTheSameRevisionWaitsLonger)
{
    constexpr char kCannon[] = "gvg/cannon_fact";
    Put("siege/can_cannon", true);
    Poll();
    http.Hold(kCannon);
    Tap("CannonBtn");
    Step(2);
    EXPECT_FALSE(Ui::IsTappable("CannonBtn")) << "unanswered";
    // Calls the link directly, past the resting button, to show that the link itself lets no
    // second shot out while the first is unanswered.
    link->CannonReceiver();
    EXPECT_EQ(http.Count(kCannon), 1);

    // The answer brings a new revision, and so a new address, which goes at once.
    Put("general/revision", 2);
    http.Release(kCannon);
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("CannonBtn"); }, 0.5s)) << "answered";
    Tap("CannonBtn");
    Step(2);
    EXPECT_EQ(http.Count(kCannon), 2) << "on the answer's revision";

    // The same address again within its wait after the answer is dropped, and the button, whose
    // tap would do nothing, rests until then.
    RunFor(0.5s);
    // Here too the link is called without the button: revision and address are those of the second
    // shot, so the count must stay at 2. The button wakes within the next 1.2 seconds, and then
    // the same address goes out again.
    link->CannonReceiver();
    Step(2);
    EXPECT_EQ(http.Count(kCannon), 2) << "the same address within its wait";
    EXPECT_FALSE(Ui::IsTappable("CannonBtn")) << "the same address within its wait";
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("CannonBtn"); }, 1.2s));
    Tap("CannonBtn");
    Step(2);
    EXPECT_EQ(http.Count(kCannon), 3) << "the same address after its wait";
}

TEST_F(SiegeTest, TheCannonHoldsTheSceneUntilTheCastleHasFallen)
{
    EndWithTheCastleDown();
    // The shot arrives in the same refresh that reports the castle beaten and the siege over, so
    // the change of mode has to wait for the animation.
    Poll({{"action_type", "15"}, {"uid", "1"}});
    EXPECT_TRUE(Find("Cannon"));
    // The scene is still held after 5.4 seconds and back to normal half a second later, so the
    // cannon ends between 5.4 and 5.9 seconds.
    RunFor(5.4s);
    EXPECT_TRUE(main->IsAnimation);
    EXPECT_TRUE(Find("castle_pac"));
    RunFor(0.5s);
    EXPECT_TRUE(main->IsNormalMode);
    EXPECT_FALSE(Find("CastleHealthWrapper"));
}

TEST_F(SiegeTest, ACastleWithoutHitPointsFallsOnceTheServerEndsTheSiege)
{
    Put("siege/hp", 0);
    Poll();
    // The damage is played with no hit points left while the served mode is still 2. Even after 6
    // seconds the siege must go on, because only the server's change of mode ends it.
    main->CsSpliter->CastleDamage();
    RunFor(6s);
    EXPECT_TRUE(main->IsSiegeMode);
    EndWithTheCastleDown();
    EXPECT_TRUE(RunUntil([&] { return main->IsNormalMode; }, 10s));
}

} // namespace
