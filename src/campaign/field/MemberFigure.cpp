#include "campaign/field/MemberFigure.h"

#include "campaign/field/PlayerLoad.h"
#include "engine/animation/Animator.h"
#include "engine/render/Groups.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Builder.h"
#include "foundation/content/AssetLoader.h"

#include <array>

namespace SingleCampaign {

namespace {

constexpr std::array<int, MemberFigure::kSlotCount> kOrderOfSlot{30, 20, 40, 10, 50};
constexpr int kOverEverySlot = 60;

/// Where a slot's balloon opens, from the feet in canvas units: the corner of its words and of
/// its stamp, and whether its tail leans out to the lower left, at a soldier beside it rather than
/// below it.
struct BalloonPlace {
    Vec2 words;
    Vec2 stamp;
    bool isTailLeaning = false;
};

/// Each opens clear of the other soldiers' names, bars and heads. The upper of the left file
/// speaks over his own head, left of the top soldier; the lower speaks from beside his head, over
/// the middle soldier's legs. The middle soldier's stamp rises above the enemies' top names.
constexpr std::array<BalloonPlace, MemberFigure::kSlotCount> kBalloonOfSlot{{
    {{84, 83}, {79, 151}},
    {{-61, 120}, {-61, 120}},
    {{94, 80}, {94, 99}, true},
    {{54, 96}, {54, 96}},
    {{110, 26}, {110, 26}},
}};
/// A tail at a balloon's lower left corner, turned to point down and to the left.
constexpr Place kLeaningTail = BottomLeft(28, 22).Moved(-14, -2);
constexpr double kTailLean = -45;
/// The CPU tag beside the feet; the middle soldier's hangs under his bars instead, leaving room
/// beside his legs for the balloon of the soldier to his lower left.
constexpr Place kCpuBesideFeet = Centered(46, 22).Moved(56, 6);
constexpr Place kCpuUnderBars = Centered(46, 22).Moved(56, -56);
constexpr Seconds kRunTime = 0.5s;
constexpr Seconds kReturnTime = 0.8s;
constexpr Seconds kFrontTime = 2s;
constexpr Seconds kIgnitionTime = 1s;
constexpr float kAlertRatio = 0.2F;
constexpr Color kPoisonTint = Color::Bytes(154, 40, 195);
constexpr Vec2 kAuraPlace{0.162, -0.364};
constexpr double kAuraScale = 0.002;

} // namespace

void MemberFigure::SortIntoSlot(int slot)
{
    if (slot < kSlotCount) {
        runner->Get<SortingGroup>()->order = kOrderOfSlot[slot];
        information->Get<SortingGroup>()->order = kOrderOfSlot[slot] + 1;
        Builder(*cpuLabel).Placed(slot == 0 ? kCpuUnderBars : kCpuBesideFeet);
        const BalloonPlace& place = kBalloonOfSlot[slot];
        PlaceBalloon(place.words);
        if (balloon) {
            balloon->FindChild("StampCanvas")->SetAnchoredPosition(place.stamp - place.words);
            if (place.isTailLeaning) {
                for (const char* tail : {"MessageCanvas/Frame/Tail", "StampCanvas/Frame/Tail"}) {
                    Builder(*balloon->FindChild(tail)).Placed(kLeaningTail).Rotated(kTailLean);
                }
            }
        }
    }
}

void MemberFigure::SortIntoColumn() const
{
    information->Get<SortingGroup>()->order = kOverEverySlot;
}

void MemberFigure::PlaceBalloon(Vec2 fromFeet) const
{
    if (balloon) {
        balloon->SetPosition(kHome + fromFeet / kScale);
    }
}

void MemberFigure::BringToFront()
{
    const auto lift = [this](SortingLayer layer) {
        for (const Ref<Object>& part : {runner, information}) {
            if (part) {
                part->Get<SortingGroup>()->layer = layer;
            }
        }
    };
    lift(SortingLayer::Effects);
    goingBack.Cancel();
    goingBack = After(kFrontTime, [lift] { lift(SortingLayer::Default); });
}

void MemberFigure::RunTo(Vec2 worldPosition)
{
    Tween::MoveToWorld(runner, worldPosition, kRunTime);
}

void MemberFigure::BackToDefaultPosition()
{
    Tween::MoveTo(runner, kHome, kReturnTime).With(Ease::OutQuart);
}

void MemberFigure::SnapHome()
{
    Tween::KillAll(runner);
    runner->SetPosition(kHome);
}

void MemberFigure::ShowHp(float ratio)
{
    if (ShownHp() > ratio) {
        DropHpTo(ratio);
    } else {
        RaiseHpTo(ratio);
    }
    animator->Play(ratio > 0 && ratio < kAlertRatio ? "SC_life_alert" : "etc_normal");
}

void MemberFigure::ShowPower(double power)
{
    powerCover->SetScale({1 - Clamp01(power / kFullPower), 1});
}

void MemberFigure::ColorPower(double power, bool isBuffed)
{
    const GaugeColors& filling = isBuffed ? kBuffedPower : kNormalPower;
    (power >= kFullPower ? kFilledPower : filling).ApplyTo(*powerBar);
}

void MemberFigure::ShowPoisoned(bool poisoned)
{
    Tint(poisoned ? kPoisonTint : Color::White());
    (poisoned ? kPoisonedHp : kNormalHp).ApplyTo(*hpBar);
}

void MemberFigure::Tint(Color color)
{
    sheet->GetObject().Get<SpriteRenderer>()->color = color;
}

void MemberFigure::Ignite()
{
    ignition->SetActive(true);
    After(kIgnitionTime, [this] { ignition->SetActive(false); });
}

void MemberFigure::SetAura(int attribute)
{
    DeleteAura();
    const auto auraName = fmt::format("VarothAttackStartAvatarAirAnim_00{}", attribute);
    if (const Template build = Lumbra::AssetLoader::Instance().GetAsset(kAuraBundle, auraName)) {
        aura = GetObject().AddChild(auraName, build);
        aura->SetPosition(kAuraPlace);
        aura->SetScale(kAuraScale);
    }
}

void MemberFigure::DeleteAura()
{
    if (aura) {
        aura->DestroyNow();
    }
}

} // namespace SingleCampaign
