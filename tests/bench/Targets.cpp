/*
 * Stores a bound as a second counter beside its figure and later pairs the two again by name.
 * `AtMost` and `AtLeast` write the counters while a benchmark runs, and `Judge` reads them from
 * the finished run, so the suffixes written must match those in `kBounds`.
 */
#include "bench/Targets.h"

#include <array>
#include <string_view>

namespace {

struct Bound {
    std::string_view suffix;
    const char* words;
    bool isUpper;
};

constexpr std::array kBounds{Bound{"_most", "at most", true}, Bound{"_least", "at least", false}};

} // namespace

void Targets::AtMost(benchmark::State& state, const std::string& figure, double value, double most)
{
    state.counters[figure] = value;
    state.counters[figure + "_most"] = most;
}

void Targets::AtLeast(benchmark::State& state, const std::string& figure, double value,
                      double least)
{
    state.counters[figure] = value;
    state.counters[figure + "_least"] = least;
}

std::vector<Targets::Verdict> Targets::Judge(const benchmark::BenchmarkReporter::Run& run)
{
    std::vector<Verdict> verdicts;
    for (const auto& [name, counter] : run.counters) {
        for (const Bound& bound : kBounds) {
            if (!name.ends_with(bound.suffix)) {
                continue;
            }
            // Cutting the suffix off gives the figure's name: "p99_ms_most" leads to "p99_ms". A
            // counter that merely ends like a bound, with no such figure beside it, is passed
            // over.
            const auto figure =
                run.counters.find(name.substr(0, name.size() - bound.suffix.size()));
            if (figure == run.counters.end()) {
                continue;
            }
            const double value = figure->second.value;
            // A value equal to its bound keeps it, so a bound of 0 at most is met by 0.
            verdicts.push_back(
                {.figure = figure->first,
                 .value = value,
                 .bound = bound.words,
                 .target = counter.value,
                 .isMet = bound.isUpper ? value <= counter.value : value >= counter.value});
        }
    }
    return verdicts;
}
