#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

/// The bounds that the benchmarks' figures must keep. A bound travels in the run's counters beside
/// its figure, named after it with "_most" or "_least", so that only the run that is reported is
/// judged, never one of the short runs that find how many rounds to take.
class Targets {
public:
    /// One figure with a bound, and whether the run kept it.
    struct Verdict {
        std::string figure;
        double value = 0;
        std::string bound;
        double target = 0;
        bool isMet = false;
    };

    static void AtMost(benchmark::State& state, const std::string& figure, double value,
                       double most);
    static void AtLeast(benchmark::State& state, const std::string& figure, double value,
                        double least);

    /// Each figure of the run that has a bound, in the counters' order.
    static std::vector<Verdict> Judge(const benchmark::BenchmarkReporter::Run& run);
};
