#include "campaign/scene/FieldBuilder.h"

#include "campaign/field/MemberFigure.h"
#include "campaign/scene/HudKit.h"
#include "engine/animation/Animator.h"

#include <array>

namespace SingleCampaign {

namespace {

constexpr Vec2 kBackgroundSize{660, 760};
constexpr double kSideOffset = 160;
constexpr Vec2 kSideCenter{0, 90};
/// Where each member's feet stand on the left side; the first is in the middle. Each stands far
/// enough from the one above that his helmet clears that one's name and bars; the left file keeps
/// the room between its two, and the right file the room above the upper one, for two lines of
/// what they say.
constexpr std::array<Vec2, MemberFigure::kSlotCount> kFeet{
    {{122, 72}, {-80, 177}, {-80, -98}, {96, 247}, {65, -101}}};

} // namespace

FieldParts BuildField(Builder parent, const Picture& background)
{
    FieldParts field;
    const Builder canvas = parent.Canvas("Canvas").Sorted(SortingLayer::Background);
    // Seen while the command area is on its way back after a joint attack.
    canvas.Image("Floor", Bottom(kCommandAreaHeight), Theme::Indigo);
    const Builder contents = canvas.Child("Contents", Fill());

    // The second is mirrored, so that the three join without a seam as they scroll by.
    const Builder strip = contents.Child("Backgrounds", Fill());
    for (int index = 0; index < 3; ++index) {
        const Place place =
            Top(kBackgroundSize.x, kBackgroundSize.y).Moved(index * kBackgroundSize.x, 0);
        field.backgrounds.push_back(
            strip.Image(fmt::format("Image{}", index + 1), place, background)
                .Scaled({index == 1 ? -1.0 : 1.0, 1}));
    }

    const Builder left = contents.Child("Left", Vec2{-kSideOffset, 0});
    const Vec2 feetInSlot = MemberFigure::kPlace + MemberFigure::kHome * MemberFigure::kScale;
    for (std::size_t slot = 0; slot < kFeet.size(); ++slot) {
        left.Child(fmt::format("Lhs_{}", slot + 1), kFeet[slot] - feetInSlot);
    }
    const Builder right = contents.Child("Right", Vec2{kSideOffset, 0});
    for (const Builder side : {left, right}) {
        side.Child("BigEffects", kSideCenter);
    }

    field.left = left;
    field.right = right;
    field.missTarget = contents.Child("TargetMultiAttack", Vec2{30, 50});
    field.contents = contents.Add<Animator>("Campaign/FieldClips/Field");
    return field;
}

} // namespace SingleCampaign
