#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

/// Slides the repeating picture of its object's image a little every frame.
class TextureLoop : public Component {
public:
    bool m_bIsMove = true;
    /// In widths and heights of the texture, a frame.
    Vec2 speed;

private:
    void OnUpdate() override
    {
        std::optional<Rect>& uv = GetObject().Get<Image>()->uv;
        if (m_bIsMove && uv) {
            uv = Rect(uv->Min() + speed, uv->Size());
        }
    }
};
