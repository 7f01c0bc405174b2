/*
 * Fills a world with sprites cut from one sheet, times Draw over it, and holds the number of draw
 * calls to at most one, for 300 sprites and for 3,000.
 */
#include "bench/Targets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

/// However many sprites of one texture follow each other, they are one draw call.
void DrawSprites(benchmark::State& state)
{
    World world;
    const TexturePtr sheet = std::make_shared<Texture>(256, 16);
    for (int i = 0; i < state.range(0); ++i) {
        Object& object = Instantiate("Sprite");
        // x runs from -0.5 to 0.45 and y from -1 to 1. As 20 and 41 share no factor, 820 sprites
        // are placed before a position repeats.
        object.SetPosition({i % 20 * 0.05 - 0.5, i % 41 * 0.05 - 1});
        object.Add<SpriteRenderer>(Sprite::Cut(sheet, {i % 16 * 16.0, 0, 16, 16}));
    }
    std::size_t calls = 0;
    for (auto _ : state) {
        calls = Service<Renderer>().Draw().Calls().size();
    }
    Targets::AtMost(state, "draw_calls", static_cast<double>(calls), 1);
}
BENCHMARK(DrawSprites)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
