#include "bench/Targets.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace {

/// Prints as usual, then each figure beside its target with ok or MISSED, and remembers whether any
/// run failed or missed a target.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            hasFailed = hasFailed || run.error_occurred;
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            for (const Targets::Verdict& verdict : Targets::Judge(run)) {
                GetOutputStream() << fmt::format(
                    "{} {}: {:.2f} (target {} {:.4g}) {}\n", run.benchmark_name(), verdict.figure,
                    verdict.value, verdict.bound, verdict.target, verdict.isMet ? "ok" : "MISSED");
                hasFailed = hasFailed || !verdict.isMet;
            }
        }
    }

    bool hasFailed = false;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.hasFailed ? 1 : 0;
}
