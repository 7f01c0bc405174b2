/*
 * Turns the player's taps into requests on the link and keeps buttons, pop-ups and labels in step
 * with the battle. A command plays its sound, starts a request and rests the buttons concerned.
 * The retreat's pop-up mutes the screen behind it through a switch of its own, apart from those
 * locks. Once the link or a killing blow tells the end, SeeTheEnd closes the windows a single
 * time, and OnUpdate goes on taking the commands away on each frame.
 */
#include "battle/solo/screen/SoloBtnReceiver.h"

#include "battle/common/screen/ScreenSounds.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloMain.h"
#include "battle/solo/screen/SoloOmikujiManager.h"
#include "engine/data/Text.h"
#include "engine/ui/Place.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

/// The width that the other battles give their art button, with its margin.
constexpr double kArtPlace = 186;

std::vector<SolParam> MembersOn(const JsonObject& context, std::string_view side)
{
    return SolParam::ReadSide(context.GetObject(side), SoloActionSpliter::kMemberKeys);
}

// The leader is the first member listed; a side without members gives an empty name, which also
// keeps front() off an empty list.
std::string LeaderOf(const JsonObject& context, std::string_view side)
{
    const std::vector<SolParam> members = MembersOn(context, side);
    return members.empty() ? "" : members.front().name;
}

} // namespace

// The row makes no difference here: both attack buttons send the same request.
void SoloBtnReceiver::AttackPush(bool /*isVanguard*/)
{
    PlayTapSound();
    SoloConnector->Start(SoloConnector->AttackFact());
    BtnDisable();
}

void SoloBtnReceiver::ownRecover()
{
    Start(RestUntilAnswered(recoveryButtons, SoloConnector->HPrecoverReceiver()));
}

void SoloBtnReceiver::Retreat() const
{
    const std::vector<SolParam> party = MembersOn(SoloConnector->context, "lhs");
    // Counts members whose HP is exactly 0: with 0, 120, 0 and 50 the label reads 2人.
    retreatedCount->SetText(fmt::format("{}人", std::ranges::count(party, 0, &SolParam::hp)));
    // The player is not counted as a helper, so a party of 4 gives 3. The size is unsigned:
    // raising it to at least 1 first makes an empty party give 0 instead of wrapping round to a
    // huge number.
    assistCount->SetText(fmt::format("共闘{}人", std::max<std::size_t>(party.size(), 1) - 1));
    RetreatPopUp->SetActive(true);
    ButtonOffInRetreat();
    PlayTapSound();
}

void SoloBtnReceiver::RetreatClose() const
{
    // Hidden before the muting is undone, because HoldsGreyOut answers true for as long as this
    // pop-up is active.
    RetreatPopUp->SetActive(false);
    ButtonOnInRetreat();
    PlayCloseSound();
}

void SoloBtnReceiver::RetreatConfirm()
{
    // The question may be asked again while the retreat is on its way: it rests until answered.
    Start(RestUntilAnswered({RetreatConfirmBtn}, SoloConnector->SurrenderActionReceiver()));
    // Closes without waiting for the answer, so the screen behind is usable again while the
    // request runs.
    RetreatPopUp->SetActive(false);
    ButtonOnInRetreat();
    PlayTapSound();
}

// Works on "enabled", while the locks of setReload and CloseCommands work on "interactable". If
// reload is pressed and the retreat's pop-up is then opened and closed, the button is enabled
// again but still rests until its own delay is over.
void SoloBtnReceiver::MuteForRetreat(bool isMuted) const
{
    for (const Ref<Button>& button : mutedInRetreat) {
        button->SetEnabled(!isMuted);
    }
    for (const CardSlot& slot : skillPanel->slots) {
        slot.listener->SetEnabled(!isMuted);
    }
    for (const CommandBtnObj& group : attackGroups) {
        group.SwitchOn(!isMuted, true);
    }
    for (const CommandBtnObj& group : skillGroups) {
        group.SwitchOn(!isMuted, false);
    }
    if (isMuted) {
        GreyOutObject->SetActive(true);
    } else {
        LiftGreyOut();
    }
}

void SoloBtnReceiver::BattleLogOpen() const
{
    PlayTapSound();
    BattleLogArea->SetActive(true);
}

void SoloBtnReceiver::setReload()
{
    PlayTapSound();
    ReloadBtn->SetInteractable(false);
    // The rest is timed by updateDelay and does not depend on when the answer comes.
    After(SoloConnector->updateDelay, [this] { ReloadBtn->SetInteractable(true); });
    SoloConnector->Start(SoloConnector->ForceReload());
}

void SoloBtnReceiver::ShowError(const std::string& error)
{
    // A refusal of a command that was sent before the end tells nothing that the end does not.
    if (HasSeenTheEnd()) {
        return;
    }
    PlayCloseSound();
    OpenError(error);
}

void SoloBtnReceiver::ShowSkipButtonDelayed()
{
    After(SoloConnector->resultBtnDelayTime, [this] {
        // Sets just the flag; OnUpdate shows the button, so an open card list can hold it back
        // further.
        isSkipShown = true;
        MakeRoomForTheResult(true);
    });
}

void SoloBtnReceiver::MakeRoomForTheResult(bool isRoomMade) const
{
    for (const Ref<Object>& row : {FrontBtns, RearBtns}) {
        // Without the result button the rows are shifted by half its place, 186 / 2 = 93; with it
        // they return to 0.
        row->SetAnchoring(Fill().Moved(isRoomMade ? 0 : kArtPlace / 2, 0));
    }
}

void SoloBtnReceiver::SeeTheEnd()
{
    // The flag is set before anything else happens, so whatever the steps below call already finds
    // the battle over. OnUpdate calls this on each frame after the end, and the old value stops
    // the repeats.
    if (std::exchange(hasSeenTheEnd, true)) {
        return;
    }
    if (ErrorPopup->IsActive()) {
        errorClose();
    }
    // Has to precede CloseCommands: closing the retreat's pop-up switches the command groups on
    // again, and CloseCommands then takes them away.
    CloseWindows();
    if (skillPanel->SkillPopUp->IsActive()) {
        skillPanel->SkillPopUpClose();
    }
    ShowSkipButtonDelayed();
    CloseCommands();
}

bool SoloBtnReceiver::HasSeenTheEnd() const
{
    // Either source is enough: the flag can be set by a killing blow before the link reports the
    // end, and the link can report it before the next OnUpdate sets the flag.
    return hasSeenTheEnd || SoloConnector->IsOver();
}

void SoloBtnReceiver::OnUpdate()
{
    if (SoloConnector->IsOver()) {
        SeeTheEnd();
    }
    if (hasSeenTheEnd) {
        CloseCommands();
    }
    // It stands in the command row, which the card list takes the place of while it is open.
    SkipBtn->SetActive(isSkipShown && !skillPanel->CList->IsActive());
}

void SoloBtnReceiver::CloseWindows() const
{
    // Their openers are taken away with the commands, so once is enough.
    const bool wasRetreatOpen = RetreatPopUp->IsActive();
    for (const Ref<Object>& window : {fortunes->SpRecoverPopup, RetreatPopUp, BattleLogArea}) {
        window->SetActive(false);
    }
    // With its pop-up gone, nothing else would undo the retreat's muting, and home and reload,
    // which outlast the end, would stay dead.
    if (wasRetreatOpen) {
        ButtonOnInRetreat();
    }
}

// Runs on every frame after the end, so whatever is added here must bear being repeated.
void SoloBtnReceiver::CloseCommands()
{
    SetCommandsUsable(false);
    for (const CommandBtnObj& group : skillGroups) {
        group.SetMiniUsable(false);
    }
    for (const Ref<Button>& button : battleButtons) {
        button->SetInteractable(false);
    }
    skillPanel->SetRefillUsable(false);
    skillPanel->SkillListCloseExe();
}

void SoloBtnReceiver::SetCommandsUsable(bool isUsable)
{
    // A lock that ends after the battle and asks for the commands back gets false here, whatever
    // it passes.
    BattleScreen::SetCommandsUsable(isUsable && !HasSeenTheEnd());
}

void SoloBtnReceiver::ShowStage(const JsonObject& context) const
{
    stageName->SetText(ReplaceAll(context.GetObject("general").GetString("stage_name"), "\\", ""));
    GuildNameSet(LeaderOf(context, "lhs"), LeaderOf(context, "rhs"));
}

void SoloBtnReceiver::ShowBadges(const JsonObject& context) const
{
    const JsonObject combo = context.GetObject("lhs").GetObject("combo").GetObject("attack");
    // A combo of none leaves the counter showing the last one.
    if (const int count = combo.GetInt("count"); count != 0) {
        SetCombo(std::to_string(count), "lhs");
    }
    ComboChanceSet(combo.GetBoolean("active"));

    const std::string rate = context.GetObject("general").Get("add_exp_rate").AsText();
    // Compared as text: an empty rate or "1" hides the badge, while "1.5" shows 経験値1.5倍.
    expWrapper->SetActive(!rate.empty() && rate != "1");
    expNum->SetText(fmt::format("経験値{}倍", rate));
    gvgOpen->SetActive(context.GetBoolean("gvg"));
}

double SoloBtnReceiver::TimeLimit()
{
    return SoloConnector->context.GetObject("general").GetNumber("time_limit");
}

void SoloBtnReceiver::OnMessageClosed()
{
    SoloConnector->spliceDelta();
}
