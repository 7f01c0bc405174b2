#include "battle/guild/GuildTest.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr std::size_t kMostDrawCalls = 150;

/// Five against five, with every refresh bringing a full combo chain and a skill that hits a whole
/// side, so that the actions overlap.
class BusyBattle : public GuildTest {
public:
    BusyBattle()
    {
        for (int rank = 4; rank <= 5; ++rank) {
            Seat("lhs", rank, 1, rank);
        }
        Enter();
    }

    void PlayRound(bool isOwn)
    {
        const JsonObject link{{"skill_cutin", "12"}, {"name", "武将"}, {"combo_count", "123"}};
        JsonObject hits;
        for (int rank = 1; rank <= 5; ++rank) {
            hits.Set(std::to_string(rank),
                     JsonObject{{"uid", isOwn ? 10 + rank : rank}, {"damage", 1234}});
        }
        Poll({{"uid", isOwn ? "1" : "11"},
              {"action_type", "5"},
              {"attack_effect", "1"},
              {"message", "大薙ぎ"},
              {"cutin_chain", JsonArray{link, link, link}},
              {"attacked_user_list", hits}});
    }

private:
    void TestBody() override {}
};

/// Keeps the most draw calls that a frame has taken.
struct DrawCallMeter : Component {
    void OnLateUpdate() override
    {
        most = std::max(most, Service<Renderer>().Draw().Calls().size());
    }

    std::size_t most = 0;
};

/// With the argument 1, every frame's draw list is made as well.
void GuildBattle(benchmark::State& state)
{
    BusyBattle battle;
    auto& meter = Instantiate("Meter").Add<DrawCallMeter>();
    meter.SetEnabled(state.range(0) == 1);
    const Seconds start = Time::Now();
    for (auto _ : state) {
        battle.PlayRound(true);
        battle.PlayRound(false);
    }
    state.counters["game_seconds"] = {(Time::Now() - start).count(), benchmark::Counter::kIsRate};
    state.counters["draw_calls"] = static_cast<double>(meter.most);
    if (meter.most > kMostDrawCalls) {
        state.SkipWithError("a frame took too many draw calls");
    }
}
BENCHMARK(GuildBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
