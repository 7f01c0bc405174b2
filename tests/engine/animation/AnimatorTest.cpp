/*
 * Plays short clips written as JSON on a small object tree and checks the resulting pose, the
 * events fired and the current state. The frame rate is fixed at 10, so one Step is 0.1 seconds,
 * and the expected numbers follow from that. The root carries the Animator and an Actor, whose
 * trace records events in the order they fire; the child Body carries the sprite that tracks move
 * and colour. Use installs a clip set, after which tests play states and step.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/render/Groups.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace {

struct Actor : Component {
    // Lets the component go along when its object is copied, which the test of a live copy relies
    // on.
    static constexpr bool kCopyable = true;

    void Mark(std::string text) { trace += text; }
    void Count(int number) { trace += std::to_string(number); }
    void Entered() { trace += ">"; }
    // Writes only a frame after it was started, so the trace shows in which frame the coroutine
    // resumed.
    Routine Later()
    {
        co_await NextFrame();
        trace += "later";
    }

    std::string trace;
    float frame = 0;
    int phase = 0;
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest()
    {
        Time::SetTargetFrameRate(10);
        animator.On("Mark", actor, &Actor::Mark);
    }

    // Takes the parsed set without checking for an error, so the clips given here must be valid.
    void Use(std::string_view clips) { animator.SetClips(*ClipSet::Parse(clips)); }

    // The members are made in this order, each from the ones above, and all exist by the time the
    // constructor's body runs.
    Ref<Object> root = Instantiate("Root");
    Object& body = root->AddChild("Body");
    SpriteRenderer& sprite = body.Add<SpriteRenderer>();
    Actor& actor = root->Add<Actor>();
    Animator& animator = root->Add<Animator>();
};

TEST_F(AnimatorTest, TracksDriveTheirPropertiesAndReturnThemToRest)
{
    Use(R"({"states": {"idle": {}, "act": {"length": 0.5, "next": "idle", "tracks": {
        "Body": {"x": [[0, 0], [0.4, 8]], "dy": ["inQuad", [0, 0], [0.4, 4]], "zoom": [2, 3],
                 "color": "#ff0000", "alpha": 0.5, "sprite": null,
                 "active": [[0, true], [0.3, false]]},
        ".": {"alpha": 0.25, "frame": [[0, 1], [0.4, 5]], "phase": {"every": 0.1, "values": [4, 5, 6]}},
        "Extra?": {"x": 1}}}}})");
    animator.BindStepped("frame", &Actor::frame).Bind("phase", &Actor::phase);
    const SpritePtr picture = Sprite::Whole(Texture::White());
    sprite.SetSprite(picture);
    body.SetPosition({100, 10});
    body.SetScale({-1, 1});

    animator.Play("act");
    Step(2);
    // At 0.2 seconds x is halfway from 0 to 8. The eased dy is 0.5 squared times 4, which is 1,
    // added to the resting 10. Zoom multiplies the resting scale, so -1 becomes -2.
    EXPECT_NEAR(body.Position().x, 4, 1e-3);
    EXPECT_NEAR(body.Position().y, 11, 1e-3);
    EXPECT_EQ(body.Scale(), Vec2(-2, 3));
    EXPECT_EQ(sprite.color, Color(1, 0, 0, 0.5));
    EXPECT_FALSE(sprite.GetSprite());
    EXPECT_EQ(root->Get<AlphaGroup>()->alpha, 0.25);
    // A stepped binding holds the last key until the next one is reached, so the value is still 1
    // and not 3.
    EXPECT_EQ(actor.frame, 1);
    // With a value every 0.1 seconds, 0.2 seconds selects the third.
    EXPECT_EQ(actor.phase, 6);
    EXPECT_TRUE(body.IsActive());
    Step();
    EXPECT_FALSE(body.IsActive());

    // This brings the clip to its length of 0.5 and on to "idle", which has no tracks, so
    // everything the clip drove goes back to its resting value.
    Step(2);
    EXPECT_EQ(body.Position(), Vec2(100, 10));
    EXPECT_EQ(body.Scale(), Vec2(-1, 1));
    EXPECT_EQ(sprite.color, Color::White());
    EXPECT_EQ(sprite.GetSprite(), picture);
    EXPECT_EQ(actor.phase, 0);
    EXPECT_TRUE(body.IsActive());
}

TEST_F(AnimatorTest, WhatCodeSetsDuringAClipBecomesTheValueAtRest)
{
    Use(R"({"states": {"sway": {"tracks": {"Body": {"dx": 1, "y": 5}}}, "still": {}}})");
    Step();
    body.SetPosition({20, 30});
    Step(2);
    // The new resting place is (20, 30). The offset dx is added to it once, not once per frame,
    // which gives 21, while y is replaced by 5.
    EXPECT_EQ(body.Position(), Vec2(21, 5));
    animator.Play("still");
    Step();
    EXPECT_EQ(body.Position(), Vec2(20, 30));
}

TEST_F(AnimatorTest, PlayRules)
{
    Use(R"({"states": {"idle": {}, "a": {"length": 1, "events": [[0, "Mark", "a"]]},
                       "b": {"length": 2, "events": [[0, "Mark", "b"]]}}})");
    animator.Play("b");
    EXPECT_EQ(animator.StateName(), "b");
    EXPECT_EQ(animator.StateLength(), 2s);
    // A state may be named with its layer in front. This call replaces "b" before any of its
    // events fire, and the unknown name after it changes nothing.
    animator.Play("Base Layer.a");
    animator.Play("unknown");
    Step();
    EXPECT_EQ(actor.trace, "a");

    animator.Play("b");
    animator.Play("a");
    Step();
    // Asking for "b" and then again for the running "a" before a step leaves "a" where it was: 0.1
    // seconds plus another 0.1, out of 1.
    EXPECT_NEAR(animator.Progress(), 0.2, 1e-4);
    // An explicit start time does restart the running state, so its event at 0 fires a second
    // time.
    animator.Play("a", 0);
    Step();
    animator.Play("b", 0.5);
    animator.speed = 2;
    Step();
    // Starting at half of 2 seconds gives 1, and one step at double speed adds 0.2: 1.2 of 2 is
    // 0.6. The event of "b" at 0 was skipped by starting beyond it.
    EXPECT_NEAR(animator.Progress(), 0.6, 1e-4);
    EXPECT_EQ(actor.trace, "aa");
}

TEST_F(AnimatorTest, LayersPlaySideBySideAndUpperOnesWin)
{
    Use(R"({"states": {"idle": {}, "run": {"tracks": {"Body": {"position": [10, 10]}}}},
            "layers": {"Effect": {"states": {"none": {},
                "hit": {"tracks": {"Body": {"dx": 2, "y": 20}}}}}}})");
    animator.Play("run");
    animator.Play("hit");
    Step();
    // The upper layer's dx adds to the x of the layer below, 10 + 2, while its y replaces the 10
    // with 20.
    EXPECT_EQ(body.Position(), Vec2(12, 20));
    animator.SetLayerWeight(1, 0.5);
    Step();
    // At half weight the offset counts as 1, and y lies midway between 10 and 20.
    EXPECT_EQ(body.Position(), Vec2(11, 15));
    animator.Play("none");
    Step();
    EXPECT_EQ(body.Position(), Vec2(10, 10));
    EXPECT_EQ(animator.StateName(), "run");
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventInOrderAcrossLoopsAndExits)
{
    Use(R"({"default": "intro", "states": {
        "loop": {"length": 0.04, "loop": true, "events": [[0.01, "Count", 7]]},
        "intro": {"length": 0.02, "next": "loop",
                  "events": [["end", "Mark", "z"], [0, "Mark", "a"], [0, "Later"]]}}})");
    animator.On("Count", actor, &Actor::Count).On("Later", actor, &Actor::Later);
    animator.OnEnter("loop", actor, &Actor::Entered);
    Step();
    // One step of 0.1 covers all of "intro" (0.02) and two rounds of "loop" (0.04 each). Events
    // fire by time, not in the order listed, so "a" comes before "z".
    EXPECT_EQ(actor.trace, "az>77");
    Step();
    // The coroutine resumes before the animator moves on. The next 0.1 seconds then pass the
    // loop's event three times, at 0.09, 0.13 and 0.17 since it was entered.
    EXPECT_EQ(actor.trace, "az>77later777");
}

TEST_F(AnimatorTest, PlayingFromAnEventOverridesTheExitAndDropsLaterEvents)
{
    Use(R"({"states": {"hit": {"next": "idle", "events":
                          [[0.01, "Fall"], [0.01, "Mark", "same"], [0.02, "Mark", "late"]]},
                       "idle": {}, "down": {"tracks": {"Body": {"y": -1}}}}})");
    animator.On("Fall", root, [this](const JsonValue&) { animator.Play("down"); });
    Step();
    // The event at the same moment as "Fall" still fires; the one at 0.02 is dropped, and "down"
    // is posed in the same step.
    EXPECT_EQ(actor.trace, "same");
    EXPECT_EQ(body.Position().y, -1);
}

TEST_F(AnimatorTest, ParametersChooseTransitions)
{
    Use(R"({"when": {"done": "open"}, "states": {
        "wait": {"when": {"Level >= 2 && !Tired": "run"}},
        "run": {"length": 0.2, "loop": true, "next": {"Tired": "wait"}},
        "open": {"length": 0.2, "next": {"Level == 9": "run", "else": "wait"}}}})");
    const auto after = [this](int frames) {
        Step(frames);
        return animator.StateName();
    };
    animator.SetParameter("Level", 1);
    EXPECT_EQ(after(1), "wait");
    animator.SetParameter("Level", 2);
    EXPECT_EQ(after(2), "run");
    animator.SetParameter("Tired", true);
    // The "next" of a looping state is looked at only when a round ends. "Tired" is set as a new
    // round of 0.2 begins, so "run" lasts one more frame.
    EXPECT_EQ(after(1), "run");
    EXPECT_EQ(after(1), "wait");
    animator.SetTrigger("done");
    EXPECT_EQ(after(1), "open");
    // "Level" is 2 and not 9, so "else" applies when "open" ends, and "Tired" then keeps "wait"
    // from going on to "run".
    EXPECT_EQ(after(1), "wait");
}

TEST_F(AnimatorTest, HidingStartsItAfreshWhileDisablingOnlyFreezesIt)
{
    Use(R"({"states": {"in": {"tracks": {"Body": {"x": [[0, -5], [1, 5]]}}},
                       "out": {"tracks": {"Body": {"y": [[0, 0], [1, 10]]}}}}})");
    animator.Play("out");
    Step();
    animator.SetEnabled(false);
    Step(3);
    animator.SetEnabled(true);
    Step();
    // Only the two enabled steps count, and the three between them add nothing: 0.2 of the way to
    // 10.
    EXPECT_NEAR(body.Position().y, 2, 1e-3);

    root->SetActive(false);
    // Hiding puts the pose back to rest at once. A state played while hidden is forgotten, so
    // showing begins with the first state, "in", and one step takes x from -5 to -4.
    EXPECT_EQ(body.Position(), Vec2());
    animator.Play("out");
    root->SetActive(true);
    Step();
    EXPECT_NEAR(body.Position().x, -4, 1e-3);
}

Routine ShowAtFrameEnd(Ref<Object> object)
{
    co_await EndOfFrame();
    object->SetActive(true);
}

TEST_F(AnimatorTest, AnObjectShownLateInAFrameIsPosedBeforeItIsDrawn)
{
    Use(R"({"states": {"in": {"tracks": {"Body": {"alpha": [[0, 0], [1, 1]]}}}}})");
    root->SetActive(false);
    // The coroutine runs on another object, because the root is inactive until the coroutine shows
    // it.
    Instantiate("Other").Add<Component>().Start(ShowAtFrameEnd(root));
    Step();
    EXPECT_TRUE(root->IsActive());
    // The clip's first key must already apply in the frame that shows the object; without it the
    // sprite would be seen at full alpha.
    EXPECT_NEAR(sprite.color.a, 0, 1e-3);
}

TEST_F(AnimatorTest, ALiveCopyDrivesItsOwnObjectsAndComponents)
{
    Use(R"({"states": {"idle": {}, "act": {"events": [[0.2, "Mark", "m"]],
                       "tracks": {"Body": {"dx": 3}, ".": {"phase": 2}}}}})");
    animator.Bind("phase", &Actor::phase).Play("act");
    Step();
    Object& copy = root->Copy(nullptr);
    animator.Play("idle");
    Step();
    // The copy was made while Body stood 3 to the side, yet that offset must not become part of
    // the copy's resting position.
    EXPECT_EQ(copy.FindChild("Body")->Position().x, 0);

    copy.Get<Animator>()->Play("act");
    Step(2);
    EXPECT_EQ(copy.Get<Actor>()->trace, "m");
    EXPECT_EQ(copy.Get<Actor>()->phase, 2);
    EXPECT_EQ(copy.FindChild("Body")->Position().x, 3);
    // The original left "act" after one step, before the event at 0.2, so a mark here could only
    // come from the copy's animator calling the wrong actor.
    EXPECT_EQ(actor.trace, "");
    EXPECT_EQ(body.Position().x, 0);
}

TEST_F(AnimatorTest, AClipMayHideItsObjectAndItsEventsMayDoAnything)
{
    Use(R"({"states": {"flash": {"tracks": {".": {"active": [[0, true], [0.2, false]]},
                                            "Body": {"x": 4}}}}})");
    Step(3);
    EXPECT_FALSE(root->IsActive());
    EXPECT_EQ(body.Position().x, 0);

    std::function<void()> deed;
    int lateEvents = 0;
    animator.On("Do", root, [&](const JsonValue&) { deed(); });
    animator.On("Late", root, [&](const JsonValue&) { ++lateEvents; });
    // Each deed pulls the ground from under the running animator, so "Late" must not fire although
    // it shares its moment with "Do". Destroying the root comes last, since later rounds would
    // still need it.
    for (const auto& next : std::vector<std::function<void()>>{[&] { root->SetActive(false); },
                                                               [&] { animator.SetClips(nullptr); },
                                                               [&] { root->DestroyNow(); }}) {
        deed = next;
        root->SetActive(true);
        Use(R"({"states": {"a": {"events": [[0, "Do"], [0, "Late"]], "tracks": {"Body": {"x": 1}}}}})");
        Step(2);
    }
    EXPECT_EQ(lateEvents, 0);
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, WhatAClipNamesInVainIsReportedOnce)
{
    Use(R"({"states": {"a": {"events": [[0, "Unheard"]],
                       "tracks": {"Ghost": {"x": 1}, ".": {"mood": 1, "sprite": null}}}}})");
    Step(3);
    // Three frames give one error for each fault: an event nobody handles, a missing child, a
    // property not bound, and a sprite track on the root, which has no sprite renderer.
    EXPECT_EQ(errors.size(), 4U);
    for (const char* text : {"Unheard", "Ghost", "mood", "lacks a component"}) {
        EXPECT_TRUE(TakeError(text)) << text;
    }
}

TEST_F(AnimatorTest, ALikenessChangesOnlyWhatItGives)
{
    Use(R"({"default": "b", "states": {"a": {"length": 3, "tracks": {"Body": {"x": 1, "y": 2}}},
                       "b": {"like": "a", "tracks": {"Body": {"x": null, "rotation": 9}}}}})");
    Step();
    EXPECT_EQ(animator.StateLength(), 3s);
    // State "b" takes its length and y from "a", while null removes the inherited x, which
    // therefore stays at 0.
    EXPECT_EQ(body.Position(), Vec2(0, 2));
    EXPECT_EQ(body.Rotation(), 9);
}

} // namespace
