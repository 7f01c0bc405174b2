/*
 * Adapts the shared skill panel to the raid. The panel's questions about SP, cool-down, refill and
 * pictures are answered through one connector, which also sends the chosen skill.
 */
#pragma once

#include "battle/common/screen/SkillPanel.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcMain.h"

/// The raid's skill cards, which are aimed at the marked enemy.
class GvcSkillAction : public SkillPanel {
public:
    explicit GvcSkillAction(GvcJsonHolder& link) : connector(link)
    {
        // Keeps a plain pointer to the link, which therefore has to outlive this panel.
        loadPicture = std::bind_front(&GvcJsonHolder::GetImg, &link);
    }

private:
    int PlayerSp() const override { return connector->MainClass->sp; }
    void SpendSp(int cost) override { connector->MainClass->SPCutBack(cost); }
    Seconds CoolDownTime() const override { return connector->skillPopupWaitTime; }
    RoutineHandle RequestRefill() override { return connector->CardRefillCall(); }

    void RequestIcon(Object& target, int skillImg) override
    {
        connector->GetSkillIcon(target, std::to_string(skillImg));
    }

    // The request goes by skillDataId, the cut-in by skillMstId.
    void RequestSkill(const SkillParamHolder& skill, std::function<void()> /*onFinished*/) override
    {
        connector->SkillActionReceiver(skill.skillDataId);
        connector->GetSkillCutin(CutinCore, skill.skillMstId);
    }

    Ref<GvcJsonHolder> connector;
};
