#pragma once

#include "engine/ports/MoviePort.h"
#include "engine/scene/Component.h"

/// Plays one movie over the whole window, and calls back a moment after its end.
class SimpleMoviePlayer : public Component {
public:
    /// A player on a new object that outlives scene loads.
    static SimpleMoviePlayer& Create(std::string objectName, std::string movieName);

    /// The downloaded movie of that `file` name, or else the built-in one. Without a `file`, the
    /// movie at `path`: a downloaded file, a built-in movie or an http(s) URL on one of the game's
    /// own hosts. Anything else is logged and gives an empty text.
    static std::string GetMoviePath(const std::string& path, const std::string& file);
    /// The movie's silent variant, if the music is switched off and there is one.
    static std::string ToAdjustMuteMoviePath(const std::string& path);

    /// Does nothing without a `movieName`.
    void Play();

    std::string movieName;
    Color backgroudColor = Color::Black();
    MovieControlMode controlMode = MovieControlMode::CancelOnInput;
    MovieScalingMode scalingMode = MovieScalingMode::AspectFit;
    bool playAuto = false;
    std::function<void()> onFinish;

private:
    void OnStart() override;
    Routine PlayToEnd();
};
