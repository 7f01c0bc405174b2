/*
 * Plays effects from a JSON description and a texture fetched over HTTP, and checks where they
 * appear, what they show and when they remove themselves. A helper component runs the loading
 * routine, so the tests can see both the effect and whether its caller is still waiting. Replies
 * set on the fake server stand in for the description where a test needs exact numbers or a
 * failure; otherwise files from the served folder are used.
 */
#include "foundation/presentation/EffectAnimationController.h"

#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "support/SceneTest.h"

namespace {

using Effect = EffectAnimationController;

constexpr char kFile[] = "client_files/effect/special_chara_effect_7.json";
constexpr char kTexture[] = "client_files/effect/job_mst_id_1.png";

class EffectAnimationControllerTest : public SceneTest {
protected:
    EffectAnimationControllerTest()
    {
        http.Serve(Service<Folders>().builtin + "/../served");
        fighter.SetPosition({10, 0});
    }

    Ref<Effect> Play(std::string code = "7", std::string jobId = "1")
    {
        Effect& effect = Effect::Create();
        // The handle is kept in the fixture because a failed load must also let the caller's
        // routine finish.
        loading = caller.Start(effect.Initialize(fighter, jobId, code, "gvg"));
        return effect;
    }
    bool RunUntilShown(const Ref<Effect>& effect)
    {
        return RunUntil([&] { return effect->m_spriteRenderer->GetSprite() != nullptr; }, 1s);
    }

    // Played in "gvg" mode: the "pvp" action is skipped, the second runs for one second, and the
    // last, with an empty mode, also runs but points at sprite 8 of a table holding one.
    JsonObject file = JsonObject::Parse(R"({
        "position": {"gvg": {"x": 1, "y": 2}, "default": {"x": 9, "y": 9}},
        "sprite_data": [{"x": 1, "y": 2, "w": 3, "h": 4, "pivot_x": 0.5, "pivot_y": 0}],
        "action_data": [
            {"gamemode": "pvp", "index": 0, "time": 60},
            {"gamemode": "gvg", "index": 0, "time": 1,
             "position": {"default": {"x": 5, "y": 0}}, "scale": {"pvp": {"x": 2, "y": 2}}},
            {"gamemode": "", "index": 8, "time": 1}]})");
    Object& fighter = Instantiate("Fighter");
    Component& caller = Instantiate("Caller").Add<Component>();
    RoutineHandle loading;
};

TEST_F(EffectAnimationControllerTest, ACodeHasItsTypeInItsThousands)
{
    EXPECT_TRUE(Effect::IsEqualType(Effect::TYPE_BEAM, 1));
    EXPECT_TRUE(Effect::IsEqualType(Effect::TYPE_METEOR, 2500));
    // 1 and 150 both have zero thousands, yet only 1 counts as a beam; 150 belongs to TYPE_NONE.
    EXPECT_TRUE(Effect::IsEqualType(Effect::TYPE_NONE, 150));
    EXPECT_FALSE(Effect::IsEqualType(Effect::TYPE_BEAM, 150));
}

TEST_F(EffectAnimationControllerTest, PlaysTheStepsOfItsModeUnderTheFighterAndEnds)
{
    http.On(kFile).Reply(file);
    const auto effect = Play();
    ASSERT_TRUE(RunUntilShown(effect));
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_EQ(http.Last(kFile).Header("Cookie"), "");
    // The fighter stands at (10, 0) and the "gvg" offset is (1, 2), which gives (11, 2); the
    // "default" offset is not used.
    EXPECT_EQ(effect->GetObject().WorldPosition(), Vec2(11, 2));
    EXPECT_EQ(effect->GetObject().Scale(), Vec2(1, 1));
    const auto renderer = effect->m_spriteRenderer;
    EXPECT_EQ(renderer->GetSprite()->rect, Rect(1, 2, 3, 4));
    // This action has no "gvg" position, so its "default" applies. Its scale lists only "pvp", so
    // no entry fits and the default Vec2 is left instead of (1, 1).
    EXPECT_EQ(renderer->GetObject().Position(), Vec2(5, 0));
    EXPECT_EQ(renderer->GetObject().Scale(), Vec2());

    // At 1.5 seconds the action without a matching sprite is running, so the renderer is empty.
    // Both actions last two seconds together, so by 2.2 the effect is gone.
    RunFor(1.5s);
    EXPECT_FALSE(renderer->GetSprite());
    RunFor(0.7s);
    EXPECT_FALSE(effect);
}

TEST_F(EffectAnimationControllerTest, EndsWithAHiddenFighterUnlessItWasReleased)
{
    http.On(kFile).Reply(file);
    const auto attached = Play();
    ASSERT_TRUE(RunUntilShown(attached));

    file.Set("autorelease", true);
    // The changed description goes into the saved copy, which the second effect reads. The request
    // counts staying at 1 show that neither file is fetched again.
    ASSERT_TRUE(Files::Write(Service<Folders>().files + "/" + kFile, file.ToString()));
    const auto released = Play();
    ASSERT_TRUE(RunUntilShown(released));
    EXPECT_EQ(http.Count(kFile), 1);
    EXPECT_EQ(http.Count(kTexture), 1);

    // Hiding the fighter ends the attached effect, while the released one stays where it was.
    fighter.SetActive(false);
    Step();
    EXPECT_FALSE(attached);
    EXPECT_EQ(released->GetObject().WorldPosition(), Vec2(11, 2));
}

TEST_F(EffectAnimationControllerTest, WhatCannotBeLoadedEndsTheEffectAndItsCallersWait)
{
    // The body is valid but comes with status 500, and the texture for job 2 is a web page, so
    // neither may be accepted.
    http.On(kFile).Reply(file).Status(500, "Internal Server Error");
    http.On("client_files/effect/job_mst_id_2.png").Reply("<html>");
    for (const auto& [code, jobId] : {std::pair{"0", "1"}, {"7", "1"}, {"8", "1"}, {"1", "2"}}) {
        const auto effect = Play(code, jobId);
        Step(8);
        EXPECT_FALSE(effect) << code;
        EXPECT_FALSE(loading.IsRunning()) << code;
    }
    EXPECT_EQ(http.Count(), 4);
}

TEST_F(EffectAnimationControllerTest, TheServedEffectsPlay)
{
    for (const char* code : {"1", "2", "101", "1001", "2001"}) {
        const auto effect = Play(code);
        ASSERT_TRUE(RunUntilShown(effect)) << code;
        EXPECT_GT(effect->m_spriteRenderer->GetObject().WorldScale().y, 0) << code;
        EXPECT_TRUE(RunUntil([&] { return !effect; }, 5s)) << code;
    }
}

} // namespace
