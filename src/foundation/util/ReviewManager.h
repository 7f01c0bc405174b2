#pragma once

#include "engine/core/Services.h"
#include "engine/ports/DevicePort.h"
#include "engine/scene/Object.h"

/// The entry point for asking the player to review the game.
class ReviewManager : public Component {
public:
    /// The scene's own, made on first use.
    static ReviewManager& Instance()
    {
        const auto placed = FindOfType<ReviewManager>();
        return placed ? *placed : Instantiate("ReviewManager").Add<ReviewManager>();
    }

    static void RequestReview() { Port<DevicePort>().RequestReview(); }
};
