/*
 * Opening the pop-up asks the link for the fortune info, whose answer fills in the tickets, the
 * points and the button. A tap on draw closes the pop-up at once and leaves a routine waiting for
 * the draw, while the draw's answer sets the picture on the slip.
 */
#include "battle/solo/screen/SoloOmikujiManager.h"

#include "battle/common/screen/ScreenSounds.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "engine/data/Text.h"
#include "engine/ui/Theme.h"
#include "fortune/FortuneGrade.h"

void SoloOmikujiManager::SpRecoverOpen() const
{
    PlayTapSound();
    Connector->getOmikujiInfoReceiver();
    SpRecoverPopup->SetActive(true);
    // Placed after the pop-up is made active, because the slip's place depends on whether the
    // pop-up is open.
    PlaceSlip();
}

void SoloOmikujiManager::SpRecoverExecute()
{
    PlayTapSound();
    Start(ReadAgainAfter(Connector->SpRecoverReceiver()));
    SpRecoverClose();
}

Routine SoloOmikujiManager::ReadAgainAfter(RoutineHandle draw) const
{
    co_await draw;
    // Opened again meanwhile, it was told of the draw under way, and of the points before it.
    if (SpRecoverPopup->IsActive()) {
        Connector->getOmikujiInfoReceiver();
    }
}

void SoloOmikujiManager::PlaceSlip() const
{
    omikujiCard->GetObject().SetPosition(SpRecoverPopup->IsActive() ? slipPlaceOverPopup
                                                                    : slipPlace);
}

void SoloOmikujiManager::SpRecoverClose() const
{
    PlayCloseSound();
    SpRecoverPopup->SetActive(false);
}

void SoloOmikujiManager::OmikujiCount(const JsonObject& info) const
{
    if (!ParseDouble(info.Get("solo_sp").AsText())) {
        return;
    }
    const int count = info.GetInt("solo_fortune_num");
    const int sp = info.GetInt("solo_sp");
    const int spMax = info.GetInt("solo_sp_max");
    tickets->SetText(std::to_string(count) + "個");
    spMeter.Show(Ratio(sp, spMax), sp);
    spMeter.ShowMax(spMax);
    // With 2 tickets and 30 of 100 points the button shows and works; at 100 of 100 it shows but
    // is grey; with 0 tickets SpRecoverNothing shows in its stead.
    SpRecoverNothing->SetActive(count == 0);
    SpRecoverBtn->SetActive(count != 0);
    // A draw that awaits its answer is the one draw under way.
    const bool canDraw = sp != spMax && !Connector->IsAwaited(SoloJsonHolder::kFortuneDraw);
    SpRecoverBtn->SetInteractable(canDraw);
    spRecoverLabel->color = canDraw ? Color::White() : Color::Grey(0.5);
    spRecoverLabel->outline = canDraw ? Theme::ButtonText.outline : Theme::GreyedEdge;
}

void SoloOmikujiManager::OmikujiImgSet(const JsonObject& data) const
{
    PlaceSlip();
    const FortuneGrade grade = FortuneGrade::Named(data.GetString("message"));
    // A grade without a picture plays no cue and loads no card, but the slip still bounces.
    if (!grade.pictureId.empty()) {
        Lumbra::Cue::PlaySE(grade.cue);
        BattleLink::ShowFortuneCard(std::string(grade.pictureId), *omikujiImg);
    }
    omikujiCard->Play("omikuji_bounce", 0);
}
