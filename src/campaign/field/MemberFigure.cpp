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

using Tail = MemberFigure::Tail;

/// Each opens clear of the other soldiers' names, bars and heads, below the combo row and off the
/// enemies' names. The upper of the left file speaks over his own head, left of the top soldier.
/// The lower has no room beside him: short words open under his name and bars, in the field's
/// corner, pointing up at him; stamps cover his own body, longer words the middle soldier's legs,
/// the only room near him that holds two lines. The top
/// soldier speaks beside his head, pointing at his face, and the bottom one above the names of a
/// boss at the middle soldier's feet. The middle soldier speaks from above his head, over the
/// enemies' top names and clear of the top soldier's CPU tag, so that every formation keeps its
/// names and bars in the room the others leave them.
constexpr std::array<MemberFigure::BalloonPlace, MemberFigure::kSlotCount> kBalloonOfSlot{{
    {{87, 141}, {81, 159}, Tail::DownLeft},
    {{-64, 120}, {-64, 120}},
    {{97, 83}, {-46, 7}, Tail::DownLeft, Tail::Up, Vec2{-62, -140}},
    {{64, 63}, {64, 49}, Tail::DownLeft},
    {{113, 73}, {113, 91}, Tail::DownLeft},
}};
/// Tails turned to point away from their frame's corner or edge.
constexpr Place kDownLeftTail = BottomLeft(28, 22).Moved(-14, -2);
constexpr Place kUpRightTail = TopRight(28, 22).Moved(14, 2);
constexpr Place kUpTail = TopLeft(28, 22).Moved(36, 17);
constexpr double kDownLeftLean = -45;

void PointTail(Object& frame, MemberFigure::Tail tail)
{
    using enum MemberFigure::Tail;
    const Builder shape(*frame.FindChild("Tail"));
    switch (tail) {
    case Down:
        break;
    case DownLeft:
        shape.Placed(kDownLeftTail).Rotated(kDownLeftLean);
        break;
    case UpRight:
        shape.Placed(kUpRightTail).Rotated(kDownLeftLean + 180);
        break;
    case Up:
        shape.Placed(kUpTail).Rotated(180);
        break;
    }
}

/// The CPU tag beside the feet; the middle and the lower left soldier's hang under their bars
/// instead, leaving room beside their legs for balloons.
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
    sortedSlot = slot;
    if (slot < kSlotCount) {
        runner->Get<SortingGroup>()->order = kOrderOfSlot[slot];
        information->Get<SortingGroup>()->order = kOrderOfSlot[slot] + 1;
        Builder(*cpuLabel).Placed(slot == 0 || slot == 2 ? kCpuUnderBars : kCpuBesideFeet);
        PlaceBalloon(kBalloonOfSlot[slot]);
    }
}

void MemberFigure::PlaceBalloon(const BalloonPlace& place)
{
    balloonPlace = place;
    PlaceBalloon(place.words);
    if (balloon) {
        balloon->FindChild("StampCanvas")->SetAnchoredPosition(place.stamp - place.words);
        PointTail(*balloon->FindChild("MessageCanvas/Frame"), place.tail);
        PointTail(*balloon->FindChild("StampCanvas/Frame"), place.stampTail);
    }
}

void MemberFigure::FitBalloon(Object& shown, const Label& words) const
{
    if (balloonPlace.shortWords && words.PreferredWidth() <= kShortWidth) {
        shown.SetPosition(kHome + *balloonPlace.shortWords / kScale);
        shown.FindChild("StampCanvas")
            ->SetAnchoredPosition(balloonPlace.stamp - *balloonPlace.shortWords);
        PointTail(*shown.FindChild("MessageCanvas/Frame"), Tail::Up);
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
