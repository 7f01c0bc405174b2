#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace SingleCampaign {

/// Tells a tap on a card button from a long press. Each press raises one of the two events.
class VarothAttackUSkillIcon : public Component {
public:
    static constexpr Seconds kHoldTime = 0.5s;

    void Down();
    void Up();

    Event<> OnClick;
    /// While it is still held.
    Event<> OnPress;

private:
    void OnUpdate() override;
    bool IsHeld() const;

    /// In real time.
    std::optional<Seconds> pressStarted;
};

} // namespace SingleCampaign
