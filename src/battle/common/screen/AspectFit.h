#pragma once

/// Suits a battle's canvases to the shape of the screen.
namespace AspectFit {

/// Which side of the two canvases keeps its length: 0 the width, 1 the height.
struct Match {
    float screen = 1;
    float overlay = 1;
    /// Whether the black bars beside the screen move in.
    bool movesBars = false;

    bool operator==(const Match&) const = default;
};

/// `ratio` is the height over the width.
Match For(float ratio);
/// Applies it to "UI_root_Canvas" and "OverUICanvas".
void FitCanvases();

} // namespace AspectFit
