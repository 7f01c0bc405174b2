#include "battle/pvp/screen/PVBtnReceiver.h"

#include "battle/common/screen/ScreenSounds.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVMain.h"
#include "engine/core/Services.h"
#include "engine/ui/Layouts.h"
#include "fortune/OmikujiManager.h"
#include "foundation/platform/ReceivedParameter.h"

namespace {

/// A screen that is not this much taller than wide keeps its height.
constexpr float kTallScreen = 1.6F;
constexpr int kNormalMode = 1;
constexpr int kSiegeMode = 2;

using Positions = std::array<Vec2, 5>;
constexpr Positions kLeft{{{-129, -63}, {-146, -186}, {-146, 37}, {-257, -129}, {-259, -21}}};
constexpr Positions kLeftOfThree{{{-146, 37}, {-146, -186}, {-259, -63}, {-257, -129}, {-259, -21}}};
constexpr Positions kRight{{{-254, -109}, {-197, -240}, {-238, -3}, {-134, -156}, {-136, -69}}};
constexpr Positions kRightOfThree{{{-238, -3}, {-197, -240}, {-136, -109}, {-134, -156}, {-136, -69}}};

} // namespace

void PVBtnReceiver::OnStart()
{
    const Vec2 size = Service<Screen>().size;
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->match = Ratio(size.y, size.x) < kTallScreen ? 1 : 0;
    }
    const std::string battleStatus = Lumbra::ReceivedParameter::Take().Get("battle_status");
    spRecoverNote->SetActive(battleStatus != PVMain::kWithFortunes);
    OmikujiOnBtn->SetActive(battleStatus != PVMain::kWithRecovery);
}

void PVBtnReceiver::AttackPush(bool /*isVanguard*/)
{
    PlayTapSound();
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
    NotifyBtn->SetActive(false);
    Connector->NotifyToMemberReceiver();
}

void PVBtnReceiver::setReload()
{
    ReloadBtn->SetInteractable(false);
    Connector->ForceReload();
    After(Connector->updateDelay, [this] { ReloadBtn->SetInteractable(true); });
}

void PVBtnReceiver::NormalModeStatusSet(int lhsNum, int rhsNum) const
{
    for (std::size_t slot = 0; slot < leftBoxes.size(); ++slot) {
        leftBoxes[slot]->SetPosition((lhsNum == 3 ? kLeftOfThree : kLeft)[slot]);
        rightBoxes[slot]->SetPosition((rhsNum == 3 ? kRightOfThree : kRight)[slot]);
    }
}

double PVBtnReceiver::TimeLimit()
{
    return Connector->context.GetObject("general").GetNumber("time_limit");
}

void PVBtnReceiver::OnMessageClosed()
{
    Connector->MainClass->IsAnimation = false;
}
