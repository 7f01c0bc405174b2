/*
 * Exercises a range of small presentation components, each in a scene of its own under one root
 * object. A typical test builds a few children, lets time pass or sends input, and then reads the
 * resulting state. Where a component picks up its settings on activation, the object is built
 * hidden and shown afterwards. The last two tests drive trial screens through their named
 * controls.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "engine/ui/Builder.h"
#include "foundation/presentation/AutoDisable.h"
#include "foundation/presentation/CanvasFader.h"
#include "foundation/presentation/ChildrenIndexer.h"
#include "foundation/presentation/DeleteEffect.h"
#include "foundation/presentation/EffectBreaker.h"
#include "foundation/presentation/ParticleMeshEditor.h"
#include "foundation/presentation/ParticleMeshScaleCurve.h"
#include "foundation/presentation/RenderFrontThanWidgets.h"
#include "foundation/presentation/SoundManagerExample.h"
#include "foundation/presentation/SpriteScale.h"
#include "foundation/presentation/TemplateFactory.h"
#include "foundation/presentation/TestMotion.h"
#include "foundation/presentation/TextShrinker.h"
#include "foundation/presentation/UiEventTriger.h"
#include "foundation/sound/AudioPerformer.h"
#include "foundation/sound/SoundManager.h"
#include "support/SceneTest.h"

namespace {

class SmallComponentsTest : public SceneTest {
protected:
    Builder root = Instantiate("Root");
};

TEST_F(SmallComponentsTest, EffectsRemoveThemselves)
{
    const Ref<Object> broken = root.Child("Broken").With<EffectBreaker>();
    const Ref<Object> flash = root.Child("Flash").With<AutoDisable>(0.5s);
    const Ref<Object> sparks =
        root.Child("Sparks")
            .With<ParticleEmitter>(ParticleStyle{.duration = 0.1s, .burst = 3})
            .With<DeleteEffect>();
    RunFor(0.4s);
    // At 0.4 seconds nothing has run out yet. By 1.2 the broken and sparking objects are
    // destroyed, while flash is only switched off and can be used again.
    EXPECT_TRUE(broken && sparks && flash->IsActive());
    RunFor(0.8s);
    EXPECT_FALSE(broken || sparks || flash->IsActive());
    // Showing it again starts the half second afresh.
    flash->SetActive(true);
    RunFor(0.6s);
    EXPECT_FALSE(flash->IsActive());
}

TEST_F(SmallComponentsTest, ParticleOutlinesAreEditedAndFollowTheirCurves)
{
    // Hidden until both components are configured, so that they start with these values and not
    // with defaults.
    const Builder sparks = root.Child("Sparks").Hidden();
    const auto& mesh = sparks.Add<ParticleEmitter>().mesh;
    auto& editor = sparks.Add<ParticleMeshEditor>();
    editor.xTile = editor.yTile = 4;
    editor.dispIndex = 8;
    editor.rotation = 90;
    editor.position = {1, 0};
    editor.scale = {2, 1};
    sparks.Add<ParticleMeshScaleCurve>().scaleY = {{{0, 1}, {1, 4}}};
    sparks->SetActive(true);
    RunFor(1.5s);
    // Counted from one, tile 8 closes the second row of four, which agrees with a u of 0.75.
    EXPECT_EQ(mesh[0].uv, Vec2(0.75, 0.5));
    EXPECT_NEAR(mesh[0].position.x, 3, 1e-4);
    EXPECT_NEAR(mesh[0].position.y, -2, 1e-4);
}

TEST_F(SmallComponentsTest, ABackdropFillsTheViewInFrontOfTheWidgets)
{
    const Builder backdrop = root.Child("Backdrop").With<RenderFrontThanWidgets>();
    const Builder picture = backdrop.Child("Picture").With<SpriteScale>();
    const auto& sprite = picture.Add<SpriteRenderer>(Sprite::Whole(Texture::White()));
    Step();
    // The sprite is stretched to the view: 224 units high, and as wide as a 640 by 1136 screen
    // makes that.
    EXPECT_NEAR(picture->Scale().y, 224, 1e-2);
    EXPECT_NEAR(picture->Scale().x, 224.0 * 640 / 1136, 1e-2);
    // The component sits on the parent, yet the layer must reach the sprite on the child.
    EXPECT_EQ(sprite.layer, SortingLayer::Overlay);
}

TEST_F(SmallComponentsTest, ATooWideLabelShrinksAndStaysSo)
{
    const Builder name = root.Canvas("Canvas").Label("Name", Centered(100, 40), "abcdefghijkl");
    // Half the preferred width gives a factor of 0.5, applied to both axes so the letters keep
    // their shape.
    name->SetWidth(name.Get<Label>().PreferredWidth() / 2);
    auto& shrinker = name.Add<TextShrinker>();
    EXPECT_EQ(name->Scale(), Vec2(0.5, 0.5));
    name.Get<Label>().SetText("a");
    // "a" would fit at full size, but fitting again only ever shrinks further and never restores
    // the scale.
    shrinker.Fit();
    EXPECT_EQ(name->Scale(), Vec2(0.5, 0.5));
}

TEST_F(SmallComponentsTest, AFadeRunsOnRealTimeAndItsEndMayStartTheNext)
{
    // With game time stopped, only a fade on real time can advance.
    Time::SetScale(0);
    int ends = 0;
    const CanvasFader& fader = CanvasFader::Begin(root.GetObject(), false, 0.5s, true, [&] {
        // The next fade starts on the same object from within the end of the first, so finishing
        // the first must not switch off or overwrite the new one.
        CanvasFader::Begin(root.GetObject(), true, 0.5s, false, [&] { ++ends; });
    });
    const float& alpha = root.Get<AlphaGroup>().alpha;
    Step(3);
    // Three steps of a half-second fade cover 3 * delta / 0.5, which is 6 * delta.
    EXPECT_NEAR(alpha, 6 * Time::RealDelta().count(), 1e-4);
    Step(60);
    // The second fade runs on game time, so alpha stays at 1 until the time scale is restored.
    EXPECT_EQ(alpha, 1);
    Time::SetScale(1);
    RunFor(1s);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fader.IsEnabled());
}

TEST_F(SmallComponentsTest, ACopyIsShownAtItsParentsOwnPosition)
{
    // The hidden state and the scale of 3 belong to the template and must not carry over to the
    // copy.
    const Builder row = root.Child("Row").Hidden().Scaled(3);
    row.Add<ChildrenIndexer>(std::vector<ChildObjectPath>{{"name", row.Child("Name")}});
    const Builder list = root.Child("Panel", {5, 0}).Child("List", {1, 2});
    const auto copy = TemplateFactory::MakeObject(row, list, true);
    EXPECT_EQ(copy->Path(), "Root/Panel/List/Row");
    EXPECT_TRUE(copy->IsShown());
    // The list stands at (6, 2) in the world, but its local (1, 2) is what the copy takes as its
    // world position.
    EXPECT_EQ(copy->WorldPosition(), Vec2(1, 2));
    EXPECT_EQ(copy->Scale(), Vec2(1, 1));
    // The copied index must lead to the copy's own child and not back to the template's. Keys are
    // case-sensitive.
    EXPECT_EQ(copy->Get<ChildrenIndexer>()->GetChild("name"), copy->FindChild("Name"));
    EXPECT_FALSE(copy->Get<ChildrenIndexer>()->GetChild("Name"));

    // Without a template nothing is made, and the error is reported.
    EXPECT_FALSE(TemplateFactory::MakeObject(nullptr, list, true));
    EXPECT_TRUE(TakeError("tabun error"));
}

TEST_F(SmallComponentsTest, ATapIsPassedOnStepByStep)
{
    auto& trigger = root.Canvas("Canvas").Panel("Pad", Centered(200, 200)).Add<UiEventTriger>();
    std::string trace;
    trigger.onEnter.Add(trigger, [&] { trace += "enter "; });
    trigger.onDown.Add(trigger, [&] { trace += "down "; });
    trigger.onUp.Add(trigger, [&] { trace += "up "; });
    trigger.onClick.Add(trigger, [&] { trace += "click "; });
    trigger.onExit.Add(trigger, [&] { trace += "exit"; });
    Tap("Pad");
    EXPECT_EQ(trace, "enter down up click exit");
}

TEST_F(SmallComponentsTest, TheMotionTrialPlaysAStateForEachButton)
{
    auto& animator = root.Child("Lancer01").Add<Animator>();
    // Only two states exist, and the "heal" button has to reach the one called "healing".
    animator.SetClips(*ClipSet::Parse(R"({"states": {"idle": {}, "healing": {}}})"));
    const Builder buttons = root.Canvas("Canvas").Column();
    for (const char* name : {"atk", "skill", "arts", "heal", "up", "down"}) {
        buttons.Button(name, Top(200, 80));
    }
    root.Add<TestMotion>();
    Step();
    Tap("heal");
    EXPECT_EQ(animator.StateName(), "healing");
}

TEST_F(SmallComponentsTest, TheMusicTrialSeeksAndTrimsThePlayingPiece)
{
    const auto music = Files::Read(Service<Folders>().builtin +
                                   "/../served/client_files/sound/Android/bgm/65.mp3");
    // The piece is placed in the saved files beforehand, under the path the sound code reads it
    // from.
    ASSERT_TRUE(Files::Write(Service<Folders>().files + "/sound/Android/bgm/65.mp3", *music));
    root.Add<SoundManagerExample>();
    // The controls appear only after a while, so they are awaited before being used.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find("Position")); }, 1s));
    Find<Slider>("Position")->SetValue(5);
    Find<TextInput>("Truncate Time")->SetText("0.5");
    Step();
    const auto performer =
        Lumbra::SoundManager::Instance().PlayingBackBGM().at("65").audioPerformer;
    // Playback continues after the seek, hence the tolerance.
    EXPECT_NEAR(performer->Source().Position().count(), 5, 0.1);
    EXPECT_EQ(performer->truncateTime, 0.5s);
}

} // namespace
