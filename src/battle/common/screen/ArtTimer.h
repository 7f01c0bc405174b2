#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <optional>

enum class ArtPhase { Preparing, Running };

/// Counts down to the own guild's art, and then to its end.
struct ArtTimer {
    /// Shows the time of the context's art, or hides the panel if that is empty. Gives no phase,
    /// and keeps what it shows, in the second of activation and once the art is over.
    std::optional<ArtPhase> Show(const JsonObject& art) const;

    Ref<Object> ArtTimerLeft;
    Ref<Object> ArtActivateLabel;
    Ref<Object> ArtLimitLabel;
    Ref<Label> ArtTimeLabel;
};
