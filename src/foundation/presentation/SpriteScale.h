#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

/// Keeps its object's sprite stretched to the size of the main camera's view.
class SpriteScale : public Component {
public:
    static constexpr bool kCopyable = true;

private:
    void OnUpdate() override
    {
        const Rect view = Camera::MainView().Area();
        const Rect sprite = GetObject().Get<SpriteRenderer>()->Bounds();
        GetObject().SetScale({Ratio(view.width, sprite.width), Ratio(view.height, sprite.height)});
    }
};
