#pragma once

#include "engine/ui/Label.h"
#include "slot/reels/CustomSlot.h"

namespace Kavrel {

/// The base of a game on a machine: it activates the slot, follows its callbacks, and keeps
/// whichever of the labels the scene gives it up to date.
class BaseSlotGameUI : public Component {
public:
    /// Takes an entry of `betList`; refused unless the machine is idle.
    virtual bool SetBet(int index);
    void RaiseBet() { SetBet(betIndex + 1); }
    void LowerBet() { SetBet(betIndex - 1); }
    virtual void EnableNextLine() { slot->lineManager->EnableNextLine(); }
    virtual void DisableCurrentLine() { slot->lineManager->DisableCurrentLine(); }

    Ref<CustomSlot> slot;
    Ref<Label> textMoney;
    Ref<Label> textRoundCost;
    Ref<Label> textRound;
    Ref<Label> textIncome;
    Ref<Label> textBet;
    Ref<Label> textFreeSpin;
    Ref<Label> textBonus;
    Ref<Label> debugText;
    Ref<Object> goFreeSpin;
    Ref<Object> goBonus;
    std::vector<int> betList{1, 10, 100};
    int targetFrameRate = 70;
    int betIndex = 0;

protected:
    void OnCreate() override;

    virtual void OnActivated() { ShowDebugText("onActivated"); }
    virtual void OnDeactivated() { ShowDebugText("onDeactivated"); }
    virtual void OnRoundStart();
    virtual void OnReelStart(const ReelInfo& info);
    virtual void OnReelStop(const ReelInfo&) { ShowDebugText("onStopReel"); }
    virtual void OnProcessHit(const HitInfo& hit);
    virtual void OnRoundComplete() { ShowDebugText("onRoundComplete"); }
    virtual void OnSlotStateChange() { ShowDebugText("onSlotStateChange"); }
    virtual void OnSlotModeChange(const SlotModeInfo& info);
    virtual void OnLineSwitch(const LineInfo& info);

private:
    void ShowDebugText(std::string_view callback) const;
    void RefreshMoney() const;
    void RefreshBet() const;
    void RefreshRoundInfo() const;
    void RefreshIndicators() const;
};

} // namespace Kavrel
