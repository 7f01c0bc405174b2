#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace SingleCampaign {

/// Passes on the events of the countdown's clip.
class QuestStartAnim : public Component {
public:
    void TickDown() { OnTickDown.Raise(); }
    void TickFinish_Fire() { OnTickFinish_Fire.Raise(); }

    Event<> OnTickDown;
    Event<> OnTickFinish_Fire;
};

} // namespace SingleCampaign
