#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// Draws draw lists into an offscreen picture through the desktop's own renderer.
class GlBench {
public:
    GlBench();
    ~GlBench();
    GlBench(const GlBench&) = delete;
    GlBench& operator=(const GlBench&) = delete;

    /// Whether a context could be made; without a display it cannot.
    bool IsReady() const;
    /// Renders the list and waits until the driver has drawn it.
    void Render(const DrawList& list);
    /// Frees the graphics card's copies of the textures, as while a page covers the game.
    void FreeTextures();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Times each frame of a stretch of play from one late update to the next, with the draw list made
/// in it, and keeps the busiest frame's drawing measured on the real renderer when asked to.
struct FrameMeter : Component {
    using Clock = std::chrono::steady_clock;

    void OnLateUpdate() override;

    /// Game time of the frames measured, and the time that each took: on the wall clock, and on
    /// the game thread's processor clock, which leaves out the time that other programs on the
    /// machine took from it.
    double gameSeconds = 0;
    std::vector<double> frameSeconds;
    std::vector<double> frameThreadSeconds;
    std::size_t mostDrawCalls = 0;

    /// Set it to measure drawing in place of the frames.
    GlBench* gl = nullptr;
    std::size_t mostQuads = 0;
    /// The busiest frame: making its draw list, drawing it from its scene, drawing it as bare
    /// quads.
    double listSeconds = 0;
    double sceneDrawSeconds = 0;
    double bareDrawSeconds = 0;

private:
    void MeasureDrawing(const DrawList& list);

    Clock::time_point last_;
    double lastThreadSeconds_ = 0;
    bool started_ = false;
};

/// The busiest stretch of a mode, played again and again: a fixture with `Begin()`, which opens
/// the scene and makes it busy, and `Round()`, which plays some seconds of it.
template <class Mode>
void PlayStretch(benchmark::State& state, bool measuresDrawing);

/// Reports a meter's figures against their targets, and fails the run where one is missed.
void ReportFrames(benchmark::State& state, const FrameMeter& meter);
void ReportDrawing(benchmark::State& state, const FrameMeter& meter);

/// Adds "NAME/frames" and "NAME/drawing" for a mode fixture, each playing `rounds` rounds.
template <class Mode>
int RegisterStretch(const std::string& name, int rounds)
{
    benchmark::RegisterBenchmark((name + "/frames").c_str(),
                                 [](benchmark::State& state) { PlayStretch<Mode>(state, false); })
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/drawing").c_str(),
                                 [](benchmark::State& state) { PlayStretch<Mode>(state, true); })
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
    return 0;
}

/// Ends the stretch with `what` as its error unless the condition holds.
void Require(bool holds, const char* what);

/// Adds a frame meter to the stretch's scene after `Begin()`.
FrameMeter& AddFrameMeter();

template <class Mode>
void PlayStretch(benchmark::State& state, bool measuresDrawing)
{
    std::unique_ptr<GlBench> gl;
    if (measuresDrawing) {
        gl = std::make_unique<GlBench>();
        if (!gl->IsReady()) {
            state.SkipWithError("no OpenGL context; run it under a display");
            return;
        }
    }
    Mode mode;
    FrameMeter* meter = nullptr;
    try {
        mode.Begin();
        meter = &AddFrameMeter();
        meter->gl = gl.get();
        for (auto _ : state) {
            mode.Round();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (!mode.errors.empty()) {
        state.SkipWithError(("logged: " + mode.errors.front()).c_str());
        return;
    }
    if (measuresDrawing) {
        ReportDrawing(state, *meter);
    } else {
        ReportFrames(state, *meter);
    }
}
