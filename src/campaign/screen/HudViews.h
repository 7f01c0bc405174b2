#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <array>

inline namespace Engine {
class Animator;
}

namespace SingleCampaign {

/// The widgets of the band across the top of the screen.
struct HeaderView {
    /// Holds the two numbers and their slash.
    Ref<Object> wave;
    Ref<Label> waveNumerator;
    Ref<Label> waveDeno;
    Ref<Object> WaveRareText;
    Ref<Image> TimeImage;
    Ref<Label> TimeText;
    Ref<Label> money;
    Ref<Label> exp;
    Ref<Object> ExpMore;
    Ref<Label> ExpMoreText;
    /// Bronze, silver and gold.
    std::array<Ref<Label>, 3> treasures;
};

/// A vessel whose level shows the player's SP.
struct SpGaugeView {
    static constexpr double kFullLevel = 42.05;
    static constexpr double kDepth = 73;

    /// Writes the number and lets the level follow.
    void Show(double sp, double max) const;

    Ref<Object> SPguege;
    Ref<Label> SpValueText;
};

/// The widgets of one skill button.
struct SkillButtonView {
    Ref<Object> root;
    /// Its state "Timer" shows a cool-down of one second.
    Ref<Animator> timer;
    Ref<Object> Btn;
    Ref<Image> Icon;
    Ref<Label> SPValue;
    /// The cover of a button that cannot be used.
    Ref<Object> Block2;
};

} // namespace SingleCampaign
