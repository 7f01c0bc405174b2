#pragma once

#include "engine/render/SpriteRenderer.h"

/// Shows a soldier's frame by its number. Clips drive the number once the builder has said
/// `animator.BindStepped("frame", &FrameOrder::OrderNo)`.
class FrameOrder : public Component {
public:
    static constexpr bool kCopyable = true;

    /// Between two whole numbers, and outside the frames, what is shown stays.
    float OrderNo = 0;
    Ref<SpriteRenderer> SP_R;
    /// The image that shows the frames when there is no renderer.
    Ref<Drawable> m_imgJob;
    std::vector<SpritePtr> Sol;

    /// The name of the fighter, three levels up; empty if there is none.
    std::string RootName() const;

private:
    void OnLateUpdate() override;

    int m_iLastOrderNo = 0;
};
