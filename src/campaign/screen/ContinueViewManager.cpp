/*
 * Lets a fallen player choose to go on while a countdown runs. ShowContinueDialog starts the
 * countdown, whose end takes the same path as the resign button: it reports the resignation,
 * closes the dialog and lets the quest fail. Meanwhile OnUpdate closes the dialog once the quest
 * is over.
 */
#include "campaign/screen/ContinueViewManager.h"

#include "campaign/field/SkillAction.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/ViewManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "engine/data/Text.h"

#include <algorithm>

namespace SingleCampaign {

namespace {

/// The countdown turns from white to red as its whole seconds run out.
Color CountDownColor(double remaining)
{
    constexpr std::array kPaleness{0.0, 0.0, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.8, 0.9, 1.0};
    // Beyond the table its last entry holds: 10 seconds or more give white, 4 gives a paleness of
    // 0.2, and below 3 the colour is pure red.
    const double pale = kPaleness.at(std::min<std::size_t>(ToInt(remaining), kPaleness.size() - 1));
    return {1, pale, pale};
}

} // namespace

void ContinueViewManager::ShowContinueDialog(const Structure::ContinueInfo& offer)
{
    ContinueMessageText->SetText(ReplaceAll(offer.text, "\\n", "\n"));
    ContinueButton->SetInteractable(offer.can_continue);
    if (offer.can_continue) {
        ContinueButtonText->color = Color::Bytes(255, 231, 0);
    }
    // Ends the countdown of an earlier offer, which could otherwise resign in the middle of this
    // one.
    countdownRoutine.Stop();
    countdownRoutine = Start(CountDown(offer.deadline));
}

Routine ContinueViewManager::CountDown(double remaining)
{
    // Zero is shown for a second too, so a deadline of 3 resigns after four waits.
    while (remaining >= 0) {
        ContinueCountDownTimerText->color = CountDownColor(remaining);
        ContinueCountDownTimerText->SetText(NumberText(remaining));
        remaining -= 1;
        co_await Wait(1s);
    }
    ContiunueDialog_ResignButton_OnClicked();
}

void ContinueViewManager::ContinueDialog_ContinueButton_OnClicked()
{
    SetActive(false);
    Controller->EmitContinueFact();
    const auto me = UsoloDataStore::Me();
    if (const Ref<SoldierAction> actor = me ? ViewManager::FindMember(me->uuid) : nullptr) {
        actor->GetObject().Get<SkillAction>()->BackToDefaultPosition();
    }
}

void ContinueViewManager::ContiunueDialog_ResignButton_OnClicked()
{
    Controller->EmitResignFact();
    SetActive(false);
    GameViewManager->QuestFailureApply();
}

void ContinueViewManager::OnUpdate()
{
    if (Controller->IsOver()) {
        SetActive(false);
    }
}

} // namespace SingleCampaign
