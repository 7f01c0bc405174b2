#include "engine/scene/Scenes.h"
#include "faults/RecordedPlay.h"
#include "support/Legibility.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

// Each mode is played through its recorded answers, and every caption of a control that takes no
// tap, whatever the screen shows at the moment, is measured on its face: greyed, it still reads.

namespace {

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

    /// Taps every control that the screen offers, a few rounds deep, from the foot of the screen
    /// up, so that what a tap opens is seen too, and what greys the rest. It stops where a tap has
    /// left the mode.
    void TapEverything()
    {
        const std::string scene = Scenes::Current();
        std::set<std::string> tapped;
        for (int round = 0; round < 3 && Scenes::Current() == scene; ++round) {
            std::vector<Ref<Object>> controls;
            for (const Ref<Object>& object : ShownObjects()) {
                if (Ui::IsTappable(*object) && !tapped.contains(object->Path())) {
                    controls.push_back(object);
                }
            }
            std::ranges::sort(controls, {}, [](const Ref<Object>& object) {
                return object ? Ui::AreaOf(*object).y : 0;
            });
            for (const Ref<Object>& control : controls) {
                if (!control || Scenes::Current() != scene) {
                    continue;
                }
                const std::string path = control->Path();
                if (Ui::Tap(path, [this] { Frame(); })) {
                    tapped.insert(path);
                    Run(0.6s);
                    AnswerAlerts();
                }
            }
        }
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
