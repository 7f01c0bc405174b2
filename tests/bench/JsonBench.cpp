#include "bench/Targets.h"
#include "engine/data/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace {

constexpr double kMostShare = 2;

JsonObject Side(int guildId, int firstUid, int size)
{
    JsonObject members;
    for (int uid = firstUid; uid < firstUid + size; ++uid) {
        const JsonObject user{
            {"uid", uid}, {"name", "足軽大将" + std::to_string(uid)}, {"job_mst_id", uid % 6 + 1}};
        const JsonObject state{{"hp", 3600},
                               {"hp_max", 3600},
                               {"gvg_sp", 120},
                               {"member_rank", uid - firstUid + 1},
                               {"party_sequence", uid - firstUid < 5 ? 1 : 2},
                               {"deck_id", 1},
                               {"hero_attribute", uid % 3 + 1},
                               {"hero_card_mst_id", 200 + uid},
                               {"is_participating", true}};
        members.Set(std::to_string(uid), JsonObject{{"user_data", user}, {"gvg_user_data", state}});
    }
    const JsonObject data{{"guild_data_id", guildId}, {"guild_name", "暁月組"}, {"point", 12345}};
    const JsonObject count{{"total", size}, {"participating", size}};
    JsonArray arts;
    for (int art = 1; art <= 5; ++art) {
        arts.Add(JsonObject{{"art_id", std::to_string(art)},
                            {"art_name", "風林火山"},
                            {"art_effect", "味方の与えるダメージが5割増える。"},
                            {"lead_time", 10000},
                            {"is_guild_already_used", false}});
    }
    return {{"art", arts},
            {"guild", JsonObject{{"data", data}, {"member_num", count}, {"member", members}}}};
}

/// A refresh answer of a guild battle between two guilds of fifty, shaped as the server sends it.
std::string BattleContext()
{
    JsonArray cards;
    for (int card = 1; card <= 30; ++card) {
        cards.Add(
            JsonObject{{"card_mst_id", 100 + card},
                       {"card_data_id", card},
                       {"attribute", card % 3 + 1},
                       {"skill", JsonObject{{"sp", 30 + card},
                                            {"skill_name", "火計"},
                                            {"skill_img", card},
                                            {"description", "敵前衛に大ダメージを与える。"}}}});
    }
    const JsonObject player{{"uid", 1},       {"position", 1}, {"hp", 3600},
                            {"hp_max", 3600}, {"gvg_sp", 120}, {"sp_max", 200}};
    const JsonObject context{
        {"general", JsonObject{{"revision", 42},
                               {"time_limit", 1798491116259},
                               {"chat_message", "桔梗：いざ、合戦！ 前衛を倒して城を落とそう。"}}},
        {"gvg_data_id", "1"},
        {"battle_num", "10"},
        {"is_battle_finished", false},
        {"status", JsonObject{{"player", player}}},
        {"lhs", Side(1, 1, 50)},
        {"rhs", Side(2, 1001, 50)},
        {"deck", JsonObject{{"card_list", cards}}},
        {"siege", JsonObject{{"siege_mode", 1}, {"hp", 5000}, {"max_hp", 5000}}}};
    return JsonObject{{"uuid", "1"}, {"afterContext", context}}.ToString();
}

/// Should take at most twice as long as the library building its own tree. The two take turns,
/// each read timed beside the library's next one, so that a machine busy with other work slows
/// both alike.
void ReadBattleContext(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string text = BattleContext();
    Clock::duration own{};
    Clock::duration library{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(JsonObject::Parse(text));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        const auto end = Clock::now();
        own += middle - start;
        library += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double share = std::chrono::duration<double>(own) / library;
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["library_us"] = std::chrono::duration<double, std::micro>(library).count() /
                                   static_cast<double>(state.iterations());
    // Only the reported run is judged: its own reads last the benchmark's least time, however
    // slow they are, which evens out a pause of the machine.
    Targets::AtMost(state, "x_library", share, kMostShare);
}
BENCHMARK(ReadBattleContext)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
