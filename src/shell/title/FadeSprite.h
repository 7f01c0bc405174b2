#pragma once

#include "engine/render/Drawable.h"

namespace Lumbra {

/// Fades the picture on its own object at a steady speed.
class FadeSprite : public Component {
public:
    /// Finds the picture and makes it opaque. Without one the fades end at once.
    void Init();
    Routine FadeOut() { return FadeTo(MinAlpha); }
    Routine FadeIn() { return FadeTo(MaxAlpha); }

    /// Opacity a second.
    float FadeSpeed = 0.5F;
    float MinAlpha = 0;
    float MaxAlpha = 1;

private:
    Routine FadeTo(float alpha);

    Ref<Drawable> TargetFadeSprite;
};

} // namespace Lumbra
