#pragma once

#include "engine/scene/Object.h"

#include <array>

/// The cut-in between two stages. Its number rolls on, and it covers the field until it is let go.
class GvcSwitchNextStage : public Component {
public:
    /// A strip shows the digit d when its y is the origin plus d heights.
    static constexpr double NUMBER_IMAGE_ORIGIN = -482.6;
    static constexpr double NUMBER_IMAGE_HEIGHT = 108;

    void ShowCutin(bool isCollabo);
    /// Does nothing unless it is shown.
    void ShowCutout();

    int NextStageNum = 0;
    /// The titles of a regular raid and of a collaboration.
    Ref<Object> ImageShinsou;
    Ref<Object> ImageDegree;
    /// The ones, then the tens.
    std::array<Ref<Object>, 2> strips;

private:
    /// Ignores a number that two digits cannot show.
    void Roll(std::int64_t number, Seconds duration) const;
};
