#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"

#include <vector>

/// A loading spinner that cycles the first six of its sprites on an image.
class WebviewLoadingProgressScript : public Component {
public:
    static constexpr Seconds kFrameInterval = 0.15s;
    static constexpr std::size_t kFrameCount = 6;

    Ref<Drawable> image;
    std::vector<SpritePtr> frames;

private:
    void OnUpdate() override
    {
        const auto frame =
            static_cast<std::size_t>(ToInt64(Time::Now() / kFrameInterval)) % kFrameCount;
        if (image && frame < frames.size()) {
            image->SetSprite(frames[frame]);
        }
    }
};
