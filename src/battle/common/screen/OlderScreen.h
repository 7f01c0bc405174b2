#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <vector>

inline namespace Engine {
class Canvas;
}

/// What the duel's screen and the guild battle's older one have in common.
struct OlderScreen {
    /// The page's "battle_status" for each way in which skill points come back.
    static constexpr char kWithFortunes[] = "3";
    static constexpr char kWithRecovery[] = "6";

    /// One side's status boxes, by slot.
    using Boxes = std::array<Ref<Object>, 5>;

    /// Fits the canvases to the screen, and takes the page's parameters.
    void SetUp() const;
    /// Places the boxes over the fighters, who stand otherwise in a duel's row of three.
    void NormalModeStatusSet(int lhsNum, int rhsNum) const;
    void DeadModeStatusSet() const;

    std::vector<Ref<Canvas>> canvases;
    Ref<Object> StatusScreen;
    Boxes leftBoxes;
    Boxes rightBoxes;
    /// A battle has either the fortune button or the note that skill points recover by themselves.
    Ref<Object> OmikujiOnBtn;
    Ref<Object> spRecoverNote;
};
