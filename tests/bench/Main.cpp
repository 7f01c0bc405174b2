#include <benchmark/benchmark.h>

namespace {

/// Prints as usual, and remembers whether any figure missed its target.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            hasFailed = hasFailed || run.error_occurred;
        }
        ConsoleReporter::ReportRuns(runs);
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
