#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

/// The cut-in that announces a change of rows.
class GvcPositionChange : public Component {
public:
    static constexpr Seconds kShownTime = 2s;

    void ShowCutin()
    {
        SetActive(true);
        GetObject().Get<Animator>()->Play("change_motion", 0);
        After(kShownTime, [this] { SetActive(false); });
    }
};
