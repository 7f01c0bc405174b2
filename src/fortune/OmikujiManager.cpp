/*
 * Runs the panel from opening to slip. Opening it renews the one draw and asks the link for the
 * stock; OnUpdate repeats the request while the panel is shown, and OmikujiCount takes the answer.
 * A press starts the draw routine, whose answer goes to OmikujiImgSet, which raises a refusal or
 * plays the slip, and closes the panel either way.
 */
#include "fortune/OmikujiManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "fortune/FortuneGrade.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/sound/Cue.h"

namespace {

constexpr Seconds kCountInterval = 5s;
constexpr char kCounter[] = "個";
constexpr char kBounce[] = "omikuji_bounce";

} // namespace

void OmikujiManager::OmikujiEnable()
{
    // Once the battle is over the panel would close at its next frame, having asked for nothing
    // that the end leaves any use for.
    if (Connector->IsBattleOver()) {
        return;
    }
    // Has to be cleared before CanDraw reads it. A draw still running from an earlier opening
    // keeps the button grey all the same.
    hasUsedOmikuji = false;
    ShowDrawable(CanDraw());
    OmikujiPanel->SetActive(true);
    RequestCount();
}

void OmikujiManager::OmikujiDisable()
{
    Lumbra::Cue::PlaySE("SE_POPUP_01");
    OmikujiPanel->SetActive(false);
}

void OmikujiManager::OnUpdate()
{
    // Comes before the early return because PlayOmikuji closes the panel, and the slip still has
    // to give way to cut-ins after that.
    ShareTheScreen();
    if (!OmikujiPanel->IsShown()) {
        return;
    }
    if (Connector->IsBattleOver()) {
        OmikujiPanel->SetActive(false);
        return;
    }
    pollingTime -= Time::Delta();
    if (pollingTime <= 0s) {
        RequestCount();
    }
}

void OmikujiManager::RequestCount()
{
    // Restarted with each request, so the one made on opening puts the next off by a full
    // interval.
    pollingTime = kCountInterval;
    Connector->OmikujicountReceiver();
}

void OmikujiManager::omikujiPush()
{
    // The exchange marks the draw as used and tells whether it already was, so a second press
    // starts nothing.
    if (!std::exchange(hasUsedOmikuji, true) && !drawing.IsRunning()) {
        drawing = Start(omikujiPushRaw());
    }
    // The opening's one draw is spent.
    ShowDrawable(false);
}

Routine OmikujiManager::omikujiPushRaw()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    co_await Connector->Omikujireceiver();
}

void OmikujiManager::toSololink()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    Lumbra::LoadScene(Lumbra::ESceneNames::Omikuji);
}

void OmikujiManager::OmikujiCount(const std::string& count, const std::string& sp,
                                  const std::string& spMax)
{
    OmikujiCntText->SetText(count + kCounter);
    // Compared as text: "0" swaps the draw button for the notice, and "3" swaps it back.
    const bool inStock = count != "0";
    UseOmikujiBtn->SetActive(inStock);
    NothingOmikujiBtn->SetActive(!inStock);
    if (inStock) {
        arePointsFull = sp == spMax;
        ShowDrawable(CanDraw());
    }
    spMeter.Show(sp, spMax);
}

bool OmikujiManager::CanDraw() const
{
    // A draw that awaits its answer is the one draw under way, also after a new opening.
    return !arePointsFull && !hasUsedOmikuji && !drawing.IsRunning();
}

void OmikujiManager::ShowDrawable(bool canDraw) const
{
    UseOmikujiBtn->SetInteractable(canDraw);
    useOmikujiLabel->color = canDraw ? Color::White() : Color::Grey(0.5);
    useOmikujiLabel->outline = canDraw ? Theme::ButtonText.outline : Theme::GreyedEdge;
}

void OmikujiManager::OmikujiImgSet(const JsonObject& answer)
{
    for (const char* key : {"err", "error"}) {
        if (const std::string error = answer.GetString(key); !error.empty()) {
            OmikujiPanel->SetActive(false);
            refused.Raise(error);
            return;
        }
    }
    const FortuneGrade grade = FortuneGrade::Named(answer.GetString("message"));
    Lumbra::Cue::PlaySE(grade.cue);
    Connector->OmikujiImgReceiver(std::string(grade.pictureId), *omikujiImg);
    PlayOmikuji();
}

void OmikujiManager::setOmikujiCntText(const std::string& count)
{
    if (ParseInt(count)) {
        OmikujiCntText->SetText(count + kCounter);
    }
}

void OmikujiManager::SetInteractable_ToSoloBtn(bool interactable)
{
    if (ToSoloBtn) {
        ToSoloBtn->SetInteractable(interactable);
    }
}

void OmikujiManager::PlayOmikuji()
{
    // Without a cut-in check the slip plays at once. Otherwise a waiting slip is played by
    // ShareTheScreen in the first frame that is free.
    isSlipWaiting = isCutinShowing && isCutinShowing();
    if (!isSlipWaiting) {
        omikujiCard->Play(kBounce, 0);
    }
    OmikujiPanel->SetActive(false);
}

void OmikujiManager::ShareTheScreen()
{
    if (!isCutinShowing) {
        return;
    }
    const bool isTaken = isCutinShowing();
    if (isSlipWaiting && !isTaken) {
        isSlipWaiting = false;
        omikujiCard->Play(kBounce, 0);
    } else if (isTaken && omikujiCard->StateName() == kBounce) {
        // It comes back once the cut-in is over, so that its grade is seen whole.
        omikujiCard->Play("away", 0);
        isSlipWaiting = true;
    }
}
