#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

/// Finding among 20,000 objects should cost at most twice what it costs among 200.
void FindByName(benchmark::State& state)
{
    World world;
    std::vector<std::string> wanted;
    for (int i = 0; i < state.range(0); ++i) {
        const Object& object = Instantiate("Object" + std::to_string(100'000 + i));
        if (i % (state.range(0) / 50) == 0) {
            wanted.push_back(object.Name());
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Find(wanted[next++ % wanted.size()]));
    }
}
BENCHMARK(FindByName)->Arg(200)->Arg(20'000);

} // namespace
