/*
 * Fills the objects of the field: the soldiers, the two kinds of enemy and the meteor shower. Each
 * fighter gets a figure from the campaign's builders and a tutorial component on the same root,
 * whose references are tied to the figure's parts here. Both enemies go through AddEnemyActor and
 * differ in their figure and in whether they start out visible. The shower has no component of its
 * own: its emitters keep time by their start delays, beside an animator clip on the root.
 */
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/scene/FigureBuilders.h"
#include "campaign/scene/ScreenBuilder.h"
#include "campaign/screen/ChatBalloon.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"
#include "tutorial/scene/TutorialBuilders.h"

namespace Tutorial {

namespace {

// With autoPlay off the emitter stays idle until it is told to play; then ten sparks leave in one
// burst.
ParticleEmitter& BuildSparks(Builder effects, std::string name, std::string_view picture)
{
    return effects.Child(std::move(name))
        .Add<ParticleEmitter>(ParticleStyle{.sprite = Resources::GetSprite(picture),
                                            .autoPlay = false,
                                            .burst = 10,
                                            .speed = 260,
                                            .lifetime = 0.7s,
                                            .size = 70});
}

void AddEnemyActor(Builder root, SingleCampaign::EnemyFigure& figure)
{
    auto& enemy = root.Add<NewDirivuvTutorialEnemyCtr>();
    enemy.figure = figure;
    // The sparks hang under the figure's own effects object, so they move with the figure.
    const Builder effects = figure.effects->GetObject();
    enemy.fireEffect = BuildSparks(effects, "tutorialHitEff_fire", "Campaign/Field/fire");
    enemy.windEffect = BuildSparks(effects, "tutorialHitEff_wind", "Campaign/Field/gust");
}

} // namespace

void BuildUnit(Builder root)
{
    auto& unit = root.Add<NewDirivuvTutorialUnitCtr>();
    unit.figure = SingleCampaign::BuildMemberFigure(root);

    SingleCampaign::BuildChatBalloon(root);
    // The reference is looked up from the root, so the balloon has to be built before this line.
    unit.balloon = root;
    unit.balloon->TargetText->format.rich = true;
    // The battle shows copies of the balloon; here its message is shown where it stands, and
    // never a stamp.
    unit.balloon->SetActive(false);
    // Say and HideBalloon switch only the balloon itself. Its parent has to stay active, or the
    // balloon would remain unseen even when switched on.
    Object& balloon = *unit.balloon->GetObject().Parent();
    balloon.SetActive(true);
    Builder(balloon)["StampCanvas"].Hidden();
}

void BuildFootSoldier(Builder root)
{
    SingleCampaign::EnemyFigure& figure = SingleCampaign::BuildMinionFigure(root);
    figure.body->SetSprite(Resources::GetSprite("Tutorial/footSoldier"));
    AddEnemyActor(root, figure);
}

void BuildBoss(Builder root)
{
    // The boss is built hidden, unlike the foot soldier. The compiler may evaluate these two
    // arguments in either order, so neither may rely on the other having run.
    AddEnemyActor(root.Hidden(),
                  SingleCampaign::BuildBossFigure(root, Resources::GetSprite("Tutorial/boss")));
}

void BuildMeteorShower(Builder root)
{
    constexpr Vec2 kImpact{0, -280};
    constexpr Place kEverywhere = Centered(2000, 2400);
    root.Image("Dusk", kEverywhere, Color::Hex(0x521611));

    const Builder gather = root.Child("Gather", Vec2{-200, -20});
    gather.Image("Rays", Centered(620, 620), Theme::Rays.Tinted(Theme::Gold)).Additive();
    gather.Image("Glow", Centered(380, 380), Theme::Glow.Tinted(Theme::Flame)).Additive();
    gather.Image("Core", Centered(170, 170), Theme::Glow).Additive();

    // Speed, lifetime and direction together aim the meteors at kImpact. One flies 900 * 0.75 =
    // 675 units at 58 degrees downwards, about 358 to the right and 572 down, so from (-300, 260)
    // it ends near (58, -312). Changing one of the three moves the point where they strike.
    root.Child("Meteors", Vec2{-300, 260})
        .With<ParticleEmitter>(ParticleStyle{.sprite = Resources::GetSprite("Tutorial/meteor"),
                                             .startDelay = 3s,
                                             .duration = 4.5s,
                                             .perSecond = 9,
                                             .area = {260, 60},
                                             .direction = -58,
                                             .spread = 6,
                                             .speed = 900,
                                             .lifetime = 0.75s,
                                             .size = 170,
                                             .variation = 0.2F,
                                             .endColor = Color::White()});
    // The first meteor ends its flight at about 3 + 0.75 = 3.75 s, so flames from 3.6 s on are
    // already there to meet it. They are emitted until 8.2 s, about when the last meteor is gone.
    root.Child("Flames", kImpact)
        .With<ParticleEmitter>(ParticleStyle{.sprite = Resources::GetSprite("Campaign/Field/fire"),
                                             .startDelay = 3.6s,
                                             .duration = 4.6s,
                                             .perSecond = 12,
                                             .area = {280, 200},
                                             .spread = 30,
                                             .speed = 90,
                                             .lifetime = 0.7s,
                                             .size = 110,
                                             .endScale = 1.8F});
    root.Image("Star", Centered(620, 620).Moved(kImpact.x, kImpact.y + 100), "Tutorial/meteor");
    root.Image("Flash", kEverywhere, Color::Hex(0xfff6dc));
    root.Add<Animator>("Tutorial/Clips/MeteorShower");
}

} // namespace Tutorial
