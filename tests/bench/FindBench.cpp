#include "bench/Targets.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

struct Soldier : Component {};
struct General : Component {};

/// A flat scene of soldiers, every fiftieth of them with a name of its own, and one general.
class Army {
public:
    explicit Army(int size)
    {
        for (int i = 0; i < size; ++i) {
            Object& object = Instantiate("Soldier" + std::to_string(100'000 + i));
            object.SetTag(i == size / 2 ? "General" : "Soldier");
            object.Add<Soldier>();
            if (i == size / 2) {
                object.Add<General>();
            }
            if (i % std::max(size / 50, 1) == 0) {
                named_.push_back(object.Name());
            }
        }
    }

    void FindByName() { benchmark::DoNotOptimize(Find(named_[next_++ % named_.size()])); }
    void FindByTag() { benchmark::DoNotOptimize(FindAllTagged("General")); }
    void FindByType() { benchmark::DoNotOptimize(FindOfType<General>()); }

private:
    World world_;
    std::vector<std::string> named_;
    std::size_t next_ = 0;
};

using Search = void (Army::*)();

void Finding(benchmark::State& state, Search search)
{
    Army army(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        (army.*search)();
    }
}

/// The shortest time of a find, over a few rounds so that a busy machine does not count.
double NanosecondsPerFind(int size, Search search)
{
    constexpr int kFinds = 20'000;
    Army army(size);
    auto best = std::chrono::nanoseconds::max();
    for (int round = 0; round < 7; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFinds; ++i) {
            (army.*search)();
        }
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return static_cast<double>(best.count()) / kFinds;
}

/// Finding among 20,000 objects may cost at most twice what it costs among 200.
void FindingScales(benchmark::State& state, Search search)
{
    double ratio = 0;
    for (auto _ : state) {
        ratio = NanosecondsPerFind(20'000, search) / NanosecondsPerFind(200, search);
    }
    Targets::AtMost(state, "ratio", ratio, 2);
}

BENCHMARK_CAPTURE(Finding, ByName, &Army::FindByName)->Arg(200)->Arg(20'000);
BENCHMARK_CAPTURE(Finding, ByTag, &Army::FindByTag)->Arg(200)->Arg(20'000);
BENCHMARK_CAPTURE(Finding, ByType, &Army::FindByType)->Arg(200)->Arg(20'000);
BENCHMARK_CAPTURE(FindingScales, ByName, &Army::FindByName)->Iterations(1);
BENCHMARK_CAPTURE(FindingScales, ByTag, &Army::FindByTag)->Iterations(1);
BENCHMARK_CAPTURE(FindingScales, ByType, &Army::FindByType)->Iterations(1);

} // namespace
