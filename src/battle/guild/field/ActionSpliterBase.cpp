/*
 * Plays attacks and siege attacks with a clip and, for beams and one job's meteor, a few flashes
 * of a picture. It takes over the attack steps of ActionSpliter and reuses its clips, flash
 * descriptions and lining up, but never calls PlaySpecialEffect.
 */
#include "battle/guild/field/ActionSpliterBase.h"

#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/data/Text.h"
#include "foundation/presentation/EffectAnimationController.h"

namespace {

using Effect = EffectAnimationController;

/// The only job whose meteor has a built-in picture, and that picture.
constexpr int kMeteorJob = 184;
constexpr char kMeteorPicture[] = "Durnalt";
constexpr Vec2 kMeteorOffset{0.15, -0.182};
constexpr Color kOwnName{0.9843137, 0.8784314, 0, 1};

} // namespace

void ActionSpliterBase::MyState()
{
    if (IsStandIn()) {
        return;
    }
    ActionPlayer::MyState();
    MainClass->uiObjects->SetMaxHP();
    // The player's own name is drawn in a yellow tone and all others in white.
    if (Status) {
        Status->FindDescendant("PName")->Get<Label>()->color =
            IsPlayer() ? kOwnName : Color::White();
    }
}

Routine ActionSpliterBase::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    popupMessage(kAttackMessage);
    const bool isBeam = Effect::IsEqualType(Effect::TYPE_BEAM, effectCode);
    const bool isMeteor = Effect::IsEqualType(Effect::TYPE_METEOR, effectCode);
    const Ref<Object> target = Target();
    PlayOnFigure(isBeam || isMeteor ? "front_attack_outrange" : "front_attack");
    // A beam flashes even without a target and then just skips the lining up; a meteor without a
    // target, or of another job, shows the clip alone.
    if (isBeam) {
        if (target) {
            LineUpWith(*target);
        }
        co_await ShowFlashes(BeamFlash(), kSiegeFlashLead);
    } else if (isMeteor && jobId == kMeteorJob && target) {
        co_await ShowFlashes(MeteorFlash(target->Parent(), kMeteorOffset, kMeteorPicture),
                             kSiegeFlashLead);
    }
}

void ActionSpliterBase::PlaySiegeAttack(int jobId, int)
{
    // Here a code counts only if it is sent as text.
    const int code = ParseInt(currentDelta.GetString("special_charactor_effect")).value_or(0);
    // A code that is missing or is no number counts as 0, which gives the close clip and no
    // flashes.
    PlaySiegeClip(code);
    if (code == Effect::TYPE_BEAM) {
        AppearSiegeBeamEffect(jobId);
    } else if (code == Effect::TYPE_METEOR && jobId == kMeteorJob) {
        AppearSiegeAttackMeteor(kMeteorPicture);
    }
}
