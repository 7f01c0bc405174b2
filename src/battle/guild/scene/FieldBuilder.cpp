/*
 * Lays out the two sides of the field and registers the fighters that stand on it. The right side
 * is derived from the left by mirroring, both for places and for the fighters' pictures.
 * BuildField stores the slots and rear places in the scene's Main, and the fighter templates are
 * built later, by name.
 */
#include "battle/guild/scene/FieldBuilder.h"

#include "battle/common/scene/FieldBuilders.h"
#include "battle/guild/field/ActionSpliter.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/resources/Resources.h"

namespace {

// Turns x around and keeps y: the rear place (-0.16, -0.26) becomes (0.16, -0.26) on the right.
constexpr Vec2 kMirror{-1, 1};
/// Where a rear guard steps out to act.
constexpr Vec2 kRearPlace{-0.16, -0.26};

void BuildFighter(Builder fighter)
{
    Animator& clips = Field::BuildFighter(fighter);
    auto& player = fighter.Add<ActionSpliter>();
    Field::BindFighter(clips, player);
    // Clip events reach the player by name, so these names must match those in the clips. The
    // lambdas refer to the component itself and not to a local, so they can run after this
    // function has returned.
    clips.On("endSiegeAttack", player, &ActionSpliter::endSiegeAttack)
        .On("AppearBeamEffect", player,
            [&player](const JsonValue& job) { player.AppearBeamEffect(job.AsInt()); })
        .On("AppearSiegeBeamEffect", player,
            [&player](const JsonValue& job) { player.AppearSiegeBeamEffect(job.AsInt()); })
        .On("AppearSiegeAttackMeteor", player, [&player](const JsonValue& effect) {
            player.AppearSiegeAttackMeteor(effect.AsString());
        });
}

} // namespace

void BuildField(const GuildScene& scene)
{
    Field::BuildBackground(scene.root);
    const Builder left = Field::BuildSide(scene.root, true);
    const Builder right = Field::BuildSide(scene.root, false);
    // Slots are stored from index 0 but numbered from 1, and both sides share one layout.
    for (int i = 0; i < Main::kSlotsPerSide; ++i) {
        scene.main.lhsList[i] = Field::BuildSlot(left, true, i + 1, Main::kNormalLayout[i]);
        scene.main.rhsList[i] =
            Field::BuildSlot(right, false, i + 1, Main::kNormalLayout[i] * kMirror);
    }
    scene.main.LhsBackObj = scene.root.Child("lhs_back_obj", kRearPlace);
    scene.main.LhsBackMyselfObj = scene.root.Child("lhs_back_myself_obj", kRearPlace);
    scene.main.RhsBackObj = scene.root.Child("rhs_back_obj", kRearPlace * kMirror);
    scene.root.Child("LeftMeteorHock", {0.32, 0.05});
    Field::BuildHitEffects(scene.root);
    // The skill manager is dereferenced here, so the screen must have it before the field is
    // built.
    Field::BuildCutins(scene.root, *scene.screen.skillManager);
}

void RegisterFieldTemplates()
{
    Resources::RegisterTemplate("Sprites/job/Job", BuildFighter);
    // The same fighter, flipped by a negative x scale, so both templates share their clips and
    // handlers.
    Resources::RegisterTemplate("Sprites/job/JobR",
                                [](Builder fighter) { BuildFighter(fighter.Scaled(kMirror)); });
}
