/*
 * Runs a slot machine as a state machine driven by OnUpdate. A round goes from Idle through
 * SpinStarting, Spinning and SpinStopping to Result, then to NotStarted until StartRound opens the
 * next. Starts of reels, timers and hit effects go through one event queue, and while it is busy
 * OnUpdate does nothing else, so effects hold up the round. Stopping runs beside the queue as a
 * routine. is_stopped_reels records which reels were told to stop, and currentReelIndex how many;
 * both are reset by StartSpin and advanced in MarkStopped.
 */
#include "slot/reels/CustomSlot.h"

#include "engine/core/Time.h"
#include "slot/reels/Util.h"

#include <algorithm>

namespace Kavrel {

using SpinMode = SlotMode::SpinMode;
using Way = SlotEffectManager::EffectTransition::Way;

bool ReelInfo::isLastReel() const
{
    return reel == reel->slot->reels.back();
}

void CustomSlot::OnCreate()
{
    if (config.autoActivate) {
        Activate();
    }
}

void CustomSlot::OnUpdate()
{
    // While an event runs, the state below does not advance, which keeps the next hit check
    // waiting for the last effect.
    if (RunEvents()) {
        return;
    }
    const auto isSpinning = [](const Ref<Reel>& reel) { return reel->isSpinning; };
    if (roundState == State::Idle) {
        // Catches a forced spin that StartRound could not begin because the machine was still
        // locked, for instance when StartRound itself was called from a queued timer.
        if (currentMode().forcePlay) {
            StartSpin();
        }
        // A reel told to stop may still be turning, so hits are checked only once no reel reports
        // that it is spinning.
        debug.OnUpdate(*this);
    } else if (roundState == State::SpinStopping && std::ranges::none_of(reels, isSpinning)) {
        callbacks.onRoundInterval.Raise();
        SwitchState(State::Result);
    } else if (roundState == State::Result) {
        CheckHits();
    }
}

void CustomSlot::Activate()
{
    Initialize();
    Time::SetScale(1);
    SetActive(true);
    effects.transitionIn.Play(*this, Way::In, [this] {
        if (!debug.skipIntro) {
            effects.introAnimation.Play(*this);
        }
        // A slot that was hidden in mid-round and is activated again keeps its round. Otherwise
        // the start is queued, and takes its turn behind events already waiting.
        if (roundState == State::NotStarted && config.autoStartRound) {
            AddEvent(Util::Timer(this, 0s, [this] { StartRound(); }));
        }
        callbacks.onActivated.Raise();
    });
}

void CustomSlot::Deactivate(bool destroy)
{
    effects.transitionOut.Play(*this, Way::Out, [this, destroy] {
        // Listeners are told before the object is destroyed or hidden.
        callbacks.onDeactivated.Raise();
        destroy ? GetObject().Destroy() : SetActive(false);
    });
}

void CustomSlot::Validate()
{
    symbolManager->Validate(*this);
    lineManager->Validate(*this);
    reels = layoutReel->GetObject().GetAllBelow<Reel>();
    rows = layoutRow->GetObject().GetAllBelow<Row>();
    for (const Ref<Reel>& reel : reels) {
        reel->Validate();
    }
}

void CustomSlot::StartRound()
{
    gameInfo.OnStartRound();
    // SwitchMode acts only in Idle, so the state must change first. The mode is then settled
    // before the listeners hear of the round and before forcePlay is read.
    SwitchState(State::Idle);
    SwitchMode();
    symbolManager->OnStartRound();
    lineManager->OnStartRound();
    callbacks.onRoundStart.Raise();
    if (currentMode().forcePlay) {
        Play();
    }
}

void CustomSlot::Play()
{
    // A press that starts a spin does nothing more. The lock check keeps a press from stopping
    // reels whose starts are still queued.
    if (StartSpin() || isLocked() || roundState != State::Spinning) {
        return;
    }
    switch (currentMode().spinMode) {
    case SpinMode::ManualStopAll:
        StopSpin();
        break;
    case SpinMode::ManualStopOne:
        StopReel();
        break;
    case SpinMode::ManualStartOne:
        // Stopping raises currentReelIndex, so StartReel takes the next reel: after reel 0 stops,
        // reel 1 starts. After the last reel the index is out of range and nothing starts.
        StopReel();
        StartReel();
        break;
    case SpinMode::AutoStop:
        break;
    }
}

bool CustomSlot::StartSpin(Seconds duration)
{
    if (!isIdle()) {
        return false;
    }
    const SlotMode& mode = currentMode();
    StopPlaybackResult();
    SwitchState(State::SpinStarting);
    // Only a spin without an explicit duration takes the mode's own: an autoStopTime of 2s gives
    // 2.1s.
    if (duration == 0s && mode.spinMode == SpinMode::AutoStop) {
        duration = mode.autoStopTime + 0.1s;
    }
    // Must precede OnStartSpin below, which charges for the lines active at that moment.
    if (debug.alwaysMaxLines) {
        lineManager->SwitchAllLines(true, true, true);
    }
    currentReelIndex = 0;
    is_stopped_reels.assign(reels.size(), false);
    if (mode.spinMode == SpinMode::ManualStartOne) {
        StartReel();
    } else {
        QueueReelStarts(reels, debug.fastSpin ? 0s : mode.spinStartDelay);
    }
    gameInfo.OnStartSpin();
    gameInfo.OnStartRound();
    if (duration > 0s) {
        // Queued behind the reel starts, so the timer is not activated until they have finished.
        AddEvent(Util::Timer(this, duration, {}, [this] { StopSpin(); }));
    }
    return true;
}

void CustomSlot::StartReel()
{
    if (const Ref<Reel> reel = GetReelAt(currentReelIndex)) {
        QueueReelStarts({reel}, currentMode().spinStartDelay);
    }
}

void CustomSlot::StopSpin()
{
    // The state changes at once, so further presses of Play are ignored while the routine stops
    // the reels one by one.
    SwitchState(State::SpinStopping);
    Start(StopRemainingReels());
}

void CustomSlot::StopReel()
{
    if (const int index = NextReelToStop(); GetReelAt(index)) {
        MarkStopped(index);
    }
}

std::optional<int> CustomSlot::StopReel(int index)
{
    // A reel that is stopped before its start would be started afterwards, and spin for ever.
    const Ref<Reel> reel = GetReelAt(index);
    // A braking reel may still report that it is spinning; the flag keeps it from being counted
    // twice, which would end the spin too early.
    if (!reel || !reel->isSpinning || is_stopped_reels[index]) {
        return std::nullopt;
    }
    return MarkStopped(index);
}

void CustomSlot::SetManipulation(int rowOffset, const std::vector<int>& stripIndexes)
{
    // Surplus entries are ignored, and reels beyond the end of a short list keep the manipulation
    // they had.
    for (std::size_t i = 0; i < std::min(reels.size(), stripIndexes.size()); ++i) {
        reels[i]->manipulation = {.rowOffset = rowOffset, .index = stripIndexes[i]};
    }
}

void CustomSlot::SetManipulation(int rowOffset, const std::vector<Ref<Symbol>>& symbols)
{
    for (std::size_t i = 0; i < std::min(reels.size(), symbols.size()); ++i) {
        reels[i]->manipulation = {.rowOffset = rowOffset, .symbol = symbols[i]};
    }
}

void CustomSlot::SetManipulation(int rowOffset, const Ref<Symbol>& symbol)
{
    SetManipulation(rowOffset, std::vector(reels.size(), symbol));
}

void CustomSlot::SetManipulation(int rowOffset, std::string_view symbolName)
{
    // An unknown name leaves the present manipulation in place.
    if (const Ref<Symbol> symbol = symbolManager->GetSymbol(symbolName)) {
        SetManipulation(rowOffset, symbol);
    }
}

void CustomSlot::ClearManipulation()
{
    for (const Ref<Reel>& reel : reels) {
        reel->manipulation.reset();
    }
}

SlotEvent& CustomSlot::AddEvent(std::unique_ptr<SlotEvent> event)
{
    // The reference stays valid when the event moves from the queue to currentEvent, but not after
    // the event has finished.
    return *events.emplace_back(std::move(event));
}

SlotEvent& CustomSlot::AddEvent(const Tween& tween)
{
    return AddEvent(std::make_unique<EventTweenSequence>(tween));
}

void CustomSlot::SwitchMode()
{
    if (roundState == State::Idle) {
        modes.SwitchMode();
    }
}

void CustomSlot::AddFreeSpin(int amount)
{
    // Never falls below zero: 1 with an amount of -3 gives 0.
    gameInfo.freeSpins = std::max(gameInfo.freeSpins + amount, 0);
}

void CustomSlot::AddBonus(int amount)
{
    gameInfo.bonuses = std::max(gameInfo.bonuses + amount, 0);
}

void CustomSlot::ShowResult()
{
    for (const Ref<Line>& line : lineManager->lines) {
        CheckHit(line->hitInfo);
    }
}

void CustomSlot::StartPlaybackResult()
{
    auto hits = HitRecords();
    // Works on a copy of the list, so the records of lines that did not win stay with their lines.
    std::erase_if(hits, [](const auto& hit) { return !hit->isHit(); });
    if (hits.empty()) {
        return;
    }
    // When no line wins, the last scatter leads.
    if (!hits.front()->line) {
        // Lines come first in the records, so a front without a line means that all are scatters:
        // A, B, C becomes C, A, B.
        std::ranges::rotate(hits, hits.end() - 1);
    }
    sequenceResult = Tween::Sequence(this);
    for (const auto& hit : hits) {
        sequenceResult.Append(DisplayHitEffect(hit));
    }
}

void CustomSlot::StopPlaybackResult()
{
    // The member is emptied before the old sequence completes, so anything that completion calls
    // finds no playback there.
    std::exchange(sequenceResult, {}).Complete();
}

std::vector<Ref<SymbolHolder>> CustomSlot::GetVisibleHolders() const
{
    std::vector<Ref<SymbolHolder>> holders;
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (config.isRowValid(row)) {
            std::ranges::copy(rows[row]->holders, std::back_inserter(holders));
        }
    }
    return holders;
}

std::vector<Ref<SymbolHolder>> CustomSlot::GetAllHolders() const
{
    std::vector<Ref<SymbolHolder>> holders;
    for (const Ref<Reel>& reel : reels) {
        std::ranges::copy(reel->holders, std::back_inserter(holders));
    }
    return holders;
}

Ref<Reel> CustomSlot::GetReelAt(int index) const
{
    return index >= 0 && index < std::ssize(reels) ? reels[index] : nullptr;
}

void CustomSlot::Initialize()
{
    // Later activations skip all of this. Validate comes first because the stop flags are sized by
    // the reels it collects; when it is skipped, reels and rows must already be filled.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    if (!config.advanced.skipStartupValidation) {
        Validate();
    }
    modes.Initialize();
    layout.SetActiveLayout(false);
    lineManager->SwitchAllLines(false, true, true);
    // With every reel marked as stopped, NextReelToStop finds nothing before the first spin.
    is_stopped_reels.assign(reels.size(), true);
}

void CustomSlot::SwitchState(State next)
{
    roundState = next;
    callbacks.onSlotStateChange.Raise();
}

bool CustomSlot::RunEvents()
{
    if (currentEvent) {
        currentEvent->Tick();
        if (!currentEvent->isDeactivated) {
            return true;
        }
        // A finished event gives way to the next in the same frame; with an empty queue the
        // machine itself goes on in this frame.
        currentEvent.reset();
    }
    if (events.empty()) {
        return false;
    }
    currentEvent = std::move(events.front());
    events.pop_front();
    currentEvent->Activate();
    return true;
}

void CustomSlot::QueueReelStarts(const std::vector<Ref<Reel>>& starting, Seconds delay)
{
    const Tween sequence = Tween::Sequence(this);
    for (const Ref<Reel>& reel : starting) {
        sequence.Append(Util::Timer(this, delay, [reel] { reel->Spin(); }));
    }
    sequence.Append(Util::Timer(this, currentMode().reelAccelerateTime, [this] {
        // A quick player may have stopped every reel by now.
        if (roundState == State::SpinStarting) {
            SwitchState(State::Spinning);
        }
    }));
    AddEvent(sequence);
}

Routine CustomSlot::StopRemainingReels()
{
    while (const Ref<Reel> reel = GetReelAt(NextReelToStop())) {
        // Its start may still be queued, and would set it spinning again.
        co_await Until([&] { return reel->isSpinning || !isLocked(); });
        StopReel();
        if (!GetReelAt(NextReelToStop())) {
            break;
        }
        // The next reel waits until this one has found its symbol, then for the mode's delay. The
        // break above spares the last reel both waits.
        co_await Until([&] { return !reel->isSearchingForSymbol; });
        co_await Wait(debug.fastSpin ? 0s : currentMode().spinStopDelay);
    }
}

int CustomSlot::MarkStopped(int index)
{
    reels[index]->Stop();
    is_stopped_reels[index] = true;
    // Counts stops rather than positions: if reel 2 of three is stopped first, the result is 1,
    // and the third stop, whichever reel it is, changes the state.
    if (++currentReelIndex == std::ssize(reels)) {
        SwitchState(State::SpinStopping);
    }
    return currentReelIndex;
}

int CustomSlot::NextReelToStop() const
{
    // With flags true, false, true this gives 1. When all are true it gives the number of reels,
    // for which GetReelAt returns null.
    return static_cast<int>(std::find(is_stopped_reels.begin(), is_stopped_reels.end(), false) -
                            is_stopped_reels.begin());
}

void CustomSlot::CheckHits()
{
    // One hit a frame: its effect is queued, and runs before the next check.
    for (const auto& record : HitRecords()) {
        // Records already processed return false, so each frame resumes at the first unchecked
        // one. Only a pass without a new hit completes the round.
        if (CheckHit(record)) {
            return;
        }
    }
    gameInfo.OnRoundComplete();
    ClearManipulation();
    SwitchState(State::NotStarted);
    callbacks.onRoundComplete.Raise();
    if (effects.lineHitEffect.displayAsPlayback) {
        // Must come before StartRound, which replaces the scatter records that the playback reads.
        StartPlaybackResult();
    }
    if (config.autoStartRound) {
        StartRound();
    }
}

std::vector<std::shared_ptr<HitInfo>> CustomSlot::HitRecords() const
{
    std::vector<std::shared_ptr<HitInfo>> records;
    for (const Ref<Line>& line : lineManager->lines) {
        records.push_back(line->hitInfo);
    }
    std::ranges::copy_if(gameInfo.scatterHitInfos, std::back_inserter(records),
                         [](const auto& scatter) { return !scatter->hitSymbol->ignoreThisRound; });
    return records;
}

bool CustomSlot::CheckHit(const std::shared_ptr<HitInfo>& record)
{
    const bool isHit = record->ProcessHitCheck(*this);
    if (isHit) {
        ProcessHit(record);
    }
    return isHit;
}

void CustomSlot::ProcessHit(const std::shared_ptr<HitInfo>& hit)
{
    // Only Normal pay is multiplied by the bet: a pay of 5 at bet 10 adds 50, whereas free spins
    // and bonuses are added as they are. The credit comes before the effect is queued, so
    // listeners to onProcessHit read the new balance.
    hit->payout = hit->hitSymbol->GetPayAmount(hit->hitChains);
    gameInfo.AddHit();
    switch (hit->hitSymbol->payType) {
    case Symbol::PayType::Normal:
        gameInfo.AddBalance(hit->payout * gameInfo.bet, hit.get());
        break;
    case Symbol::PayType::FreesSpin:
        AddFreeSpin(hit->payout);
        break;
    case Symbol::PayType::Bonus:
        AddBonus(hit->payout);
        break;
    case Symbol::PayType::Custom:
        break;
    }
    if (!effects.lineHitEffect.displayAsPlayback) {
        AddEvent(DisplayHitEffect(hit));
    }
}

Tween CustomSlot::DisplayHitEffect(const std::shared_ptr<HitInfo>& hit)
{
    const auto* effect = effects.GetHitEffect(*hit);
    // Without an effect the sequence lasts one second by itself; otherwise the joined effects give
    // it its length. The callback shares ownership of the record, which may outlive its round in a
    // playback.
    const Tween sequence =
        Util::Sequence(this, effect ? 0s : 1s, [this, hit] { callbacks.onProcessHit.Raise(*hit); });
    if (effect) {
        for (int position = 0; position < hit->hitChains; ++position) {
            sequence.Join(effect->Play(*hit->hitHolders[position], position));
        }
        if (hit->line) {
            sequence.Join(effects.lineHitEffect.Play(*hit->line, effect->duration));
        }
    }
    return sequence;
}

} // namespace Kavrel
