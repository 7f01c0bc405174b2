/*
 * Walks the boss numbers by object name and changes those that hold the wanted child, either
 * copying an icon object next to it or slipping a second bar beneath it.
 */
#include "campaign/screen/ObjEdit.h"

#include "engine/ui/Builder.h"

#include <fmt/core.h>

namespace {

/// The child at `path` of each boss that has one.
std::vector<Ref<Object>> BossParts(std::string_view path)
{
    constexpr int kBossCount = 50;
    std::vector<Ref<Object>> parts;
    for (int number = 1; number <= kBossCount; ++number) {
        const Ref<Object> boss = Find(fmt::format("BossAnim_{:03}", number));
        if (const Ref<Object> part = boss ? boss->FindChild(path) : nullptr) {
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace

void ObjEdit::Iconset() const
{
    constexpr Vec2 kFromName{65, 81};
    for (const Ref<Object>& name : BossParts("Name")) {
        StatuIcons->Copy(name->Parent()).SetAnchoredPosition(name->AnchoredPosition() + kFromName);
    }
}

void ObjEdit::SecondHPSet()
{
    for (const Ref<Object>& gauge : BossParts("HP/HPBG/hpGuage")) {
        gauge->SetAnchors(Align::Left, Align::Left);
        gauge->SetPivot(Align::Left);
        const Builder bar =
            Builder(*gauge->Parent()).Image("SecondBar", Left(107, 11), Color::White());
        // The position is read after the gauge's anchors and pivot have moved to the left, so both
        // bars start from the same left edge.
        bar->SetWorldPosition(gauge->WorldPosition());
        // Lower siblings are drawn first, so the new bar at 0 lies behind the gauge at 1.
        bar->SetSiblingIndex(0);
        gauge->SetSiblingIndex(1);
    }
}
