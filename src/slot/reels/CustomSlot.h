#pragma once

#include "engine/ui/Layouts.h"
#include "slot/reels/GameInfo.h"
#include "slot/reels/LineManager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/SlotDebug.h"
#include "slot/reels/SlotEffectManager.h"
#include "slot/reels/SlotEvent.h"
#include "slot/reels/SlotLayouter.h"
#include "slot/reels/SlotModeManager.h"
#include "slot/reels/SymbolManager.h"

#include <deque>

namespace Kavrel {

/// What a machine's pieces are made from.
struct SkinManager {
    /// Fills the gaps of a strip.
    Ref<Symbol> defaultSymbol;
    Template line;
    Template symbolHolder;
    Template row;
    Template reel;
    /// One straight stroke of a line's path.
    Template lineTrail;
    Template symbolBorder;
    Template paytableItem;
};

struct ReelInfo {
    bool isFirstReel() const { return reel->index == 0; }
    bool isLastReel() const;

    Ref<Reel> reel;
};

struct SlotModeInfo {
    const SlotMode* lastMode;
};

struct BalanceInfo {
    const HitInfo* hitInfo;
    int amount;
};

struct LineInfo {
    bool isLineEnabled() const { return line && line->isLineEnabled; }

    Ref<Line> line;
};

/// A general slot machine. It runs the round, from the spin to the payment of its hits, and plays
/// queued events one after another; while any is waiting or running, the machine is locked.
class CustomSlot : public Component {
public:
    enum class State { NotStarted, Idle, SpinStarting, Spinning, SpinStopping, Result };

    struct Callbacks {
        Event<> onActivated;
        Event<> onDeactivated;
        Event<> onRoundStart;
        Event<const ReelInfo&> onReelStart;
        Event<> onNewSymbolAppear;
        /// As the reel begins to brake.
        Event<const ReelInfo&> onReelStop;
        Event<> onRoundInterval;
        /// As the hit's effect begins.
        Event<const HitInfo&> onProcessHit;
        Event<> onRoundComplete;
        Event<> onSlotStateChange;
        Event<const SlotModeInfo&> onSlotModeChange;
        Event<const BalanceInfo&> onAddBalance;
        Event<const LineInfo&> onLineSwitch;
    };

    void Activate();
    /// After the exit transition the slot's object is destroyed, or only hidden.
    void Deactivate(bool destroy);
    /// Collects the symbols, lines, reels and rows, and puts every holder on its row.
    void Validate();

    void StartRound();
    /// The one button of a machine: starts a spin or, in the manual modes, stops reels.
    void Play();
    /// With a duration the spin then stops by itself. False when the machine is not idle.
    bool StartSpin(Seconds duration = {});
    void StartReel();
    /// Stops the remaining reels from the left.
    void StopSpin();
    /// Stops the leftmost remaining reel.
    void StopReel();
    /// Gives the stop order, from 1, or nothing for a reel that has stopped or not yet started.
    std::optional<int> StopReel(int index);

    /// These force where the reels stop, until the round completes.
    void SetManipulation(int rowOffset, const std::vector<int>& stripIndexes);
    void SetManipulation(int rowOffset, const std::vector<Ref<Symbol>>& symbols);
    void SetManipulation(int rowOffset, const Ref<Symbol>& symbol);
    void SetManipulation(int rowOffset, std::string_view symbolName);
    void ClearManipulation();

    SlotEvent& AddEvent(std::unique_ptr<SlotEvent> event);
    SlotEvent& AddEvent(const Tween& tween);

    /// Only while idle: takes the mode that is due.
    void SwitchMode();
    void AddFreeSpin(int amount);
    void AddBonus(int amount);
    void SetBet(int amount) { gameInfo.bet = amount; }

    /// Checks every line that has not been checked in this round, and pays its hit.
    void ShowResult();
    void StartPlaybackResult();
    void StopPlaybackResult();

    /// Row by row from the top.
    std::vector<Ref<SymbolHolder>> GetVisibleHolders() const;
    std::vector<Ref<SymbolHolder>> GetAllHolders() const;
    Ref<Reel> GetReelAt(int index) const;

    State state() const { return roundState; }
    bool isLocked() const { return currentEvent || !events.empty(); }
    bool isIdle() const { return !isLocked() && roundState == State::Idle; }
    const SlotMode& currentMode() const { return *modes.current; }

    SkinManager skin;
    Ref<LineManager> lineManager;
    Ref<SymbolManager> symbolManager;
    Ref<GridLayout> layoutReel;
    Ref<GridLayout> layoutRow;
    Ref<Object> mainScreen;
    SlotConfig config;
    SlotModeManager modes{*this};
    SlotEffectManager effects{*this};
    Callbacks callbacks;
    SlotLayouter layout{*this};
    SlotDebug debug;
    GameInfo gameInfo{*this};
    std::vector<Ref<Reel>> reels;
    std::vector<Ref<Row>> rows;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Initialize();
    void SwitchState(State next);
    /// False when there is no event to run in this frame.
    bool RunEvents();
    void QueueReelStarts(const std::vector<Ref<Reel>>& starting, Seconds delay);
    Routine StopRemainingReels();
    int MarkStopped(int index);
    int NextReelToStop() const;
    void CheckHits();
    std::vector<std::shared_ptr<HitInfo>> HitRecords() const;
    /// Pays the record if this check finds it to be a hit.
    bool CheckHit(const std::shared_ptr<HitInfo>& record);
    void ProcessHit(const std::shared_ptr<HitInfo>& hit);
    Tween DisplayHitEffect(const std::shared_ptr<HitInfo>& hit);

    State roundState = State::NotStarted;
    bool isInitialized = false;
    /// How many reels have been stopped in this spin.
    int currentReelIndex = 0;
    std::vector<bool> is_stopped_reels;
    std::deque<std::unique_ptr<SlotEvent>> events;
    std::unique_ptr<SlotEvent> currentEvent;
    Tween sequenceResult;
};

} // namespace Kavrel
