#pragma once

#include "engine/ports/MoviePort.h"

#include <QPointer>

class MovieSheet;
class SheetStack;

/// Plays movies, with their sound, on a sheet above the scene and the page.
class QtMovies : public MoviePort {
public:
    explicit QtMovies(SheetStack& stack);
    ~QtMovies() override;

    void Play(Movie movie, std::function<void()> onEnded) override;

private:
    SheetStack& stack_;
    QPointer<MovieSheet> playing_;
};
