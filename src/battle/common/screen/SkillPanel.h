#pragma once

#include "battle/common/screen/CardHand.h"

class BattleScreen;

/// The list of skill cards and the pop-up from which one is used. A battle's own class says how
/// its server is asked.
class SkillPanel : public CardHand {
public:
    void SkillBtnPush();
    void SkillListClosePush();
    void SkillListCloseExe();

    /// Opens the pop-up of a slot's card; false if it holds none.
    virtual bool CardSelector(int slotIndex);
    /// Uses the chosen card, also when the player's points do not cover it.
    void SkillStart(std::function<void()> onFinished = {});
    void SkillPopUpClosePush();
    void SkillPopUpClose();
    /// Gives the screen back after the pop-up, with the cards covered for `coolDownTime`.
    void ButtonOnInSkill(Seconds coolDownTime);

    /// Asks for a new hand, once until the server answers.
    void CardReget();
    int GetActiveSkillNum() const;

    Ref<BattleScreen> screen;
    Ref<Object> CList;
    Ref<Object> SkillPopUp;
    Ref<Label> titleText;
    Ref<Label> noteText;
    Ref<Label> rangeText;
    Ref<Label> costText;
    Ref<Object> skillIcon;
    /// The skill's name on its cut-in, and the object that shows the cut-in's picture.
    Ref<Label> cutinNameText;
    Ref<Object> CutinCore;

    SkillParamHolder SkillParam;
    /// The attribute of the skill that was started last, which chooses its cut-in.
    int SkillAttr = 1;

private:
    virtual int PlayerSp() const = 0;
    virtual void SpendSp(int cost) = 0;
    virtual Seconds CoolDownTime() const = 0;
    virtual void RequestIcon(Object& target, int skillImg) = 0;
    /// Sends the command and loads the picture of its cut-in.
    virtual void RequestSkill(const SkillParamHolder& skill, std::function<void()> onFinished) = 0;
    /// Sends the refill; the routine ends with its answer handled.
    virtual RoutineHandle RequestRefill() = 0;
    /// Keeps the refill buttons from being pressed for a moment, and until the refill's answer.
    Routine RestRefill(RoutineHandle refill);
};
