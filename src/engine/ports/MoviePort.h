#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

inline namespace Engine {

enum class MovieControlMode { CancelOnInput, Hidden };
enum class MovieScalingMode { AspectFit, AspectFill, Fill };

/// One movie and the way to show it.
struct Movie {
    /// An absolute file path, an http(s) URL, or a path relative to the built-in assets.
    std::string source;
    Color background{0, 0, 0, 1};
    MovieControlMode controlMode = MovieControlMode::CancelOnInput;
    MovieScalingMode scalingMode = MovieScalingMode::AspectFit;
};

/// Plays movies over the whole window.
class MoviePort {
public:
    virtual ~MoviePort() = default;

    /// Returns at once. `onEnded` is called once, in a later frame, when the movie has ended, was
    /// skipped, could not be played (which is logged) or gave way to another one.
    virtual void Play(Movie movie, std::function<void()> onEnded) = 0;
};

} // namespace Engine
