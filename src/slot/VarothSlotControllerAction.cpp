/*
 * Steps of a state graph that turn controller calls and events into moves of the graph. An action
 * normally moves on with Finish or a named Send. The stake they share lives in Bet, and the
 * controller is looked up on the action's own object. Listeners are tied to the current visit of a
 * state.
 */
#include "slot/VarothSlotControllerAction.h"

#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "slot/screen/OddsTable.h"

namespace VarothSlotControllerAction {

namespace {

constexpr char kStoredRate[] = "bet_rate";

} // namespace

void Bet::Show(const VarothSlotController& controller) const
{
    bet_num->SetText(std::to_string(std::int64_t{controller.play_per_medal} * bet_rate));
    controller.m_oddsTable->SetRate(bet_rate);
}

VarothSlotController& VarothSlotControllerActionBase::Controller() const
{
    return *GetObject().Get<VarothSlotController>();
}

Routine VarothSlotControllerActionBase::AwaitSpin(Task<bool> spin)
{
    co_await std::move(spin) ? Finish() : Send("error");
}

Routine Setup::Run()
{
    // This action sends nothing after a refusal, so only the exit is left to the player.
    if (!co_await Controller().Setup()) {
        co_return;
    }
    const int stored = Service<StoredSettings>().GetInt(kStoredRate, 1);
    bet->bet_rate_max = Controller().max_bet_rate;
    // With a maximum of 3, a stored 5 falls back to 1.
    bet->bet_rate = stored >= 1 && stored <= bet->bet_rate_max ? stored : 1;
    Finish();
}

void Idle::OnEnter()
{
    Controller().OnStartAutoPlay.Add(ThisVisit(), [this] { Send("play_auto"); });
    bet->Show(Controller());
}

void NextBetRate::OnEnter()
{
    bet->bet_rate = bet->bet_rate < bet->bet_rate_max ? bet->bet_rate + 1 : 1;
    Service<StoredSettings>().SetInt(kStoredRate, bet->bet_rate);
    Finish();
}

void Play::OnEnter()
{
    // When locked, nothing starts and no event is sent.
    if (!Controller().IsLocked()) {
        Start(AwaitSpin(Controller().Play(bet->bet_rate)));
    }
}

void Playing::OnEnter()
{
    Controller().OnSlotPlayFinished.Add(ThisVisit(), [this] { Finish(); });
}

void PlayAutoStop::OnEnter()
{
    Start(Controller().autoPlayStop());
    Playing::OnEnter();
}

void ReelAdjust::OnEnter()
{
    Controller().slot->layout.Refresh();
    Finish();
}

void ReadyNextGame::OnEnter()
{
    const bool autoPlayGoesOn = Controller().ReadyNextGame();
    // Acts only when fever changes: at a rate of 3 its start saves 3 and bets 1, and its end
    // brings 3 back. The stored setting is untouched.
    if (const bool isFever = Controller().IsFever;
        std::exchange(bet->is_fever_pre, isFever) != isFever) {
        if (isFever) {
            bet->bet_rate_save = std::exchange(bet->bet_rate, 1);
        } else {
            bet->bet_rate = bet->bet_rate_save;
        }
        bet->Show(Controller());
    }
    autoPlayGoesOn ? Send("auto_play") : Finish();
}

void Help::OnEnter()
{
    Controller().OnClickHelp(Owned(ThisVisit(), [this] { Send("close"); }));
}

void TextLabelSetText::OnEnter()
{
    if (text_obj) {
        text_obj->SetText(message);
    }
    Finish();
}

void ButtonInteractable::OnEnter()
{
    if (m_btn) {
        m_btn->SetInteractable(m_bInteractable);
    } else {
        Log::Error("not assign Button");
    }
    // Finishes even without a button, so the graph does not stall.
    Finish();
}

void SettingsSave::OnEnter()
{
    Service<StoredSettings>().Save();
    Finish();
}

} // namespace VarothSlotControllerAction
