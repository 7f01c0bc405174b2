/*
 * Connects a slot machine to its labels and bet controls. OnCreate subscribes to the slot's
 * callbacks and activates it; each handler then names itself in the debug label, and some refresh
 * the figures their event affects. The Refresh methods keep no copies but read gameInfo and the
 * current mode afresh. SetBet moves betIndex and the slot's bet together.
 */
#include "slot/reels/BaseSlotGameUI.h"

#include "engine/core/Time.h"

namespace Kavrel {

namespace {

template <class Value>
void Show(const Ref<Label>& label, const Value& value,
          fmt::format_string<const Value&> format = "{}")
{
    if (label) {
        label->SetText(fmt::format(format, value));
    }
}

} // namespace

bool BaseSlotGameUI::SetBet(int index)
{
    // Hits are paid at the bet in force when they are processed, so a change during a spin would
    // pay at another bet than was charged. The range check also serves RaiseBet and LowerBet: with
    // three entries, raising from index 2 asks for 3 and changes nothing.
    if (!slot->isIdle() || index < 0 || index >= std::ssize(betList)) {
        return false;
    }
    betIndex = index;
    slot->SetBet(betList[index]);
    RefreshBet();
    return true;
}

void BaseSlotGameUI::OnCreate()
{
    CustomSlot::Callbacks& on = slot->callbacks;
    on.onActivated.Add(this, &BaseSlotGameUI::OnActivated);
    on.onDeactivated.Add(this, &BaseSlotGameUI::OnDeactivated);
    on.onRoundStart.Add(this, &BaseSlotGameUI::OnRoundStart);
    on.onReelStart.Add(this, &BaseSlotGameUI::OnReelStart);
    on.onReelStop.Add(this, &BaseSlotGameUI::OnReelStop);
    on.onProcessHit.Add(this, &BaseSlotGameUI::OnProcessHit);
    on.onRoundComplete.Add(this, &BaseSlotGameUI::OnRoundComplete);
    on.onSlotStateChange.Add(this, &BaseSlotGameUI::OnSlotStateChange);
    on.onSlotModeChange.Add(this, &BaseSlotGameUI::OnSlotModeChange);
    on.onLineSwitch.Add(this, &BaseSlotGameUI::OnLineSwitch);
    // Comes after the subscriptions, so that onActivated is not missed, and before the refreshes,
    // which need the modes that activation initializes.
    slot->Activate();

    Time::SetTargetFrameRate(targetFrameRate);
    // Goes straight to the slot, because SetBet above refuses while the machine is not idle. A
    // betIndex outside the list throws here.
    slot->SetBet(betList.at(betIndex));
    RefreshMoney();
    RefreshBet();
    RefreshIndicators();
}

void BaseSlotGameUI::OnRoundStart()
{
    ShowDebugText("onRoundStart");
    RefreshRoundInfo();
}

void BaseSlotGameUI::OnReelStart(const ReelInfo& info)
{
    ShowDebugText("onStartSpin");
    if (info.isFirstReel()) {
        RefreshRoundInfo();
        RefreshMoney();
    }
}

void BaseSlotGameUI::OnProcessHit(const HitInfo& hit)
{
    ShowDebugText("onProcessHit");
    // Other pay types leave the balance alone; their free spins and bonuses appear through
    // RefreshRoundInfo.
    if (hit.hitSymbol->payType == Symbol::PayType::Normal) {
        RefreshMoney();
    }
    RefreshRoundInfo();
}

void BaseSlotGameUI::OnSlotModeChange(const SlotModeInfo&)
{
    ShowDebugText("onSlotModeChange");
    RefreshIndicators();
    RefreshRoundInfo();
}

void BaseSlotGameUI::OnLineSwitch(const LineInfo&)
{
    ShowDebugText("onLineSwitch");
    // The round cost depends on the number of active lines, even though the bet itself stays the
    // same.
    RefreshBet();
    RefreshRoundInfo();
}

void BaseSlotGameUI::ShowDebugText(std::string_view callback) const
{
    Show(debugText, callback, "Last Callback: {}");
}

void BaseSlotGameUI::RefreshMoney() const
{
    Show(textMoney, slot->gameInfo.balance);
}

void BaseSlotGameUI::RefreshBet() const
{
    Show(textBet, slot->gameInfo.bet);
    Show(textRoundCost, slot->gameInfo.roundCost());
}

void BaseSlotGameUI::RefreshRoundInfo() const
{
    const GameInfo& info = slot->gameInfo;
    // Counts from 1: with 4 rounds completed, the fifth is shown.
    Show(textRound, info.roundsCompleted + 1, "Round. {}");
    Show(textIncome, info.roundBalance, "( {} )");
    Show(textFreeSpin, info.freeSpins);
    Show(textBonus, info.bonuses);
}

void BaseSlotGameUI::RefreshIndicators() const
{
    if (goFreeSpin) {
        goFreeSpin->SetActive(slot->modes.current == &slot->modes.freeSpinMode);
    }
    if (goBonus) {
        goBonus->SetActive(slot->modes.current == &slot->modes.bonusMode);
    }
}

} // namespace Kavrel
