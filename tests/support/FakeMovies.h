#pragma once

#include "engine/ports/MoviePort.h"
#include "engine/scene/World.h"

#include <vector>

/// Plays each movie until the test ends it.
class FakeMovies : public MoviePort {
public:
    std::vector<Movie> played;

    void Play(Movie movie, std::function<void()> onEnded) override
    {
        Finish();
        played.push_back(std::move(movie));
        onEnded_ = std::move(onEnded);
    }

    bool IsPlaying() const { return onEnded_ != nullptr; }

    /// The game hears of it in the next frame.
    void Finish()
    {
        if (IsPlaying()) {
            World::Current().Post(std::exchange(onEnded_, nullptr));
        }
    }

private:
    std::function<void()> onEnded_;
};
