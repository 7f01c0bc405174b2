/*
 * Decides when a battle may be uncovered: one function tells whether the field is drawn, the other
 * asks a given check again and again and then hides the cover.
 */
#include "battle/common/screen/LoadingCover.h"

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "foundation/presentation/FrameOrder.h"

namespace {

/// Longer than a picture read from the files takes, short enough that a missing one costs little.
constexpr Seconds kLongestCover = 4s;

} // namespace

bool IsFieldDrawn(std::initializer_list<std::span<const Ref<Object>>> rows)
{
    const Ref<Drawable> background = Find<Drawable>("bg_1");
    if (!background || !background->GetSprite()) {
        return false;
    }
    for (const std::span<const Ref<Object>> row : rows) {
        for (const Ref<Object>& slot : row) {
            for (const Ref<Object>& fighter : slot->Children()) {
                const Ref<Object> figure = fighter->FindChild("Job/JobPosition/Job");
                // Only a figure that exists and has no frames yet holds the field back. Empty
                // slots, and children without such a figure, count as drawn.
                if (figure && figure->Get<FrameOrder>()->Sol.empty()) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Cover and check are taken by value, so the routine has its own copies while it waits.
Routine LiftWhenReady(LoadingCover cover, std::function<bool()> isReady)
{
    Seconds waited = 0s;
    co_await Until([&] {
        waited += Time::Delta();
        return isReady() || waited >= kLongestCover;
    });
    cover.SetShown(false);
}
