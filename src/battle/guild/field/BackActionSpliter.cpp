/*
 * Plays the actions of members who share one figure per anchor. Dispatch first dresses the figure
 * for the acting member, then the inherited steps play their clips on whatever Figure returns.
 * Effects are asked for in the back-attack mode.
 */
#include "battle/guild/field/BackActionSpliter.h"

#include "battle/common/Command.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/common/link/BattleLink.h"
#include "battle/common/screen/BattleScreen.h"

namespace {

constexpr Seconds kArtTitleDelay = 3.2s;

} // namespace

Object& BackActionSpliter::Figure() const
{
    // On the left side the player has an anchor apart from the other members. The result is
    // dereferenced, so the scene must hold each of these anchors.
    const char* ownAnchor = IsPlayer() ? "lhs_back_myself_obj" : "lhs_back_obj";
    return *Find(attackSide == "lhs" ? ownAnchor : "rhs_back_obj")->FindChild(kRearFigure);
}

void BackActionSpliter::Dispatch(const std::string& type, int jobId, int effectCode)
{
    // Must come before the action is played, or the figure would still look like the member who
    // used it last. An unknown member gives an empty job.
    Figure().GetBelow<SolderLoad>()->Initialize(Member() ? std::to_string(Member()->jobMstId) : "",
                                                Link(), IsPlayer());
    ActionSpliter::Dispatch(type, jobId, effectCode);
}

Routine BackActionSpliter::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    const JsonObject hits = currentDelta.GetObject("attacked_user_list");
    // The first entry of the hit list becomes the target; without one, the previous AttackTarget
    // stays.
    if (!hits.IsEmpty() && hits.begin()->value.AsObject().ContainsKey("uid")) {
        AttackTarget = UidOf(hits.begin()->value.AsObject());
    }
    const Ref<Object> target = Target();
    PlayOnFigure("back_attack");
    // Started without waiting, so the message appears together with the effect.
    Start(PlaySpecialEffect(
        EffectRoot(effectCode, target ? target->Parent() : Find("LeftMeteorHock")), jobId,
        effectCode, Command::GAMEMODE_GVG_BACKATTACK));
    popupMessage(kAttackMessage);
}

void BackActionSpliter::analyzeArtEffectDelta()
{
    ActionSpliter::analyzeArtEffectDelta();
    After(kArtTitleDelay, [this] {
        Screen().GreyOutObject->SetActive(true);
        playArtScreen();
    });
}

void BackActionSpliter::PlaySiegeAttack(int jobId, int effectCode)
{
    PlayOnFigure("back_siege_attack");
    Start(PlaySpecialEffect(EffectRoot(effectCode, Find("LeftMeteorHock")), jobId, effectCode,
                            Command::GAMEMODE_GVG_BACKATTACK));
}
