#pragma once

#include "engine/ui/Builder.h"

inline namespace Engine {
class Animator;
}

namespace SingleCampaign {

/// The empty battlefield.
struct FieldParts {
    /// Plays "NextStep" and "RightToBack", the march to the next wave.
    Ref<Animator> contents;
    std::vector<Ref<Image>> backgrounds;
    /// Its first children are the members' slots, "Lhs_1" to "Lhs_5".
    Ref<Object> left;
    Ref<Object> right;
    Ref<Object> missTarget;
};

/// Builds "Canvas/Contents" under `parent`, for the screen between the header and the commands.
FieldParts BuildField(Builder parent, const Picture& background);

/// Registers the banners, drops, auras, big effects, stat icons and bosses of the mode's bundles.
void RegisterFieldTemplates();

} // namespace SingleCampaign
