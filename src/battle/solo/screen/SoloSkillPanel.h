#pragma once

#include "battle/common/screen/SkillPanel.h"

class CutinReceiver;
class SoloJsonHolder;

/// The solo battle's skill cards. The cut-in starts with the tap, before the server has answered.
class SoloSkillPanel : public SkillPanel {
public:
    explicit SoloSkillPanel(SoloJsonHolder& link);

    /// Lets the steps that the cut-in has held back go on.
    void CutinEnd() const;

    Ref<CutinReceiver> cutin;

private:
    int PlayerSp() const override;
    void SpendSp(int cost) override;
    Seconds CoolDownTime() const override;
    void RequestIcon(Object& target, int skillImg) override;
    void RequestSkill(const SkillParamHolder& skill, std::function<void()> onFinished) override;
    RoutineHandle RequestRefill() override;

    Ref<SoloJsonHolder> link;
};
