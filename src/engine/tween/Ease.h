#pragma once

#include <optional>
#include <string_view>

inline namespace Engine {

/// How progress follows time. `In` starts slowly, `Out` ends slowly. `Step` waits and jumps at the
/// end; the flashes swing between both ends before they settle.
// clang-format off
enum class Ease {
    Linear, Step, Flash,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// The progress at the share `t` of the time: exactly 0 up to the start and 1 from the end on.
float Eased(Ease ease, double t);

/// The ease named as in clip files: "linear", "step", "outQuad", "inOutBack".
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine
