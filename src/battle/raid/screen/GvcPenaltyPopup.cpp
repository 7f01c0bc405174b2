/*
 * Loops the two chain images in opposite directions, and fades the notice in or slides it away.
 * Show and Hide work on the same object, so each first settles the tweens the other may have left.
 */
#include "battle/raid/screen/GvcPenaltyPopup.h"

#include "engine/render/Groups.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace {

constexpr double kChainTravel = 20;
constexpr Seconds kChainTime = 0.5s;
constexpr Seconds kFadeTime = 1s;
constexpr Vec2 kAway{0, 600};
constexpr Seconds kLeaveTime = 0.5s;

} // namespace

void GvcPenaltyPopup::OnStart()
{
    Tween::MoveBy(ChainTopImage, {kChainTravel, 0}, kChainTime).With(Ease::Linear).Repeat();
    Tween::MoveBy(ChainBottomImage, {-kChainTravel, 0}, kChainTime).With(Ease::Linear).Repeat();
}

void GvcPenaltyPopup::Show(const std::string& message)
{
    // A departure still running would carry the new message off with it.
    Tween::KillAll(GetObject());
    MessageText->SetText(message);
    GetObject().GetOrAdd<AlphaGroup>().alpha = 0;
    GetObject().SetPosition({});
    SetActive(true);
    Tween::FadeTo(GetObject(), 1, kFadeTime).With(Ease::InQuint);
}

void GvcPenaltyPopup::Hide()
{
    Tween::CompleteAll(GetObject());
    Tween::MoveTo(GetObject(), kAway, kLeaveTime).With(Ease::InCubic).OnComplete(this, [this] {
        SetActive(false);
    });
}
