#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widget.h"
#include "faults/RecordedPlay.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <iostream>

// Each run plays one mode from its recorded answers (fixtures/, made by record.js against the
// practice server) while spoiling some of them, and then asks whether the player can still go on.
//
//     LUMBRA_HOSTILE_SCALE=40 faults_tests     runs each mode forty times as often
//     LUMBRA_HOSTILE_SINGLE=1 faults_tests     spoils one answer a run: the run's number, up to 80,
//                                              tells which
//     LUMBRA_HOSTILE_TRACE=1 faults_tests      prints every request, and what each run spoilt
//
// A failing run names its mode and number, which repeat it exactly, and lists what was spoilt.

namespace {

using namespace std::chrono_literals;

/// The long run multiplies the short set's runs.
int Scale()
{
    const char* scale = std::getenv("LUMBRA_HOSTILE_SCALE");
    return scale ? std::max(1, std::atoi(scale)) : 1;
}

/// Whether each run spoils one answer only: the run's number counts through the first answers.
bool IsSingle()
{
    return std::getenv("LUMBRA_HOSTILE_SINGLE") != nullptr;
}
constexpr int kSingleRange = 80;

bool IsTracing()
{
    return std::getenv("LUMBRA_HOSTILE_TRACE") != nullptr;
}

/// What the runs of one mode came to.
struct Tally {
    int runs = 0;
    int spoilt = 0;
    int errorsLogged = 0;
    int withoutWayOut = 0;
};

std::map<std::string, Tally>& Tallies()
{
    static std::map<std::string, Tally> tallies;
    return tallies;
}

/// Prints the tallies once every run is over.
class Summary : public testing::Environment {
public:
    void TearDown() override
    {
        for (const auto& [mode, tally] : Tallies()) {
            std::cout << fmt::format("{:>9}: {} runs, {} answers spoilt, {} errors logged, {} "
                                     "without a way out\n",
                                     mode, tally.runs, tally.spoilt, tally.errorsLogged,
                                     tally.withoutWayOut);
        }
    }
};

const auto* const kSummary = testing::AddGlobalTestEnvironment(new Summary);

struct Run {
    const Mode* mode;
    int seed;
};

std::vector<Run> AllRuns()
{
    std::vector<Run> runs;
    for (const Mode& mode : RecordedModes()) {
        for (int seed = 1; seed <= mode.runs * Scale(); ++seed) {
            runs.push_back({&mode, seed});
        }
    }
    return runs;
}

/// The same on every machine: the run's number mixed with its mode's name.
std::uint64_t SeedOf(const Run& run)
{
    std::uint64_t seed = 14'695'981'039'346'656'037ULL;
    for (const char letter : std::string(run.mode->name)) {
        seed = (seed ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ULL;
    }
    return seed ^ static_cast<std::uint64_t>(run.seed);
}

Hostility HostilityOf(const Run& run)
{
    return IsSingle() ? Hostility::Once(SeedOf(run), run.seed % kSingleRange)
                      : Hostility(SeedOf(run), run.mode->chance);
}

class HostileAnswers : public RecordedPlay, public testing::WithParamInterface<Run> {
protected:
    HostileAnswers() : RecordedPlay(*GetParam().mode, HostilityOf(GetParam()), IsTracing())
    {
        Random::Seed(SeedOf(GetParam()));
    }

    /// Whether the player can still go on from here.
    std::string WayOut()
    {
        for (const Alert& alert : alerts.open) {
            if (!alert.buttons.empty()) {
                return "the alert " + alert.message;
            }
        }
        if (webView.isOpen && webView.visible) {
            return "the page";
        }
        for (const Ref<Object>& object : ShownObjects()) {
            if (Ui::IsTappable(*object)) {
                return "the control " + object->Path();
            }
        }
        const std::string scene = Scenes::Current();
        PressBack();
        RunFor(1s);
        if (Scenes::Current() != scene || !alerts.open.empty() || webView.visible) {
            return "the back key";
        }
        return "";
    }
};

TEST_P(HostileAnswers, LeaveAWayOut)
{
    const Mode& mode = *GetParam().mode;
    Time::SetTargetFrameRate(20);
    Enter();
    Play();
    // Long enough for an unanswered request to give up and offer to try again, and for the
    // campaign's watch over a battle that does not begin.
    Run(70s);

    const std::string way = WayOut();
    EXPECT_FALSE(way.empty()) << "no way out of " << Scenes::Current() << ", which shows\n"
                              << Screen() << "after\n"
                              << hostility.Story() << "having logged\n"
                              << fmt::format("{}", fmt::join(errors, "\n"));
    for (const char* cover : {"OverallCover", "LoadingWrapper", "LoadingWait"}) {
        const Ref<Object> shown = Find(cover);
        EXPECT_TRUE(!shown || !alerts.open.empty())
            << cover << " stays over " << Scenes::Current() << " after\n"
            << hostility.Story();
    }
    if (IsTracing()) {
        if (const auto talk = FindOfType<NewDirivuvTutorialTalkCtr>()) {
            std::cout << "  tutorial step " << talk->nowTutorialCnt << "\n";
        }
        std::cout << "  way out: " << way << ", scene " << Scenes::Current() << "\n";
    }
    Tally& tally = Tallies()[mode.name];
    ++tally.runs;
    tally.spoilt += static_cast<int>(hostility.Record().size());
    tally.errorsLogged += static_cast<int>(errors.size());
    tally.withoutWayOut += way.empty() ? 1 : 0;
    if (IsTracing()) {
        std::cout << fmt::format("[ {} {} ] {} spoilt, {} errors logged, way out: {}\n{}",
                                 mode.name, GetParam().seed, hostility.Record().size(),
                                 errors.size(), way, hostility.Story());
        for (const std::string& error : errors) {
            std::cout << "  logged: " << error << "\n";
        }
    }
    errors.clear();
}

void PrintTo(const Run& run, std::ostream* out)
{
    *out << run.mode->name << " " << run.seed;
}

INSTANTIATE_TEST_SUITE_P(EachMode, HostileAnswers, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<Run>& info) {
                             return fmt::format("{}_{}", info.param.mode->name, info.param.seed);
                         });

} // namespace
