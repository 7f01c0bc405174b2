/*
 * Ties the shared skill and art panels to the duel. The base classes run the panels and call these
 * overrides for points, pictures and requests, which are passed on to the link or to PVMain.
 * Skills and their cool-down take another way when a solo link is marked.
 */
#include "battle/pvp/screen/PVPanels.h"

#include "battle/common/link/ISoloLink.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVMain.h"

PVSkillPanel::PVSkillPanel(PVJsonHolder& link) : Connector(link)
{
    // Holds the link's address, so the link must outlive the panel's picture requests.
    loadPicture = std::bind_front(&PVJsonHolder::GetImg, &link);
}

int PVSkillPanel::PlayerSp() const
{
    return Connector->MainClass->sp;
}

void PVSkillPanel::SpendSp(int cost)
{
    Connector->MainClass->SPCutBack(cost);
}

Seconds PVSkillPanel::CoolDownTime() const
{
    return ISoloLink::IfMarked() ? 0s : Connector->skillPopupWaitTime;
}

void PVSkillPanel::RequestIcon(Object& target, int skillImg)
{
    Connector->GetSkillIcon(target, std::to_string(skillImg));
}

// The command names the card by skillDataId, whereas the cut-in picture is fetched by skillMstId.
// The cut-in is asked for in either mode.
void PVSkillPanel::RequestSkill(const SkillParamHolder& skill, std::function<void()> /*onFinished*/)
{
    if (const auto solo = ISoloLink::IfMarked()) {
        solo->SkillActionReceiver(skill.skillDataId);
    } else {
        Connector->SkillActionReceiver(skill.skillDataId);
    }
    Connector->GetSkillCutin(CutinCore, skill.skillMstId);
}

RoutineHandle PVSkillPanel::RequestRefill()
{
    // A panel without a Connector gets its new hand from the solo link.
    return Connector ? Connector->CardRefillCall() : ISoloLink::InScene()->CardRefillCall();
}

PVArtPanel::PVArtPanel(PVJsonHolder& link) : Connector(link)
{
    popup.restoresTitle = true;
}

JsonObject PVArtPanel::Context() const
{
    return Connector->context;
}

void PVArtPanel::RequestArt(const std::string& artId)
{
    Connector->ArtActionReceiver(artId);
}

bool PVArtPanel::IsArtAwaited() const
{
    return Connector->IsAwaited(PVJsonHolder::kArtCommand);
}

void PVArtPanel::RequestIcon(Object& target, const std::string& artImg)
{
    Connector->GetArtIcon(target, artImg);
}
