#include "campaign/field/MemberFigure.h"

#include "campaign/field/PlayerLoad.h"
#include "engine/animation/Animator.h"
#include "engine/render/Groups.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Builder.h"
#include "foundation/content/AssetLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace SingleCampaign {

namespace {

constexpr std::array<int, MemberFigure::kSlotCount> kOrderOfSlot{30, 20, 40, 10, 50};
constexpr int kOverEverySlot = 60;

using Tail = MemberFigure::Tail;

/// Where each slot's balloon opens before it is fitted to the field, and where the tutorial shows
/// it: clear of the other soldiers' names, bars and heads and below the combo row. The upper of the
/// left file speaks over his own head, left of the top soldier, and the lower one in the room
/// between them, both as far from the screen's side as any balloon; the top and the middle soldier
/// speak beside their heads, the bottom one above the names of a boss at the middle soldier's feet.
constexpr std::array<MemberFigure::BalloonPlace, MemberFigure::kSlotCount> kBalloonOfSlot{{
    {{87, 141}, {81, 159}, Tail::DownLeft},
    {{-55, 120}, {-55, 120}},
    {{-55, 116}, {-55, 116}},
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

/// His face, from his chin to the top of his helmet, and his body below it down to his feet, from
/// where he stands in canvas units.
constexpr Rect kFace{-42, 58, 84, 64};
constexpr Rect kBody{-42, 0, 84, 58};
/// How far from his face a balloon may open, what it keeps from what it must not cover, and the
/// steps in which the places are tried, in canvas units.
constexpr double kReach = 90;
constexpr double kClearance = 3;
/// How much larger than its size a balloon is for a moment as it springs up, on its upper and
/// right sides.
constexpr double kSpring = 0.04;
constexpr double kPlaceStep = 6;
/// What covering the whole of its size costs a place that may cover something, as a distance:
/// of two places, the one that covers less of it wins unless it lies that much further away.
constexpr double kCoverCost = 120;
/// What keeps a tail's root off its frame's corners, how much of it lies over the frame, and how
/// far it may lean from straight out of its side, in degrees.
constexpr double kTailRoot = 16;
constexpr Vec2 kTailSize{28, 22};
constexpr double kTailInside = 5;
constexpr double kTailLean = 45;

double Gap(const Rect& a, const Rect& b)
{
    const double dx = std::max({b.x - a.Max().x, a.x - b.Max().x, 0.0F});
    const double dy = std::max({b.y - a.Max().y, a.y - b.Max().y, 0.0F});
    return std::hypot(dx, dy);
}

Vec2 Clamped(Vec2 point, const Rect& rect)
{
    return {std::clamp(point.x, rect.x, rect.Max().x), std::clamp(point.y, rect.y, rect.Max().y)};
}

/// A frame grown by the margin that it keeps from what it must not cover, and by how much larger it
/// springs up on its upper and right sides.
Rect KeptAround(const Rect& frame, double unit)
{
    const double margin = kClearance * unit;
    const Vec2 spring = frame.Size() * kSpring;
    return {frame.x - margin, frame.y - margin, frame.width + spring.x + 2 * margin,
            frame.height + spring.y + 2 * margin};
}

/// The lower left corner of the nearest frame of that size to the face that covers nothing of what
/// the room holds but what may be covered, grown by a margin, and whose edge is nearer this face
/// than any other; each round lets it cover one more kind of part, as little of it as it can. None
/// when no round finds one near enough.
std::optional<Vec2> NearestClearPlace(Vec2 size, const Rect& face, const BalloonRoom& room,
                                      double unit)
{
    const double margin = kClearance * unit;
    const double reach = kReach * unit;
    const double step = kPlaceStep * unit;
    const Vec2 middle = face.At({0.5, 0.5});
    const Vec2 spring = size * kSpring;
    // Off the screen's left side, where the soldiers stand, as far as the commands' rows are; the
    // enemies' side leaves no room for more than the margin.
    const double side = std::max(kScreenSide, kClearance) * unit;
    const Rect field{room.field.x + side, room.field.y + margin,
                     room.field.width - side - margin - spring.x,
                     room.field.height - 2 * margin - spring.y};
    const double left = std::max<double>(field.x, face.x - size.x - reach);
    const double right = std::min<double>(field.Max().x - size.x, face.Max().x + reach);
    const double bottom = std::max<double>(field.y, face.y - size.y - reach);
    const double top = std::min<double>(field.Max().y - size.y, face.Max().y + reach);
    for (int covered = 0; covered < BalloonRoom::kCoverCount; ++covered) {
        std::optional<Vec2> best;
        double bestScore = std::numeric_limits<double>::infinity();
        for (double x = left; x <= right; x += step) {
            for (double y = bottom; y <= top; y += step) {
                const Rect frame{Vec2(x, y), size};
                const double gap = Gap(frame, face);
                // Nearer is better; of two as near, the one whose middle is nearer.
                double score = gap + 0.05 * (frame.At({0.5, 0.5}) - middle).Length();
                if (gap > reach || score >= bestScore) {
                    continue;
                }
                for (int cover = BalloonRoom::kCoverCount - covered;
                     cover < BalloonRoom::kCoverCount; ++cover) {
                    for (const Rect& part : room.parts.at(cover)) {
                        const Rect over = frame.Intersection(part);
                        if (!over.Empty()) {
                            score +=
                                kCoverCost * unit * over.width * over.height / (size.x * size.y);
                        }
                    }
                }
                if (score >= bestScore) {
                    continue;
                }
                const Rect kept = KeptAround(frame, unit);
                const auto touches = [&](const Rect& part) {
                    return !kept.Intersection(part).Empty();
                };
                bool isClear = true;
                for (int cover = 0; isClear && cover < BalloonRoom::kCoverCount - covered;
                     ++cover) {
                    isClear = std::ranges::none_of(room.parts.at(cover), touches);
                }
                const Vec2 root = Clamped(middle, frame);
                const double own = (root - middle).Length();
                if (isClear && std::ranges::all_of(room.otherFaces, [&](Vec2 other) {
                        return (root - other).Length() > own;
                    })) {
                    best = Vec2(x, y);
                    bestScore = score;
                }
            }
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

/// Grows the tail out of the side of the frame that faces the target, and turns it at the target.
void PointTailAt(Object& frame, Vec2 target)
{
    const Rect box = frame.LocalRect();
    const Vec2 aim = frame.LocalToWorld().Inverse() * target;
    // How far the target lies beyond each side: left, right, below and above.
    const std::array<double, 4> beyond{box.x - aim.x, aim.x - box.Max().x, box.y - aim.y,
                                       aim.y - box.Max().y};
    const auto side = std::ranges::max_element(beyond) - beyond.begin();
    // Off the corners, or in the middle of a side too short for that, as of a single letter.
    const auto alongSide = [](float value, float low, float high) {
        const float inset = std::min<float>(kTailRoot, (high - low) / 2);
        return std::clamp(value, low + inset, high - inset);
    };
    const Vec2 along{alongSide(aim.x, box.x, box.Max().x), alongSide(aim.y, box.y, box.Max().y)};
    const Vec2 root = side < 2 ? Vec2(side == 0 ? box.x : box.Max().x, along.y)
                               : Vec2(along.x, side == 2 ? box.y : box.Max().y);
    constexpr std::array<double, 4> kStraightOut{180, 0, -90, 90};
    const Vec2 toward = aim - root;
    const double angle = std::atan2(toward.y, toward.x) * 180 / kPi;
    const double lean =
        std::clamp(std::remainder(angle - kStraightOut.at(side), 360.0), -kTailLean, kTailLean);
    const Vec2 spot{(root.x - box.x) / box.width, (root.y - box.y) / box.height};
    // The picture points down; it turns about the middle of its root.
    const Place place{{spot, spot, {0.5, 1 - kTailInside / kTailSize.y}, {}, kTailSize}};
    Builder(*frame.FindChild("Tail")).Placed(place).Rotated(kStraightOut.at(side) + lean + 90);
}

/// The CPU tag beside the feet; the middle soldier's hangs under his bars instead, leaving room
/// beside his legs for balloons.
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
        Builder(*cpuLabel).Placed(slot == 0 ? kCpuUnderBars : kCpuBesideFeet);
        PlaceBalloon(kBalloonOfSlot[slot]);
    }
}

void MemberFigure::PlaceBalloon(const BalloonPlace& place)
{
    PlaceBalloon(place.words);
    if (balloon) {
        balloon->FindChild("StampCanvas")->SetAnchoredPosition(place.stamp - place.words);
        PointTail(*balloon->FindChild("MessageCanvas/Frame"), place.tail);
        PointTail(*balloon->FindChild("StampCanvas/Frame"), place.stampTail);
    }
}

Vec2 MemberFigure::FaceMiddle() const
{
    return GetObject().LocalToWorld() * (kHome + kFace.At({0.5, 0.5}) / kScale);
}

void MemberFigure::KeepClearIn(BalloonRoom& room) const
{
    const Affine toWorld = GetObject().LocalToWorld();
    const auto fromHome = [&](Rect part) {
        return toWorld.Bounds({kHome + part.Min() / kScale, part.Size() / kScale});
    };
    room.Add(BalloonRoom::Never, fromHome(kFace));
    room.Add(BalloonRoom::SoldierBody, fromHome(kBody));
    // The whole of the name's box, which a longer name fills.
    for (const char* part : {"Name", "HP", "Power", "TypeIcon"}) {
        const Object& shown = *information->FindChild(part);
        room.Add(BalloonRoom::Never, shown.LocalToWorld().Bounds(shown.LocalRect()));
    }
    // The tag's place too, for a soldier whom the computer takes over.
    room.Add(BalloonRoom::Never, cpuLabel->LocalToWorld().Bounds(cpuLabel->LocalRect()));
}

Rect MemberFigure::FitBalloon(Object& shown, const BalloonRoom& room) const
{
    const Ref<Object> words = shown.FindChild("MessageCanvas");
    const Ref<Object> frame =
        (words->IsActive() ? words : shown.FindChild("StampCanvas"))->FindChild("Frame");
    const Rect now = frame->LocalToWorld().Bounds(frame->LocalRect());
    const double unit = GetObject().LocalToWorld().xAxis.Length() / kScale;
    const Rect face =
        GetObject().LocalToWorld().Bounds({kHome + kFace.Min() / kScale, kFace.Size() / kScale});
    if (const std::optional<Vec2> corner = NearestClearPlace(now.Size(), face, room, unit)) {
        shown.SetWorldPosition(shown.WorldPosition() + (*corner - now.Min()));
        PointTailAt(*frame, FaceMiddle());
        return KeptAround({*corner, now.Size()}, unit);
    }
    return KeptAround(now, unit);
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
