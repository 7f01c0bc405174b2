/*
 * Fills in the hooks of the skill panel for the guild battle. SP is read from and spent through
 * Main, while pictures, skill use and refills go to the server link, or partly to a solo link when
 * one is marked. LeftSkillSelect opens its pick through CardSelector, so the siege rule there
 * holds for automatic choices too.
 */
#include "battle/guild/screen/SkillAction.h"

#include "battle/common/link/ISoloLink.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "foundation/util/UtilRand.h"

#include <algorithm>

void SkillAction::OnCreate()
{
    // The connector is looked up when a picture is wanted, not when this function is stored.
    loadPicture = [this](Object& target, const std::string& cardId, Seconds delay) {
        connector->GetImg(target, cardId, delay);
    };
}

bool SkillAction::CardSelector(int slotIndex)
{
    if (!SkillPanel::CardSelector(slotIndex)) {
        return false;
    }
    if (main->IsSiegeCalled()) {
        screen->SkillStartBtnGroup.BtnDisable();
    }
    return true;
}

SkillAction::Choice SkillAction::LeftSkillSelect()
{
    const auto isDealt = [](const CardSlot& slot) { return !slot.card.cardMstId.empty(); };
    if (IsRefillOffered() || std::ranges::none_of(slots, isDealt)) {
        return Choice::NoCard;
    }
    // A card being used lies face down until its answer, and is no choice; while every card is,
    // there is nothing to do but wait.
    if (std::ranges::none_of(slots, &CardSlot::HoldsCard)) {
        return Choice::Unknown;
    }
    std::vector<int> weights;
    for (const CardSlot& slot : slots) {
        weights.push_back(slot.HoldsCard() ? 1 : 0);
    }
    // The front slot has priority. If it lies face down and the next two hold cards, the weights
    // begin 0, 1, 1 and the draw decides.
    const int index = slots.front().HoldsCard() ? 0 : UtilRand::GetIndex(weights);
    // Cost is checked before anything opens, and for the picked card alone: with 20 SP and a pick
    // costing 30 the answer is LessSp, even if another slot holds a cheaper card.
    if (main->sp < slots[index].card.cardCost) {
        return Choice::LessSp;
    }
    return CardSelector(index) ? Choice::Ok : Choice::Unknown;
}

int SkillAction::PlayerSp() const
{
    return main->sp;
}

void SkillAction::SpendSp(int cost)
{
    main->SPCutBack(cost);
}

Seconds SkillAction::CoolDownTime() const
{
    return ISoloLink::IfMarked() ? 0s : connector->skillPopupWaitTime;
}

void SkillAction::RequestIcon(Object& target, int skillImg)
{
    connector->GetSkillIcon(target, std::to_string(skillImg));
}

void SkillAction::RequestSkill(const SkillParamHolder& skill, std::function<void()> onFinished)
{
    if (const auto solo = ISoloLink::IfMarked()) {
        solo->SkillActionReceiver(skill.skillDataId);
    } else {
        connector->SkillActionReceiver(skill.skillDataId, std::move(onFinished));
    }
    connector->GetSkillCutin(CutinCore, skill.skillMstId);
}

RoutineHandle SkillAction::RequestRefill()
{
    // Without a connector the refill goes to the solo link found in the scene, so one of the two
    // must exist.
    return connector ? connector->CardRefillCall() : ISoloLink::InScene()->CardRefillCall();
}
