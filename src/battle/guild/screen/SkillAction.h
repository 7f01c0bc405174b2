#pragma once

#include "battle/common/screen/SkillPanel.h"

class JsonHolder;
class Main;

/// The guild battle's skill cards, which auto-play can also choose from.
class SkillAction : public SkillPanel {
public:
    /// `Unknown`: the chosen card cannot be opened, and nothing is to be done.
    enum class Choice { Ok, NoCard, LessSp, Unknown };

    /// In a siege a card can be read but not used.
    bool CardSelector(int slotIndex) override;
    /// Opens the first card that can be used or, when that slot holds none, any other that can.
    Choice LeftSkillSelect();

    Ref<JsonHolder> connector;
    Ref<Main> main;

private:
    void OnCreate() override;
    int PlayerSp() const override;
    void SpendSp(int cost) override;
    Seconds CoolDownTime() const override;
    void RequestIcon(Object& target, int skillImg) override;
    void RequestSkill(const SkillParamHolder& skill, std::function<void()> onFinished) override;
    RoutineHandle RequestRefill() override;
};
