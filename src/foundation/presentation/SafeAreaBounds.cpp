/*
 * Adjusts elements on creation if the scene lists the screen's size. The base's OnCreate makes
 * that check, calls the Adjust of the class at hand and removes the component in either case.
 * AdjustRectLayout has its own OnCreate instead, which stays on the object and applies one of two
 * saved layouts.
 */
#include "foundation/presentation/SafeAreaBounds.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/ports/WindowPort.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace {

constexpr float kGap = 8;
constexpr float kLooseFactor = 1.2F;

AdjustRectLayout::RTData LayoutOf(const Object& object)
{
    return {object.Rotation(), object.Scale(), object.GetAnchoring()};
}

void Apply(const AdjustRectLayout::RTData& layout, Object& target)
{
    target.SetRotation(layout.localRotation);
    target.SetScale(layout.localScale);
    target.SetAnchoring(layout.anchoring);
}

} // namespace

// Without a SafeAreaRequireSize in the scene, no screen counts as listed.
bool SafeAreaBounds::GetFlag()
{
    const auto sizes = FindOfType<SafeAreaRequireSize>();
    return sizes && std::ranges::count(sizes->size_list_android, Service<Screen>().size) > 0;
}

void SafeAreaBounds::OnCreate()
{
    if (GetFlag()) {
        Adjust();
    }
    Remove();
}

void SafeAreaBounds::Adjust()
{
    if (!GetObject().IsAnchored()) {
        Log::Error("SafeAreaBounds: {} has no rectangle", GetObject().Path());
        return;
    }
    GetObject().MoveBy(Shift(1, kGap));
}

// Only the sign of offset.y matters where its side has a reserve: offset (3, -10) with a top
// reserve of 40, factor 1 and gap 8 gives (3, -48).
Vec2 SafeAreaBounds::Shift(float factor, float gap) const
{
    if (offset.y < 0 && safearea_top > 0) {
        return {offset.x, -(safearea_top * factor + gap)};
    }
    if (offset.y > 0 && safearea_bottom > 0) {
        return {offset.x, safearea_bottom * factor + gap};
    }
    return offset;
}

void SafeAreaBoundsLocalPosition::Adjust()
{
    GetObject().MoveBy(Shift(kLooseFactor, 0));
}

void SafeAreaBoundsLocalScale::Adjust()
{
    GetObject().SetScale(GetObject().Scale() + offset);
}

void SafeAreaBoundsAnchorPoint::Adjust()
{
    if (GetObject().IsAnchored()) {
        Anchoring place = GetObject().GetAnchoring();
        const Vec2 growth(right - left, top - bottom);
        place.size += growth;
        // The pivot's share of the growth keeps each edge's move independent of the pivot. With
        // left -10, right 10, top 20, bottom 0 and a central pivot, the size grows by (20, 20) and
        // the offset by (0, 10).
        place.offset += Vec2(left, bottom) + growth * place.pivot;
        GetObject().SetAnchoring(place);
    }
}

// An index other than 0 or 1 throws std::out_of_range.
void AdjustRectLayout::SaveRectLayout(int index)
{
    rtData.at(index) = LayoutOf(GetObject());
}

void AdjustRectLayout::ApplyRectLayout(int index, Object& target) const
{
    Apply(rtData.at(index), target);
}

void AdjustRectLayout::ApplyRectLayout(Object& destination, const Object& source)
{
    Apply(LayoutOf(source), destination);
    destination.SetPosition(source.Position());
}

void AdjustRectLayout::ApplySafeAreaSize()
{
    RTData& safe = rtData[SafeArea];
    // Equal anchors mean a layout that is not stretched, and it is kept as saved. Otherwise, a
    // safe area from 100 to 1900 on a height of 2000 gives vertical anchors of 0.05 and 0.95.
    if (safe.anchoring.anchorMin != safe.anchoring.anchorMax) {
        const Rect area = Port<WindowPort>().SafeArea();
        const float height = Service<Screen>().size.y;
        safe = rtData[Normal];
        safe.anchoring.anchorMin.y = Ratio(area.y, height);
        safe.anchoring.anchorMax.y = Ratio(area.Max().y, height);
    }
}

void AdjustRectLayout::OnCreate()
{
    const bool listed = GetFlag();
    if (listed) {
        ApplySafeAreaSize();
    }
    ApplyRectLayout(listed ? SafeArea : Normal);
}
