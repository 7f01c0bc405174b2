#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Object.h"

/// Draws its object and that object's direct children in front of the widgets.
class RenderFrontThanWidgets : public Component {
public:
    static constexpr bool kCopyable = true;

    /// Their order within the frontmost layer.
    int rQueue = 4000;

private:
    void OnStart() override
    {
        auto objects = GetObject().Children();
        objects.emplace_back(GetObject());
        for (const auto& object : objects) {
            if (const auto drawable = object->Get<Drawable>()) {
                drawable->layer = SortingLayer::Overlay;
                drawable->order = rQueue;
            }
        }
    }
};
