/*
 * Remembers the last whole OrderNo and, at each late update, puts that entry of Sol on SP_R, or on
 * m_imgJob without one.
 */
#include "foundation/presentation/FrameOrder.h"

#include "engine/scene/Object.h"

#include <cmath>
#include <utility>

std::string FrameOrder::RootName() const
{
    constexpr int kLevelsBelowFighter = 3;
    Ref<Object> root = GetObject();
    for (int level = 0; root && level < kLevelsBelowFighter; ++level) {
        root = root->Parent();
    }
    return root ? root->Name() : "";
}

void FrameOrder::OnLateUpdate()
{
    if (Sol.empty()) {
        return;
    }
    // At 2.5 the remainder is 0.5, so the earlier number is kept; 3.0 leaves none and selects
    // Sol[3].
    if (!(std::fmod(OrderNo, 1.0F) > 0)) {
        m_iLastOrderNo = ToInt(OrderNo);
    }
    const Ref<Drawable> target = SP_R ? Ref<Drawable>(SP_R) : m_imgJob;
    if (target && m_iLastOrderNo >= 0 && std::cmp_less(m_iLastOrderNo, Sol.size())) {
        target->SetSprite(Sol[static_cast<std::size_t>(m_iLastOrderNo)]);
    }
}
