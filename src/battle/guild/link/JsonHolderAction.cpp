/*
 * Runs auto-play as steps of a state graph, which act on entry through the JsonHolder of their own
 * object. A step answers the graph by finishing or by sending a named event, and the two idle
 * steps also listen for the auto-play switch during their visit.
 */
#include "battle/guild/link/JsonHolderAction.h"

#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/core/Services.h"
#include "engine/ports/DevicePort.h"

namespace JsonHolderAction {

JsonHolder& JsonHolderActionBase::Link() const
{
    return *GetObject().Get<JsonHolder>();
}

void Startup::OnEnter()
{
    Link().IsGvg() ? Send(Link().IsAutoPlay() ? "auto_play" : "manual") : Finish();
}

void IdleManual::OnEnter()
{
    Link().autoPlay.OnToggleAutoPlay.Add(
        ThisVisit(), [this](bool isOn) { Send(isOn ? "auto_play" : "manual"); });
}

void IdleAuto::OnEnter()
{
    IdleManual::OnEnter();
    Port<DevicePort>().SetSleepDisabled(true);
    Finish();
}

void IdleAuto::OnExit()
{
    Port<DevicePort>().SetSleepDisabled(false);
}

void SkillUse::OnEnter()
{
    SkillAction& skills = *Link().uiObjects->skillManager;
    switch (skills.LeftSkillSelect()) {
    case SkillAction::Choice::Ok:
        skills.SkillStart();
        Finish();
        break;
    case SkillAction::Choice::NoCard:
        Send("skill_charge");
        break;
    case SkillAction::Choice::LessSp:
        Send("sp_charge");
        break;
    case SkillAction::Choice::Unknown:
        Finish();
        break;
    }
}

void SkillFill::OnEnter()
{
    Link().uiObjects->skillManager->CardReget();
    Finish();
}

void SpCharge::OnEnter()
{
    // Started but not awaited, so the step finishes while the fortune request still runs; entering
    // again meanwhile starts no second check.
    Start(Link().autoOmikujiFact(true));
    Finish();
}

} // namespace JsonHolderAction
