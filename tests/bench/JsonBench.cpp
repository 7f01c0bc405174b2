#include "engine/data/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

/// Shaped like a battle's context: forty members with forty fields each.
std::string BattleContext()
{
    JsonArray members;
    for (int id = 0; id < 40; ++id) {
        JsonObject member{{"name", "足軽大将" + std::to_string(id)}, {"cards", JsonArray{1, 2, 3}}};
        for (int field = 0; field < 38; ++field) {
            member.Set("battle_status_" + std::to_string(field),
                       field % 2 ? JsonValue(id * field) : JsonValue("12345"));
        }
        members.Add(member);
    }
    return JsonObject{{"members", members}}.ToString();
}

/// Should take at most twice as long as the library building its own tree.
void ParseJson(benchmark::State& state)
{
    const std::string text = BattleContext();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonObject::Parse(text));
    }
}
BENCHMARK(ParseJson);

void ParseJsonWithTheLibraryAlone(benchmark::State& state)
{
    const std::string text = BattleContext();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(ParseJsonWithTheLibraryAlone);

} // namespace
