/*
 * Plays tweens on a box frame by frame and compares the box and the recorded callbacks with values
 * worked out by hand. The fixture fixes a frame at 0.1 s, so Step(n) moves the clock by n tenths
 * of a second. Callbacks append a letter to a shared trace, whose spelling shows which of them ran
 * and in what order. Linear slides let a position tell the elapsed time directly.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/render/Groups.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace {

class TweenTest : public WorldTest {
protected:
    TweenTest() { Time::SetTargetFrameRate(10); }

    Tween Slide(double x, Seconds duration)
    {
        return Tween::MoveTo(box, {x, 0}, duration).With(Ease::Linear);
    }
    auto Note(char mark)
    {
        return [this, mark] { trace += mark; };
    }

    Ref<Object> box = Instantiate("Box");
    std::string trace;
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTime)
{
    const Tween tween = Tween::MoveTo(box, {100, 0}, 1s).OnComplete(box, Note('c'));
    Step(5);
    // Half way, the default curve leaves 0.5^5 = 0.03125 of the distance, hence 96.875.
    EXPECT_NEAR(box->Position().x, 96.875, 1e-3);
    Step(4);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(box->Position().x, 100);
    EXPECT_TRUE(tween.IsComplete());
    Step();
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, ChangesEachProperty)
{
    Object& child = box->AddChild("Child");
    auto& sprite = child.Add<SpriteRenderer>();
    box->SetPosition({10, 0});
    box->SetScale(2);
    // The target is in world units: under a parent at x = 10 with scale 2 it becomes ((20 - 10) /
    // 2, 4 / 2) = (5, 2) locally.
    Tween::MoveToWorld(child, {20, 4}, 0.2s);
    Tween::ScaleTo(child, {3, 4}, 0.2s);
    Tween::RotateBy(child, 720, 0.4s).With(Ease::Linear);
    Tween::TintTo(child, Color::Black(), 0.1s);
    Tween::FadeTo(child, 0.25, 0.1s).After(0.1s);
    Tween::FadeTo(box, 0.5, 0.2s);
    Step(3);
    EXPECT_EQ(child.Position(), Vec2(5, 2));
    EXPECT_EQ(child.Scale(), Vec2(3, 4));
    EXPECT_NEAR(child.Rotation(), 540, 1e-2);
    EXPECT_EQ(sprite.color, Color(0, 0, 0, 0.25));
    // The box has no sprite, so its fade is found in an AlphaGroup that the test never added.
    EXPECT_EQ(box->Get<AlphaGroup>()->alpha, 0.5);
}

TEST_F(TweenTest, PunchSwingsOutAndReturnsToTheOldScale)
{
    box->SetScale(2);
    Tween::Punch(box, {1, 1}, 1s, 5, 0);
    Step();
    EXPECT_NEAR(box->Scale().x, 3, 1e-3);
    Step(2);
    EXPECT_EQ(box->Scale().x, 2);
    Step(7);
    EXPECT_EQ(box->Scale(), Vec2(2, 2));
}

TEST_F(TweenTest, ReplacesTheSamePropertyOnlyWhenItsDelayHasPassed)
{
    Slide(100, 1s).OnComplete(box, Note('x'));
    const Tween growth = Tween::ScaleTo(box, {2, 2}, 1s);
    // Until the delay is over the slide goes on, reaching x = 30 at 0.3 s. Then it is dropped
    // without its completion callback, while the scaling, another property, runs to its end.
    Tween::MoveBy(box, {0, 10}, 0.5s).After(0.3s);
    Step(10);
    EXPECT_NEAR(box->Position().x, 30, 1e-3);
    EXPECT_EQ(box->Position().y, 10);
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(growth.IsComplete());
}

TEST_F(TweenTest, ATweenBySpeedIsListedAndCanBeCutShort)
{
    float count = 0;
    Tween::Value(box->Add<Component>(), 0, 5000, PerSecond{50}, [&](float now) { count = now; });
    Step();
    const auto running = Tween::Of(box);
    ASSERT_EQ(running.size(), 1U);
    EXPECT_EQ(running[0].Duration(), 100s);
    // One frame has already counted, so the new 3 s end on frame 30: 1 + 28 frames are still short
    // of it, one more is not.
    running[0].SetDuration(3s);
    Step(28);
    EXPECT_LT(count, 5000);
    Step();
    EXPECT_EQ(count, 5000);
    EXPECT_TRUE(Tween::Of(box).empty());
}

TEST_F(TweenTest, LoopsForthAndBackOrForever)
{
    const Tween once = Slide(10, 0.25s).PingPong();
    Step(3);
    // 0.3 s is 0.05 s into the way back: 10 * (1 - 0.05 / 0.25) = 8. Time left over at the turn
    // has to be carried on.
    EXPECT_NEAR(box->Position().x, 8, 1e-3);
    Step(2);
    EXPECT_EQ(box->Position().x, 0);
    EXPECT_TRUE(once.IsComplete());

    Slide(10, 0.25s).Repeat();
    // An endless loop of no length must not trap the frame that runs it.
    Tween::Timer(box, 0s).Repeat();
    Step(101);
    // 10.1 s / 0.25 s = 40.4 rounds, so the slide stands at 0.4 of its way.
    EXPECT_NEAR(box->Position().x, 4, 1e-3);
}

TEST_F(TweenTest, SequenceStartsEachStepWhenAllBeforeItHaveEnded)
{
    const Tween sequence = Tween::Sequence(box)
                               .Append(Slide(10, 0.1s).OnStart(box, Note('a')))
                               .Join(Tween::Timer(box, 0.25s).OnStart(box, Note('b')))
                               .Append(Slide(20, 0.1s).OnStart(box, Note('c')))
                               .After(0.1s)
                               .OnComplete(box, Note('.'))
                               .Pause();
    Step(5);
    EXPECT_EQ(trace, "");
    sequence.Resume();
    Step(3);
    EXPECT_EQ(trace, "ab");
    Step();
    // The longer of the joined steps decides: both have ended at 0.1 + 0.25 = 0.35 s, so at 0.4 s
    // the last slide is 0.05 s old and half way from 10 to 20.
    EXPECT_NEAR(box->Position().x, 15, 1e-3);
    Step();
    EXPECT_EQ(trace, "abc.");
}

TEST_F(TweenTest, NestedStepsStartOutsideInAndEachOnlyOnce)
{
    const Tween inner = Tween::Sequence(box)
                            .OnStart(box, Note('n'))
                            .Append(Slide(10, 0.1s).OnStart(box, Note('a')))
                            .Append(Tween::Timer(box, 0.1s).OnStart(box, Note('t')));
    Tween::Sequence(box)
        .OnStart(box, Note('S'))
        .Append(inner)
        .Append(Slide(20, 0.1s).OnStart(box, Note('b')).OnComplete(box, Note('.')))
        .After(0.1s);
    Step();
    // The outer delay holds back the inner sequence and its first step too. Once it is over, all
    // three start in the same frame, outermost first.
    EXPECT_EQ(trace, "Sna");
    Step();
    EXPECT_EQ(trace, "Snat");
    Step();
    EXPECT_EQ(trace, "Snatb");
    Step();
    EXPECT_EQ(trace, "Snatb.");
    EXPECT_EQ(box->Position().x, 20);
}

TEST_F(TweenTest, SequenceRepeatsItsSteps)
{
    Tween::Sequence(box)
        .Append(Tween::Timer(box, 0.1s).OnComplete(box, Note('a')))
        .Append(Tween::Timer(box, 0.1s).OnComplete(box, Note('b')))
        .Repeat(2);
    Step(10);
    EXPECT_EQ(trace, "abab");
}

TEST_F(TweenTest, CompletingFromWithinFinishesEveryStepOnce)
{
    const Tween sequence = Tween::Sequence(box).OnComplete(box, Note('.'));
    sequence
        .Append(Slide(10, 1s)
                    .OnUpdate(box, [sequence] { sequence.Complete(); })
                    .OnComplete(box, Note('a')))
        .Append(Slide(20, 1s).OnStart(box, Note('b')));
    Step(2);
    // The second step had not begun when the sequence was completed, yet its start callback runs
    // and its end position is applied.
    EXPECT_EQ(trace, "ab.");
    EXPECT_EQ(box->Position().x, 20);
}

TEST_F(TweenTest, CanBeKilledAndReplacedFromItsOwnUpdate)
{
    const Tween first = Slide(100, 1s).OnComplete(box, Note('x'));
    first.OnUpdate(box, [this, first] {
        // At 0.4 s the slide stands at 40, its first value above 35. The replacement gets the
        // remaining 0.6 s and so ends on frame 10, where the first would have ended.
        if (box->Position().x > 35) {
            first.Kill();
            Slide(0, 1s - first.Elapsed()).OnComplete(box, Note('c'));
        }
    });
    Step(9);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, RunsOnWhileHiddenButEndsWithItsTargetOrAFailure)
{
    Slide(10, 0.2s).OnStart(box, [this] { box->SetActive(false); });
    Step(2);
    EXPECT_EQ(box->Position().x, 10);

    const Tween failing =
        Tween::Value(box, 0, 1, 1s, [](float) { throw std::runtime_error("no"); });
    Step(2);
    // Two frames but one error: a tween whose callback throws is ended, not tried again.
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_TRUE(TakeError("no"));
    EXPECT_FALSE(failing.IsActive());

    Object& other = Instantiate("Other");
    Tween::Sequence(other)
        .Append(Slide(0, 1s).OnUpdate(box, [this] { box->DestroyNow(); }))
        .Join(Tween::ScaleTo(box, {2, 2}, 1s).OnComplete(other, Note('x')))
        .OnComplete(other, Note('.'));
    Step(20);
    EXPECT_EQ(trace, ".");
}

// The tween is passed by value, so the coroutine frame keeps its own copy while suspended. The
// string is only pointed to and must outlive the routine.
Routine NoteWhenEnded(Tween tween, std::string* trace)
{
    co_await tween.Finished();
    *trace += "e";
}

TEST_F(TweenTest, ARoutineCanWaitForItsEnd)
{
    auto& waiter = box->Add<Component>();
    waiter.Start(NoteWhenEnded(Slide(10, 0.2s), &trace));
    waiter.Start(NoteWhenEnded(Tween::Timer(box, 9s), &trace));
    Step(3);
    EXPECT_EQ(trace, "e");
    // Killing a tween also releases the routine that waits for it.
    Tween::KillAll(box);
    Step();
    EXPECT_EQ(trace, "ee");
}

} // namespace
