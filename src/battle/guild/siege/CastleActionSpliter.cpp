/*
 * Watches the siege record and the latest action, and plays the matching castle animation. Hits
 * arrive through CastleDamage and cannon shots are picked up in OnUpdate; falls go through Fall,
 * which ends in backToNormal. IsAnimation on Main is the shared lock that keeps OnUpdate and
 * ForceCastleKnockdown from cutting into a running scene. The visible castle box doubles as state:
 * once it is hidden, IsSiegeOver is false and the ending cannot repeat.
 */
#include "battle/guild/siege/CastleActionSpliter.h"

#include "battle/common/Command.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "foundation/sound/Cue.h"

namespace {

constexpr Vec2 kHitPosition{0.634, -0.673};
constexpr Seconds kHitTime = 1.77s;
constexpr Seconds kFallTime = 3.3s;
constexpr Seconds kCannonTime = 2s;
constexpr Seconds kCannonFallTime = 3.8s;

} // namespace

const SiegeData& CastleActionSpliter::Siege() const
{
    return mainClass->siegeData->SiegeParam;
}

bool CastleActionSpliter::IsCastleShown() const
{
    return castleBox->GetObject().IsActive();
}

bool CastleActionSpliter::IsSiegeOver() const
{
    return IsCastleShown() && Siege().siegeMode == SiegeData::kNormal;
}

void CastleActionSpliter::OnUpdate()
{
    Main& main = *mainClass;
    if (!main.AllData) {
        return;
    }
    if (!main.IsAnimation) {
        if (main.AllData->delta.GetString("action_type") == Command::ACTION_TYPE_CANNON) {
            // Clearing the delta uses the shot up; otherwise a later frame would find the same
            // action and fire again.
            main.AllData->delta = {};
            Start(FireCannon());
        } else if (Siege().hp > 0 && IsSiegeOver()) {
            // A castle with hit points left just disappears. One at zero is left to CastleDamage
            // or ForceCastleKnockdown, which play the fall.
            backToNormal();
        }
    }
    if (!main.PlayerIsVangurad && main.IsSiegeCalled()) {
        main.uiObjects->RearBtns->SetActive(false);
    }
}

void CastleActionSpliter::CastleStart() const
{
    // A siege that ended during a hit has left the picture where the hit threw it.
    CastleObject->SetPosition(kRestPosition);
    castleBox->Play("start", 0);
}

void CastleActionSpliter::CastleDamage()
{
    castleBox->Play("attacked");
    damageScore->Play("damage_jump");
    if (Siege().hp == 0 && IsSiegeOver()) {
        // IsAnimation is not released on this path; backToNormal does that after 1.77 + 3.3 = 5.07
        // seconds.
        Start(castleDown());
    } else {
        Start(adjustCastleTransform());
        // Released at once, while the picture still needs 1.77 seconds to return to its resting
        // place.
        mainClass->IsAnimation = false;
    }
}

void CastleActionSpliter::ForceCastleKnockdown()
{
    if (!mainClass->IsAnimation && Siege().hp == 0 && IsSiegeOver()) {
        Start(Fall("castle_down", kFallTime));
    }
}

void CastleActionSpliter::ForcebackToNormal() const
{
    if (IsSiegeOver()) {
        backToNormal();
    }
}

Routine CastleActionSpliter::FireCannon()
{
    mainClass->IsAnimation = true;
    Cannon->SetActive(true);
    Cannon->Play("fire");
    Lumbra::Cue::PlaySE("SE_CIEGE_01");
    co_await Wait(kCannonTime);
    Cannon->SetActive(false);
    // The castle falls after a shot without a look at its hit points. The whole scene lasts 2 +
    // 3.8 = 5.8 seconds.
    co_await Fall("castle_cannon_down", kCannonFallTime);
}

Routine CastleActionSpliter::castleDown()
{
    co_await Wait(kHitTime);
    mainClass->IsAnimation = true;
    co_await Fall("castle_down", kFallTime);
}

Routine CastleActionSpliter::adjustCastleTransform()
{
    CastleObject->SetPosition(kHitPosition);
    co_await Wait(kHitTime);
    CastleObject->SetPosition(kRestPosition);
}

// The state's name is taken by value so that the routine owns the text however late it runs.
Routine CastleActionSpliter::Fall(std::string state, Seconds duration)
{
    castleBox->Play(state);
    Lumbra::Cue::PlaySE("SE_CIEGE_02");
    co_await Wait(duration);
    backToNormal();
}

void CastleActionSpliter::backToNormal() const
{
    Main& main = *mainClass;
    const UIBtnObjects& screen = *main.uiObjects;
    main.IsAnimation = false;
    main.IsSiegeMode = false;
    castleBox->SetActive(false);
    screen.CastleHealthSet(false);
    screen.RearSiegeBtns->SetActive(false);
    if (!main.PlayerIsVangurad) {
        // A vanguard's screen is left alone; for a rear guard this restores what OnUpdate hid
        // during the siege.
        screen.RearBtns->SetActive(true);
    }
    screen.skillManager->SkillPopUpClose();
    // Undoes the block that SkillAction::CardSelector puts on the start button in a siege.
    screen.SkillStartBtnGroup.BtnEnable();
    main.ResumeNormalMode();
}
