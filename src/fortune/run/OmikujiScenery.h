#pragma once

#include "engine/scene/Object.h"

/// The run's backgrounds, one for each stretch, which scroll without end on this object.
class OmikujiScenery : public Component {
public:
    /// In world units. A background is two such pictures side by side.
    static constexpr float kPictureWidth = 1.279;

    void Scroll(double distance);
    /// Fades the background of a stretch in over the one before it.
    void FadeTo(int stretch);

    std::vector<Ref<Object>> bgs;
};
