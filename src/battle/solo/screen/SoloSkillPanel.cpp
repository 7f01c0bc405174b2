/*
 * Passes the card panel's requests to the solo battle's link and reads the points from its main
 * screen. A tap on an affordable skill marks a cut-in as pending, starts it and sends the skill.
 * CutinEnd must follow, as it clears the mark and starts the step on offer.
 */
#include "battle/solo/screen/SoloSkillPanel.h"

#include "battle/common/field/Cutins.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloMain.h"

SoloSkillPanel::SoloSkillPanel(SoloJsonHolder& link) : link(link)
{
    loadPicture = std::bind_front(&SoloJsonHolder::GetImg, &link);
}

void SoloSkillPanel::RequestSkill(const SkillParamHolder& skill,
                                  std::function<void()> /*onFinished*/)
{
    const SoloMain& main = *link->MainClass;
    const Ref<SoloSoldier> playerCharacter = main.formation.SoldierOf(main.playerID);
    if (playerCharacter && PlayerSp() >= skill.skillCost) {
        // Not left to an event of the pose's clip, which a blow may cut short.
        link->steps.isCutinPending = true;
        link->GetSkillCutin(CutinCore, skill.skillMstId);
        cutin->PlaySkillCutin();
        // Only an idle unit strikes the pose, so a clip that is already playing is not cut off.
        if (playerCharacter->GetObject().Get<Animator>()->StateName() == "idle") {
            playerCharacter->GetObject().Get<Animator>()->Play("front_solo_skill");
        }
    }
    // Sent also when the points fall short or the player has no unit; only the cut-in and the pose
    // depend on those.
    link->Start(link->SkillFact(skill.skillDataId));
}

void SoloSkillPanel::CutinEnd() const
{
    link->steps.isCutinPending = false;
    link->MainClass->ExeActionSpliter();
}

RoutineHandle SoloSkillPanel::RequestRefill()
{
    return link->CardRefillCall();
}

void SoloSkillPanel::RequestIcon(Object& target, int skillImg)
{
    link->GetSkillIcon(target, std::to_string(skillImg));
}

Seconds SoloSkillPanel::CoolDownTime() const
{
    return link->skillPopupWaitTime;
}

void SoloSkillPanel::SpendSp(int cost)
{
    link->MainClass->SPCutBack(cost);
}

int SoloSkillPanel::PlayerSp() const
{
    return link->MainClass->sp;
}
