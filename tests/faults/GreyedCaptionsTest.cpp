#include "engine/scene/Scenes.h"
#include "engine/ui/PointerTarget.h"
#include "faults/RecordedPlay.h"
#include "support/Legibility.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

// Each mode is played through its recorded answers, and every caption of a control that takes no
// tap, whatever the screen shows at the moment, is measured on its face: greyed, it still reads.

namespace {

using namespace std::chrono_literals;

struct ModeRow {
    std::string label;
    Mode mode;
};

/// Each mode that has a recording but the boot, and the rule battle from the guild battle's.
std::vector<ModeRow> Modes()
{
    std::vector<ModeRow> modes;
    for (const Mode& mode : RecordedModes()) {
        if (mode.scene) {
            modes.push_back({mode.name, mode});
        }
    }
    Mode rule = RecordedMode("guild");
    rule.scene = "pvn";
    modes.push_back({"rule", rule});
    return modes;
}

class GreyedCaptions : public RecordedPlay, public testing::WithParamInterface<ModeRow> {
protected:
    GreyedCaptions() : RecordedPlay(GetParam().mode, Hostility(1, 0), false) {}

    /// Measures what the screen shows every few frames.
    void Frame() override
    {
        RecordedPlay::Frame();
        if (++frames_ % 6 != 0) {
            return;
        }
        for (const Legibility::Caption& caption : Legibility::GreyedCaptions()) {
            const auto [at, isNew] = least.try_emplace(caption.path, caption);
            if (!isNew && caption.contrast < at->second.contrast) {
                at->second = caption;
            }
        }
    }

    /// Taps every control that the screen offers, round after round until a round taps nothing
    /// new, from the foot of the screen up, so that what a tap opens is seen too, and what greys
    /// the rest; each time the screen is still. A tap that changed nothing, such as one that its
    /// control's lock turned away, is tried again in the next round, and a switch that rests the
    /// rest of the screen, such as auto-play, is switched back at once, so that what it rests is
    /// tapped too. Where a tap has left the mode, it is opened and played afresh. What the rounds'
    /// cap leaves fails the row, naming it.
    void TapEverything()
    {
        constexpr std::size_t kRounds = 16;
        const std::string scene = Scenes::Current();
        std::set<std::string> tapped;
        std::vector<std::string> left;
        for (std::size_t round = 0, had = 1; had != tapped.size(); ++round) {
            had = tapped.size();
            // A spin or a blow rests every control for a while; the round begins once one is
            // offered.
            std::vector<Ref<Object>> controls;
            for (const Seconds end = Time::RealNow() + 10s; Time::RealNow() < end; Frame()) {
                controls = Ui::TappableObjects();
                std::erase_if(controls, [&](const Ref<Object>& object) {
                    return tapped.contains(object->Path());
                });
                if (!controls.empty()) {
                    break;
                }
            }
            if (round == kRounds && !controls.empty()) {
                left.push_back(fmt::format("after {} rounds, still to tap:", kRounds));
                for (const Ref<Object>& control : controls) {
                    left.push_back(control->Path());
                }
                break;
            }
            std::ranges::sort(controls, {}, [](const Ref<Object>& object) {
                return object ? Ui::AreaOf(*object).y : 0;
            });
            for (const Ref<Object>& control : controls) {
                if (!control) {
                    continue;
                }
                const std::string path = control->Path();
                const std::map<std::string, Look> before = Controls();
                if (!Ui::Tap(path, [this] { Frame(); })) {
                    continue;
                }
                Rest(path);
                AnswerAlerts();
                if (Scenes::Current() != scene) {
                    // What leaves the mode is tapped last of all; the mode is opened afresh for
                    // the rest.
                    tapped.insert(path);
                    Enter();
                    Play();
                    break;
                }
                const std::map<std::string, Look> after = Controls();
                if (after == before) {
                    continue;
                }
                tapped.insert(path);
                const std::set<std::string> liveBefore = Live(before);
                const std::set<std::string> liveAfter = Live(after);
                if (liveAfter.contains(path) && liveAfter.size() < liveBefore.size() &&
                    std::ranges::includes(liveBefore, liveAfter)) {
                    std::ignore = Ui::Tap(path, [this] { Frame(); });
                    Rest(path);
                }
            }
        }
        ExpectNothingLeft(left);
    }

    /// Waits for the screen to come to rest after a tap.
    void Rest(const std::string& tapped)
    {
        const std::set<std::string> moving = Settle(8s);
        EXPECT_TRUE(moving.empty()) << "the screen kept changing after " << tapped << ": "
                                    << fmt::format("{}", fmt::join(moving, " "));
    }

    /// The least contrast of each caption seen greyed, by its place on the screen.
    std::map<std::string, Legibility::Caption> least;

private:
    int frames_ = 0;
};

TEST_P(GreyedCaptions, ReadOnTheirFaces)
{
    Time::SetTargetFrameRate(20);
    Enter();
    Play();
    TapEverything();
    std::string faint;
    for (const auto& [path, caption] : least) {
        if (caption.contrast < 3) {
            faint += fmt::format("\n  {} {} {:.2f}", path, caption.text, caption.contrast);
        }
    }
    EXPECT_EQ(faint, "") << least.size() << " greyed captions seen in the " << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(EachMode, GreyedCaptions, testing::ValuesIn(Modes()),
                         [](const testing::TestParamInfo<ModeRow>& info) {
                             return info.param.label;
                         });

void PrintTo(const ModeRow& row, std::ostream* out)
{
    *out << row.label;
}

} // namespace
