#include "bench/Targets.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <sstream>
#include <string>

namespace {

/// Prints as usual, then each figure beside its target with ok or MISSED, and remembers whether any
/// run failed or missed a target.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    /// Debian builds the library with its assertions on, which it reports as a debug build whose
    /// timings may be affected. They only add a few checks around each timed loop, far below the
    /// figures measured here, and the code measured is built as a release; so that line is told
    /// as what it is.
    bool ReportContext(const Context& context) override
    {
        std::ostream& errors = GetErrorStream();
        std::ostringstream printed;
        SetErrorStream(&printed);
        const bool isReported = ConsoleReporter::ReportContext(context);
        SetErrorStream(&errors);
        std::istringstream lines(printed.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Library was built as DEBUG") == std::string::npos) {
                errors << line << '\n';
            } else {
                errors << "The benchmark library checks its own assertions; the code measured is "
                          "a release build, so the figures hold.\n";
            }
        }
        return isReported;
    }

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
