/*
 * Supplies what `PlayStretch` needs around a mode fixture: an offscreen OpenGL target, a meter in
 * the scene, and the reports that set figures beside their bounds. The meter works in one of two
 * ways, chosen by its `gl` pointer: without it each late update closes one frame and opens the
 * next, with it the busiest frame so far is drawn repeatedly and timed. The reports run after the
 * last round and read what the meter has gathered.
 */
#include "bench/Stretch.h"

#include "bench/Targets.h"
#include "desktop/GlRenderer.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <ctime>
#include <numeric>

namespace {

/// The frame of a 60 Hz screen.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLeastSpeedUp = 100;
// A tenth of a 60 Hz frame, so about 1.67 ms.
constexpr double kMostFrameShare = 0.1;
constexpr std::size_t kMostDrawCalls = 150;
// Drawing from the scene may take at most twice as long as drawing the same quads bare.
constexpr double kMostDrawingShare = 2;
/// How often each way of drawing the busiest frame is timed; the fastest counts.
constexpr int kDrawingRuns = 30;
constexpr int kListRuns = 300;

double SecondsSince(FrameMeter::Clock::time_point start)
{
    return std::chrono::duration<double>(FrameMeter::Clock::now() - start).count();
}

/// The processor time that this thread has used.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes the values by copy because `nth_element` reorders them. The rank is rounded down: for 200
// values a share of 0.99 gives 0.99 * 199 = 197.01, so index 197, and a share of 1 gives the
// largest value. No values give 0.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

/// The fastest of some runs of `draw`.
double Fastest(const std::function<void()>& draw, int runs = kDrawingRuns)
{
    double fastest = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = FrameMeter::Clock::now();
        draw();
        fastest = std::min(fastest, SecondsSince(start));
    }
    return fastest;
}

/// The same quads as `list`, each with its state, added one by one as a renderer without a scene
/// would.
void AddBareQuads(const DrawList& list, DrawList& bare)
{
    constexpr std::size_t kIndicesPerQuad = 6;
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (const DrawCall& call : list.Calls()) {
        for (std::uint32_t i = call.firstIndex; i < call.firstIndex + call.indexCount;
             i += kIndicesPerQuad) {
            // Relies on the list holding only quads, each with six indices that start at its first
            // corner and four vertices stored in a row. Indices 6 to 11 of a list of separate
            // quads thus lead to vertices 4 to 7.
            const std::uint32_t first = indices[i];
            bare.BeginShape();
            bare.AddQuad(call.state, {vertices[first], vertices[first + 1], vertices[first + 2],
                                      vertices[first + 3]});
        }
    }
}

} // namespace

// Members are destroyed in reverse order, so the renderer and the picture go before the context,
// and the context before its surface.
struct GlBench::Parts {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> picture;
    std::unique_ptr<GlRenderer> renderer;
};

GlBench::GlBench()
{
    // QGuiApplication keeps references to `argc` and `argv`, so they must live as long as it does;
    // being static, they and the application are also shared by each later `GlBench`.
    static int argc = 1;
    static char name[] = "lumbra-bench";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process, after every window and context.
    static const auto* application = new QGuiApplication(argc, argv);
    static_cast<void>(application);
    parts_ = std::make_unique<Parts>();
    parts_->surface.create();
    if (!parts_->context.create() || !parts_->context.makeCurrent(&parts_->surface)) {
        // Leaves `renderer` null, which is how `IsReady` learns of the failure; `Render` and
        // `FreeTextures` must not be called then.
        return;
    }
    const QSize size(static_cast<int>(Screen::kReferenceSize.x),
                     static_cast<int>(Screen::kReferenceSize.y));
    // A framebuffer object needs a current context, so this can only follow `makeCurrent`. It
    // stays bound, and `Render` passes its size to the renderer.
    parts_->picture = std::make_unique<QOpenGLFramebufferObject>(size);
    parts_->picture->bind();
    parts_->renderer = std::make_unique<GlRenderer>();
}

GlBench::~GlBench()
{
    // OpenGL objects can only be freed while their context is current. Without a renderer there is
    // no picture either, so nothing needs freeing here.
    if (parts_->renderer) {
        parts_->context.makeCurrent(&parts_->surface);
        parts_->renderer.reset();
        parts_->picture.reset();
        parts_->context.doneCurrent();
    }
}

bool GlBench::IsReady() const
{
    return parts_->renderer != nullptr;
}

void GlBench::Render(const DrawList& list)
{
    parts_->renderer->Render(list, parts_->picture->size());
    // OpenGL queues its commands; without this wait a timing would stop when they were handed
    // over, not when they were carried out.
    parts_->context.functions()->glFinish();
}

void GlBench::FreeTextures()
{
    parts_->renderer->FreeTexturesNotIn({});
    parts_->context.functions()->glFinish();
}

void FrameMeter::OnLateUpdate()
{
    if (gl) {
        const DrawList& list = Service<Renderer>().Draw();
        // Only a frame with more quads than the busiest so far is measured, so the costly timing
        // is not repeated for equal frames, and the figures kept belong to `mostQuads`.
        if (list.Indices().size() / 6 > mostQuads) {
            mostQuads = list.Indices().size() / 6;
            MeasureDrawing(list);
        }
        return;
    }
    // Makes the draw list before either clock is read, so that its cost counts in the frame that
    // ends here.
    mostDrawCalls = std::max(mostDrawCalls, Service<Renderer>().Draw().Calls().size());
    const double threadSeconds = ThreadSeconds();
    // The first update has no earlier mark to measure from, so it only sets one: 100 late updates
    // give 99 frames.
    if (started_) {
        frameSeconds.push_back(SecondsSince(last_));
        frameThreadSeconds.push_back(threadSeconds - lastThreadSeconds_);
        gameSeconds += Time::RealDelta().count();
    }
    started_ = true;
    // Read afresh, so the wall clock leaves out the bookkeeping above. The processor clock goes on
    // from the earlier reading and counts that in the next frame.
    last_ = Clock::now();
    lastThreadSeconds_ = threadSeconds;
}

void FrameMeter::MeasureDrawing(const DrawList& list)
{
    DrawList bare;
    listSeconds = Fastest([] { Service<Renderer>().Draw(); }, kListRuns);
    // Both this and the bare run below include building the list as well as rendering it, so that
    // their ratio compares like with like.
    sceneDrawSeconds = Fastest([this] { gl->Render(Service<Renderer>().Draw()); });
    bareDrawSeconds = Fastest([&] {
        bare.Clear();
        AddBareQuads(list, bare);
        bare.Finish();
        gl->Render(bare);
    });
    Service<Renderer>().Draw();
}

// The exception leaves `Begin` or `Round` and is caught in `PlayStretch`, which skips the run with
// its message.
void Require(bool holds, const char* what)
{
    if (!holds) {
        throw std::runtime_error(what);
    }
}

FrameMeter& AddFrameMeter()
{
    return Instantiate("FrameMeter").Add<FrameMeter>();
}

void ReportFrames(benchmark::State& state, const FrameMeter& meter)
{
    // Game seconds per second spent: 60 frames of 1/60 s that took 5 ms together give 1 / 0.005 =
    // 200. The floor of 1e-9 avoids a division by zero when there are no frames.
    const auto speedUp = [&](const std::vector<double>& frames) {
        return meter.gameSeconds /
               std::max(std::accumulate(frames.begin(), frames.end(), 0.0), 1e-9);
    };
    // The figures are judged on the processor clock, so that a busy machine does not fail them.
    const double threadSpeedUp = speedUp(meter.frameThreadSeconds);
    const double slowFrame = Percentile(meter.frameThreadSeconds, 0.99);
    Targets::AtLeast(state, "x_real_time", threadSpeedUp, kLeastSpeedUp);
    state.counters["x_real_time_wall"] = speedUp(meter.frameSeconds);
    Targets::AtMost(state, "p99_ms", slowFrame * 1000, kFrameSeconds * kMostFrameShare * 1000);
    state.counters["p99_wall_ms"] = Percentile(meter.frameSeconds, 0.99) * 1000;
    // One frame slower than the screen's is a hitch that a player sees: it misses a picture.
    Targets::AtMost(state, "worst_ms", Percentile(meter.frameThreadSeconds, 1) * 1000,
                    kFrameSeconds * 1000);
    state.counters["frames"] = static_cast<double>(meter.frameSeconds.size());
    Targets::AtMost(state, "draw_calls", static_cast<double>(meter.mostDrawCalls),
                    static_cast<double>(kMostDrawCalls));
    // With no frames `Percentile` returns zeros, which would keep the upper bounds, so the run is
    // marked as an error.
    if (meter.frameSeconds.empty()) {
        state.SkipWithError("no frame was measured");
    }
}

void ReportDrawing(benchmark::State& state, const FrameMeter& meter)
{
    state.counters["quads"] = static_cast<double>(meter.mostQuads);
    state.counters["list_ms"] = meter.listSeconds * 1000;
    state.counters["scene_ms"] = meter.sceneDrawSeconds * 1000;
    state.counters["bare_ms"] = meter.bareDrawSeconds * 1000;
    Targets::AtMost(state, "x_bare", meter.sceneDrawSeconds / std::max(meter.bareDrawSeconds, 1e-9),
                    kMostDrawingShare);
    // Without quads `MeasureDrawing` never ran, and the ratio of 0 would keep its bound.
    if (meter.mostQuads == 0) {
        state.SkipWithError("nothing was drawn");
    }
}
