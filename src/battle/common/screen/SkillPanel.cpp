/*
 * Leads the player from the card list through the pop-up to the sent skill. CardSelector fills
 * SkillParam and SkillStart sends it, so a card must be selected before a start. Sending and
 * closing both end in ButtonOnInSkill, which lifts the grey-out and sets the cool-down.
 */
#include "battle/common/screen/SkillPanel.h"

#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/ScreenSounds.h"

#include <algorithm>

namespace {

constexpr Seconds kRefillGuard = 1s;

} // namespace

void SkillPanel::SkillBtnPush()
{
    PlayTapSound();
    screen->ShowMiddleButtons(false);
    CList->SetActive(true);
}

void SkillPanel::SkillListClosePush()
{
    PlayCloseSound();
    SkillListCloseExe();
}

void SkillPanel::SkillListCloseExe()
{
    CList->SetActive(false);
    screen->ShowMiddleButtons(true);
}

bool SkillPanel::CardSelector(int slotIndex)
{
    const CardSlot& slot = slots.at(slotIndex);
    // Asks only for a card that lies face up, not whether the points cover it. For an empty slot
    // nothing opens and SkillParam keeps its last card.
    if (!slot.HoldsCard()) {
        return false;
    }
    PlayTapSound();
    SkillPopUp->SetActive(true);
    screen->GreyOutObject->SetActive(true);

    SkillParam = SkillParamHolder::Of(slot.card);
    titleText->SetText(SkillParam.skillName);
    noteText->SetText(SkillParam.skillNote);
    rangeText->SetText(SkillParam.skillRange);
    costText->SetText(std::to_string(SkillParam.skillCost));
    RequestIcon(*skillIcon, SkillParam.skillImg);
    return true;
}

void SkillPanel::SkillStart(std::function<void()> onFinished)
{
    // A copy, so that every step below works on the same card even if SkillParam changes.
    const SkillParamHolder skill = SkillParam;
    cutinNameText->SetText(skill.skillName);
    SkillAttr = skill.attribute;
    // Compared before SpendSp is called below. Points equal to the cost are enough: a cost of 40
    // turns the card face down at 40 points, not at 39.
    if (PlayerSp() >= skill.skillCost) {
        Spend(skill.skillDataId);
    }
    PlayTapSound();
    RequestSkill(skill, std::move(onFinished));
    SkillPopUp->SetActive(false);
    ButtonOnInSkill(CoolDownTime());
    screen->BtnDisable();
    SpendSp(skill.skillCost);
}

void SkillPanel::SkillPopUpClosePush()
{
    PlayCloseSound();
    SkillPopUpClose();
}

void SkillPanel::SkillPopUpClose()
{
    SkillPopUp->SetActive(false);
    // A cool-down of 0 uncovers the cards at once, in place of one that still runs.
    ButtonOnInSkill(0s);
}

void SkillPanel::ButtonOnInSkill(Seconds coolDownTime)
{
    screen->LiftGreyOut();
    CoolDown(coolDownTime);
}

void SkillPanel::CardReget()
{
    PlayTapSound();
    // The request is made first and its handle passed on, so it is under way while RestRefill
    // waits.
    Start(RestRefill(RequestRefill()));
}

Routine SkillPanel::RestRefill(RoutineHandle refill)
{
    SetRefillUsable(false);
    // The buttons stay locked for the longer of the two waits: an answer after 0.3 s frees them at
    // 1 s, one after 3 s at 3 s.
    co_await Wait(kRefillGuard);
    co_await refill;
    SetRefillUsable(true);
}

int SkillPanel::GetActiveSkillNum() const
{
    // Cards that cost more than the points count too, as they still lie face up.
    return static_cast<int>(std::ranges::count_if(slots, &CardSlot::HoldsCard));
}
