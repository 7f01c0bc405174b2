/*
 * Turns the duel's button presses into calls on the link or into panels being shown and hidden.
 * The handlers wait for no answer: results come back through the context that the link refreshes
 * and PVMain displays.
 */
#include "battle/pvp/screen/PVBtnReceiver.h"

#include "battle/common/link/ISoloLink.h"
#include "battle/common/screen/ScreenSounds.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVMain.h"
#include "fortune/OmikujiManager.h"

namespace {

constexpr int kNormalMode = 1;
constexpr int kSiegeMode = 2;

} // namespace

void PVBtnReceiver::AttackPush(bool isVanguard)
{
    PlayTapSound();
    // A marked solo link takes over the vanguard's attack, and the siege mode is then not looked
    // at.
    if (const auto solo = ISoloLink::IfMarked(); solo && isVanguard) {
        solo->AttackActionReceiver();
        return;
    }
    // Mode 1 sends "attack" and mode 2 "siege_attack". With another value nothing is sent and the
    // buttons stay enabled.
    const int mode = Connector->context.GetObject("siege").GetInt("siege_mode");
    if (mode == kNormalMode || mode == kSiegeMode) {
        Connector->AttackActionReceiver(mode == kSiegeMode ? "siege_attack" : "attack");
        BtnDisable();
    }
}

void PVBtnReceiver::ownRecover()
{
    Connector->HPrecoverReceiver();
}

void PVBtnReceiver::deadRecover() const
{
    Connector->HPDeadRecoverReceiver();
}

void PVBtnReceiver::cannonPush() const
{
    Connector->CannonReceiver();
}

void PVBtnReceiver::chatOn() const
{
    PlayTapSound();
    ChatPanel->SetActive(true);
}

void PVBtnReceiver::logOn() const
{
    PlayTapSound();
    LogPanel->SetActive(true);
}

void PVBtnReceiver::omikujiOn() const
{
    PlayTapSound();
    Connector->fortunePanel->OmikujiEnable();
}

void PVBtnReceiver::notifyToMember() const
{
    PlayTapSound();
    // PVMain::FactCallbackRefresh decides when the button returns.
    NotifyBtn->SetActive(false);
    Connector->NotifyToMemberReceiver();
}

void PVBtnReceiver::setReload()
{
    Rest(ReloadBtn, Connector->updateDelay);
    Connector->ForceReload();
}

void PVBtnReceiver::switchStatusScreen() const
{
    older.StatusScreen->SetActive(!older.StatusScreen->IsActive());
}

double PVBtnReceiver::TimeLimit()
{
    return Connector->context.GetObject("general").GetNumber("time_limit");
}

void PVBtnReceiver::OnMessageClosed()
{
    // Clears the flag that marks an action as being played.
    Connector->MainClass->IsAnimation = false;
}
