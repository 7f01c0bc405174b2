/*
 * Fits the shared action player to a duel: the screen, the fighters and the member data come
 * through MainClass, which must be set before they are asked for. analyzeAttackDelta stages an
 * attack in order: message, move for a beam, clip, special effect, step back. AppearBeam and
 * AppearMeteor start routines of their own, which run beside that sequence.
 */
#include "battle/pvp/field/PVActionSpliter.h"

#include "battle/common/Command.h"
#include "battle/common/field/BattleActionPlayerMembers.h"
#include "battle/pvp/field/PVFormation.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVBtnReceiver.h"
#include "battle/pvp/screen/PVMain.h"
#include "engine/tween/Tween.h"
#include "foundation/presentation/EffectAnimationController.h"

namespace {

using Effect = EffectAnimationController;

constexpr Seconds kAttackMessage = 3s;
constexpr Seconds kEffectDelay = 0.5s;
constexpr Seconds kBeamMove = 0.7s;
constexpr Seconds kBeamHold = 2s;
constexpr Seconds kFlashLead = 0.5s;
constexpr Seconds kBeamReturn = 0.4s;
constexpr Vec2 kMeteorOffset{0.15, -0.182};
constexpr float kMeteorScale = 0.35;

} // namespace

// Instantiates the template's members for PVMain here, from the definitions in
// BattleActionPlayerMembers.h.
template class BattleActionPlayer<PVMain>;

BattleScreen& PVActionSpliter::Screen() const
{
    return *MainClass->uiManager;
}

std::vector<Ref<Object>> PVActionSpliter::Fighters() const
{
    return MainClass->formation->Fighters();
}

const SolParam* PVActionSpliter::Member() const
{
    return MainClass->formation->MemberOf(GetObject());
}

bool PVActionSpliter::TakesAction(const JsonObject& action) const
{
    // A cannon shot is left out even when it carries this fighter's uid.
    return UidOf(action) == myUID() &&
           action.GetString("action_type") != Command::ACTION_TYPE_CANNON;
}

void PVActionSpliter::EndFirstAction()
{
    for (const Ref<Object>& fighter : Fighters()) {
        // After an "lhs" fighter acts, everybody but him plays the reaction; after an "rhs"
        // fighter, he plays it too.
        if (fighter.Get() != &GetObject() || attackSide == "rhs") {
            fighter->Get<ActionPlayer>()->PlaySelect();
        }
    }
}

void PVActionSpliter::AppearBeam(Ref<Object> beam)
{
    Start(BlinkBeam(std::move(beam)));
}

void PVActionSpliter::AppearMeteor(const std::string& effectname)
{
    const Ref<Object> target = Target();
    Start(ShowFlashes({"Sprites/ex_attack/" + effectname, "Field/meteor_flash",
                       target ? target->Parent() : nullptr, kMeteorOffset, kMeteorScale},
                      kFlashLead));
}

Routine PVActionSpliter::BlinkBeam(Ref<Object> beam)
{
    co_await Blink(std::move(beam), kFlashLead);
    // The zero position is the fighter's place within its slot, so the move undoes the one towards
    // the target.
    Tween::MoveTo(GetObject(), {}, kBeamReturn);
}

Routine PVActionSpliter::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    popupMessage(kAttackMessage);

    const Ref<Object> target = Target();
    const bool isBeam = Effect::IsEqualType(Effect::TYPE_BEAM, effectCode);
    const bool isMeteor = Effect::IsEqualType(Effect::TYPE_METEOR, effectCode);
    if (isBeam && target) {
        // Only the height follows the target; x stays that of the slot, so the fighter keeps its
        // column.
        const float homeX = GetObject().Parent()->WorldPosition().x;
        Tween::MoveToWorld(GetObject(), {homeX, target->WorldPosition().y}, kBeamMove);
    }
    // The move is not awaited: it takes 0.7 s, while the clip starts at once and the effect
    // follows after 0.5 s.
    PlayOnFigure(isBeam || isMeteor ? "front_attack_outrange" : "front_attack");
    co_await Wait(kEffectDelay);

    // A beam starts from the attacker's own "Job" object and a meteor is rooted at the target;
    // other effects get no root.
    const Ref<Object> root = isBeam ? GetObject().FindChild("Job") : isMeteor ? target : nullptr;
    co_await PlaySpecialEffect(root, jobId, effectCode, Command::GAMEMODE_PVP);
    if (isBeam) {
        // BlinkBeam may have sent the fighter home already. Both moves end at the same place, so
        // the second does no harm.
        Tween::MoveTo(GetObject(), {}, kBeamMove).After(kBeamHold);
    }
}
