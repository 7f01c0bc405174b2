/*
 * Sizes the frame from the text's preferred size, so a text of 120 by 30 in a wider label gets 135
 * by 70.
 */
#include "campaign/screen/ChatBalloon.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace SingleCampaign {

void ChatBalloon::AdjustSize() const
{
    constexpr Vec2 kPadding{15, 40};
    const float width = std::min(TargetText->PreferredWidth(), TargetText->GetObject().Size().x);
    Balloon->SetSize(Vec2(width, TargetText->PreferredHeight()) + kPadding);
}

} // namespace SingleCampaign
