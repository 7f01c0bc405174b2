#pragma once

#include "campaign/screen/HudViews.h"

#include <functional>

namespace SingleCampaign {

namespace Structure {
struct SkillInfo;
} // namespace Structure

class BehaviourController;
class GetImageFromWeb;
class MainUI;
class SkillPopUpManager;
class ViewManager;

/// One of the five skill buttons: a tap uses the skill, and a long press asks about it.
class SkillParam : public Component {
public:
    static constexpr Seconds WAIT_COOL_TIME_MIN = 5s;
    static constexpr Seconds LONG_PRESS_DECISION_TIME = 0.5s;

    void SetSkill(const Structure::SkillInfo& skill);
    void Empty();
    void SetIcon(GetImageFromWeb& images) const;

    /// The cool-down, with the player's action-speed effect.
    Seconds WaitTime() const;
    /// False while the cool-down's animation runs.
    bool IsSkillActive() const;
    /// Nothing but a shown pop-up would keep a use from going ahead now.
    bool IsUsable() const;
    /// Whether its details may be shown: not during a joint attack, nor once the quest is over.
    bool MayDescribe() const;
    /// Uses the skill, if nothing forbids it.
    void SkillActivate();

    /// Blocks it for a time, in place of any earlier block.
    void SelfBlockBtnOn(Seconds duration);
    /// Blocks it until SelfBlockBtnCancel.
    void SelfBlockBtnOn_NoCallback();
    /// Ends the cool-down and any block.
    void SelfBlockBtnCancel();
    /// Ends the cool-down alone, as for a use that the room refused.
    void CancelCoolDown();

    void OnPress();
    void OnUp();

    /// 0 for an empty slot.
    int SkillID = 0;
    std::string SkillImg;
    double SP = 0;
    int SlotNum = 0;
    bool CanUse = true;
    bool IsWaiting = false;
    bool IsMovingTimer = false;

    SkillButtonView widgets;
    Ref<BehaviourController> behaviour;
    Ref<ViewManager> view;
    Ref<MainUI> mainUI;
    Ref<SkillPopUpManager> SkillPopUp;

private:
    void OnUpdate() override;

    void timeCount();
    void checkCanUse();
    /// Uncovers it when neither too little SP, a block, auto mode, a won wave nor an end holds
    /// it, with the cost in white.
    void SelfBlockBtnOff();
    bool IsUncovered() const;
    bool IsTakenByTheRoom() const;
    void WriteCost() const;
    void StartTimer();
    bool IsLongPress() const;
    /// Runs the action after the time, and after any wave change that is then under way.
    Routine waitmoments(Seconds duration, std::function<void()> action);

    Seconds waitTime{};
    Seconds pressTime{};
    bool isPress = false;
    RoutineHandle wait;
    RoutineHandle coolDown;
    RoutineHandle costLabel;
};

} // namespace SingleCampaign
