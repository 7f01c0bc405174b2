#pragma once

#include "engine/core/Ref.h"

#include <string>

inline namespace Engine {
class Builder;
class Image;
class Label;
struct Place;
} // namespace Engine

/// A player's skill points and their cap.
struct SkillPoints {
    int now = 0;
    int max = 0;
};

/// The skill points as a pop-up shows them: a bar and "now / max".
struct SpMeter {
    /// Makes "SpGauge", with "SpNumWrapper/NowSp", "SpNumWrapper/MaxSp" and the bar.
    static SpMeter Build(Builder parent, const Place& place, std::string barName = "Bar");

    void Show(SkillPoints points) const;
    /// Shows the texts as they are. For the bar, one that is no number counts as 0.
    void Show(const std::string& sp, const std::string& spMax) const;

    Ref<Label> now;
    Ref<Label> max;
    Ref<Image> bar;
};
