#pragma once

#include "engine/ui/RichText.h"

inline namespace Engine {

/// A text broken into lines and aligned in a box.
struct TextLayout {
    /// How much of a character's height lies above its baseline.
    static constexpr float kAscent = 0.88F;

    struct PlacedLetter : Letter {
        /// The left end of its baseline, from the box's lower left corner.
        Vec2 pen;
    };

    /// A box without width neither wraps nor shrinks the text.
    static TextLayout Make(std::string_view text, const TextFormat& format, Vec2 box);

    std::vector<PlacedLetter> letters;
    /// What the lines take up.
    Vec2 size;
    /// How far best fit has shrunk the letters: 1 is not at all.
    float scale = 1;
};

} // namespace Engine
