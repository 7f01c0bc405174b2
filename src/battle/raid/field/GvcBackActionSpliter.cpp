/*
 * Plays the actions of the rear guards other than the player, who all share one figure. Dispatch
 * dresses that figure in the member's job and hands it the action before the inherited dispatch
 * runs, so nothing is played in the clothes of whoever acted before.
 */
#include "battle/raid/field/GvcBackActionSpliter.h"

#include "battle/common/Command.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/common/link/BattleLink.h"
#include "battle/common/screen/BattleScreen.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/screen/GvcMain.h"

namespace {

constexpr Seconds kArtTitleDelay = 3.2s;
/// The waits before a flash goes on, off, on and off.
constexpr Seconds kFlashSteps[] = {1.1s, 0.407s, 0.22s, 0.4s};

} // namespace

Object& GvcBackActionSpliter::Figure() const
{
    return *MainClass->formation->LhsBackOther->FindChild(kSharedFigure);
}

bool GvcBackActionSpliter::TakesAction(const JsonObject& action) const
{
    // The player also gets this component while in the rear row, since the formation adds one for
    // each member there. Refusing here keeps the player's action off the shared figure.
    return !IsPlayer() && GvcActionSpliter::TakesAction(action);
}

void GvcBackActionSpliter::Dispatch(const std::string& type, int jobId, int effectCode)
{
    Dress();
    // The figure's clips end the action through the figure's own player.
    Figure().Get<GvcActionSpliter>()->MyPlayList(currentDelta);
    GvcActionSpliter::Dispatch(type, jobId, effectCode);
}

void GvcBackActionSpliter::analyzeSiegeAttackDelta()
{
    Dress();
    ShowCastleDamage();
    PlayOnFigure("back_siege_attack");
    popupMessage(Style().siegeMessage);
}

void GvcBackActionSpliter::Dress() const
{
    // Without a member the job goes in as an empty string, so no null record is read.
    Figure().GetBelow<SolderLoad>()->Initialize(Member() ? std::to_string(Member()->jobMstId) : "",
                                                Link(), false);
}

Routine GvcBackActionSpliter::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    Strike("back_attack", jobId, effectCode, Command::GAMEMODE_GVC_BACKATTACK);
    for (const Flash& flash : kFlashes) {
        // Code and job must both match: code 1 with job 186 lights "Simmerle", code 2 with job 186
        // lights nothing.
        if (flash.effectCode == effectCode && flash.jobId == jobId) {
            co_await ApperEffect(Figure().FindChild(flash.name));
        }
    }
}

Routine GvcBackActionSpliter::ApperEffect(Ref<Object> flash)
{
    bool isOn = false;
    // Counted from the call, the flash is on at 1.1 s, off at 1.507 s, on at 1.727 s and off at
    // 2.127 s. The number of steps must stay even, or the flash would stay lit.
    for (const Seconds wait : kFlashSteps) {
        co_await Wait(wait);
        isOn = !isOn;
        flash->SetActive(isOn);
    }
}

void GvcBackActionSpliter::analyzeArtEffectDelta()
{
    GvcActionSpliter::analyzeArtEffectDelta();
    After(kArtTitleDelay, [this] {
        Screen().GreyOutObject->SetActive(true);
        playArtScreen();
    });
}
