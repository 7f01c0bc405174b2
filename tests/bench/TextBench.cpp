#include "bench/Targets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Builder.h"
#include "support/FakeFonts.h"

#include <benchmark/benchmark.h>

namespace {

/// A frame in which nothing changed should lay out no text and write to no texture.
void StillFrameOfLabels(benchmark::State& state)
{
    FakeFonts fonts;
    World world;
    world.Provide<FontPort>(fonts);
    const Builder grid = Builder(Instantiate("Scene")).Canvas("Canvas").Grid({160, 40});
    for (int i = 0; i < state.range(0); ++i) {
        grid.Label("Label", Fill(), "兵力 " + std::to_string(i * 137));
    }
    const auto frame = [&]() -> const DrawList& {
        world.Step(1s / 30.0);
        return Service<Renderer>().Draw();
    };
    const TexturePtr atlas = frame().Calls().front().state.texture;
    const int layouts = Service<Glyphs>().layoutCount;
    const int revision = atlas->Revision();

    for (auto _ : state) {
        state.counters["draw_calls"] = static_cast<double>(frame().Calls().size());
    }
    // Nothing changed in these frames, so none may lay out text or write a texture.
    Targets::AtMost(state, "layouts", Service<Glyphs>().layoutCount - layouts, 0);
    Targets::AtMost(state, "texture_writes", atlas->Revision() - revision, 0);
}
BENCHMARK(StillFrameOfLabels)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
