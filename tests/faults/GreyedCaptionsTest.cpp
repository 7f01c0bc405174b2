#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerTarget.h"
#include "faults/PreparedStates.h"
#include "faults/RecordedPlay.h"
#include "support/Legibility.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// Each mode is played through its recorded answers, and every caption of a control that takes no
// tap, whatever the screen shows at the moment, is measured on its face: greyed, it still reads.

namespace {

using namespace std::chrono_literals;

/// Long enough for a mode to poll: what it asks over that time with no tap, it asks by itself.
constexpr Seconds kIdle = 4s;

/// How a long press of a control is named among the steps of a way: the control, then this.
constexpr std::string_view kHeld = " (long)";

/// The control that a step of a way gives, a tap or a long press.
std::string ControlOf(const std::string& step)
{
    return step.ends_with(kHeld) ? step.substr(0, step.size() - kHeld.size()) : step;
}

struct ModeRow {
    std::string label;
    Mode mode;
    /// The state that the mode is prepared in, when it is not as recorded.
    const PreparedState* prepared = nullptr;
};

/// Each mode that has a recording but the boot, the rule battle from the guild battle's, and each
/// prepared state.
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
    for (const PreparedState& state : PreparedStates()) {
        Mode prepared = RecordedMode(state.recording);
        if (state.scene) {
            prepared.scene = state.scene;
        }
        modes.push_back({state.label, prepared, &state});
    }
    return modes;
}

class GreyedCaptions : public RecordedPlay, public testing::WithParamInterface<ModeRow> {
protected:
    GreyedCaptions() : RecordedPlay(GetParam().mode, Hostility(1, 0), false)
    {
        settings_ = Service<StoredSettings>();
        // A prepared state before an answer stays before it, for its captions to be read.
        if (const PreparedState* state = GetParam().prepared) {
            Prepare(*state);
            if (state->withheld) {
                http.Hold(state->withheld);
            }
        }
    }

    /// Measures what the screen shows every few frames, and counts what goes out that the mode does
    /// not ask by itself.
    void Frame() override
    {
        RecordedPlay::Frame();
        const std::vector<FakeHttp::Request> requests = http.Requests();
        for (; seenRequests_ < requests.size(); ++seenRequests_) {
            Note(LocalPart(requests[seenRequests_].url));
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits("server");
        for (; seenEmits_ < emits.size(); ++seenEmits_) {
            Note(LocalPart(emits[seenEmits_].Envelope().GetString("redirect_url")));
        }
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

    void Note(const std::string& local)
    {
        if (local.starts_with("img/") || local.starts_with("js/")) {
            return;
        }
        const std::string kind = KindOf(local);
        if (isIdle_) {
            byItself_.insert(kind);
        } else if (!byItself_.contains(kind)) {
            stepSent_.insert(kind);
        }
    }

    /// Lets the mode stand with no tap, noting what it asks by itself, as its polls.
    void Idle()
    {
        isIdle_ = true;
        Run(kIdle);
        isIdle_ = false;
    }

    /// Taps the control, as a step of the walk that may teach a way out: whether it was taken. A
    /// way out is learnt from a tap that sent nothing besides what the mode asks by itself; whether
    /// a window was seen to close is told by one that sent nothing new: what went out on the tap of
    /// another control before as well, as a list that a panel opened asks for its news by itself,
    /// open or hidden, is not this tap's own.
    bool TapStep(const std::string& path)
    {
        waysOut_.Before(LiveNow(), OnScreen());
        std::set<std::string> sentBefore = std::exchange(stepSent_, {});
        if (std::exchange(lastTapped_, path) == path) {
            sentBefore.clear();
        }
        const bool isTaken = Ui::Tap(path, [this] { Frame(); });
        Rest(path);
        AnswerAlerts();
        const bool isInScene = isTaken && Scenes::Current() == scene_;
        const bool hasSentNew = std::ranges::any_of(
            stepSent_, [&](const std::string& kind) { return !sentBefore.contains(kind); });
        waysOut_.After(path, isInScene && stepSent_.empty(), LiveNow(), false,
                       isInScene && !hasSentNew);
        return isTaken;
    }

    /// Holds the control, as a step of the walk: what the long press brings up is measured as the
    /// screen rests, and a way out of it is learnt as of any window that a step opened. A long
    /// press is no tap: it teaches no way out of its own. Whether it was taken.
    bool HoldStep(const std::string& path)
    {
        waysOut_.Before(LiveNow(), OnScreen());
        const bool isTaken = Ui::Hold(path, kLongPress, [this] { Frame(); });
        Rest(path + std::string(kHeld));
        AnswerAlerts();
        waysOut_.After(path, false, LiveNow());
        return isTaken;
    }

    /// Gives a step of a way, a tap or a long press.
    bool GiveStep(const std::string& step)
    {
        return step.ends_with(kHeld) ? HoldStep(ControlOf(step)) : TapStep(step);
    }

    static std::vector<std::string> LiveNow()
    {
        std::vector<std::string> live;
        for (const Ref<Object>& object : Ui::TappableObjects()) {
            live.push_back(object->Path());
        }
        return live;
    }

    /// Taps every control that the screen offers, round after round until a round taps nothing
    /// new, from the foot of the screen up, so that what a tap opens is seen too, and what greys
    /// the rest; each time the screen is still. A control that takes a long press, as a card whose
    /// details it opens, is held once before its first tap, and what the press brought up is seen
    /// as well and closed by the ways out seen, so that the tap finds its control again. A control
    /// whose tap sent nothing of its own and brought back the screen from before what opened its
    /// window is that window's way out: once seen, it is tapped last of its round, once what it
    /// closes has been tapped. A tap that changed nothing, such as one that its control's lock
    /// turned away, is tried again in the next round, and a switch that rests the rest of the
    /// screen, such as auto-play, is switched back at once, so that what it rests is tapped too.
    /// Where a tap has left the mode, it is opened and played afresh. A round that taps nothing new
    /// takes the way back to a control seen and never tapped: what is open over it closes, and the
    /// taps that brought it up are given again. What no way reaches, what the rounds' cap leaves,
    /// and a window that a tap opened and that no quiet tap was seen to close, though a fresh
    /// opening got round it, fail the row, naming it.
    void TapEverything()
    {
        // Well over the rounds that the longest walk takes, with a way back for each panel.
        constexpr std::size_t kRounds = 96;
        for (const auto& [path, body] : kDetailAnswers) {
            http.On(path).Reply(body);
        }
        const std::string scene = Scenes::Current();
        scene_ = scene;
        std::set<std::string> tapped;
        // Held once, as taking a long press.
        std::set<std::string> held;
        // Taken, but changing nothing on any try.
        std::set<std::string> inert;
        std::set<std::string> unreached;
        std::vector<std::string> left;
        const auto isNever = [&](const std::string& control) {
            return ways_.contains(control) && !tapped.contains(control) &&
                   !inert.contains(control) && !unreached.contains(control);
        };
        for (std::size_t round = 0;; ++round) {
            const std::size_t had = tapped.size() + held.size();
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
            See(Live(Controls()), "");
            if (round == kRounds) {
                std::vector<std::string> still;
                for (const Ref<Object>& control : controls) {
                    if (!inert.contains(control->Path())) {
                        still.push_back(control->Path());
                    }
                }
                if (!still.empty()) {
                    left.push_back(fmt::format("after {} rounds, still to tap:", kRounds));
                    left.insert(left.end(), still.begin(), still.end());
                }
                break;
            }
            std::ranges::sort(controls, {}, [this](const Ref<Object>& object) {
                return std::pair(object && waysOut_.Known().contains(object->Path()),
                                 object ? Ui::AreaOf(*object).y : 0);
            });
            for (const Ref<Object>& control : controls) {
                if (!control) {
                    continue;
                }
                const std::string path = control->Path();
                if (!held.contains(path) && TakesLongPress(*control)) {
                    const std::map<std::string, Look> before = Controls();
                    if (HoldStep(path)) {
                        held.insert(path);
                    }
                    if (Scenes::Current() != scene) {
                        Reopen(true);
                        break;
                    }
                    if (HasChanged(before, Controls())) {
                        See(Live(Controls()), path + std::string(kHeld));
                        std::ignore =
                            CloseUntil([&](const std::string& live) { return live == path; });
                    }
                }
                const std::map<std::string, Look> before = Controls();
                if (!TapStep(path)) {
                    continue;
                }
                if (Scenes::Current() != scene) {
                    // What leaves the mode is tapped last of all; the mode is opened afresh for
                    // the rest.
                    tapped.insert(path);
                    Reopen(true);
                    break;
                }
                const std::map<std::string, Look> after = Controls();
                if (!HasChanged(before, after)) {
                    inert.insert(path);
                    continue;
                }
                tapped.insert(path);
                inert.erase(path);
                const std::set<std::string> liveBefore = Live(before);
                const std::set<std::string> liveAfter = Live(after);
                See(liveAfter, path);
                for (const std::string& shown : liveAfter) {
                    if (!liveBefore.contains(shown)) {
                        shownBy_[shown].insert(path);
                    }
                }
                if (liveAfter.contains(path) && liveAfter.size() < liveBefore.size() &&
                    std::ranges::includes(liveBefore, liveAfter)) {
                    std::ignore = TapStep(path);
                }
            }
            if (tapped.size() + held.size() != had) {
                continue;
            }
            // Nothing new was tapped: what is open closes, one panel at a time, until a control
            // seen and never tapped takes a tap again; where none does, the taps that first
            // brought one up are given again.
            if (CloseUntil(isNever)) {
                continue;
            }
            const auto never =
                std::ranges::find_if(ways_, [&](const auto& seen) { return isNever(seen.first); });
            if (never == ways_.end()) {
                break;
            }
            const std::string unclosable = waysOut_.Unclosable(LiveNow(), never->first);
            if (!Reach(never->first, never->second)) {
                unreached.insert(never->first);
                left.push_back(fmt::format(
                    "round {} tapped nothing new, and no way back reached {} (brought up by: "
                    "{}){}",
                    round + 1, never->first, fmt::join(never->second, " > "),
                    unclosable.empty() ? "" : ", with nothing seen to close " + unclosable));
            }
        }
        ExpectNothingLeft(left);
        ExpectEachWindowClosed(waysOut_);
    }

    /// Opens the mode afresh, with its answers from the first again, and plays it or lets it
    /// stand until something takes a tap.
    void Reopen(bool plays)
    {
        recording.Rewind();
        waysOut_.Forget();
        // From the settings of the first opening, as auto-play that a tap switched on and that
        // would cover the commands that the first opening showed.
        Service<StoredSettings>() = settings_;
        // At the time of the recording, so that a state that a time makes, as the gathering
        // before the start, is the same at each opening.
        clock.launchMilliseconds = FakeClock{}.launchMilliseconds - ToInt64(Time::RealNow() / 1ms);
        Enter();
        if (plays) {
            Play();
            return;
        }
        for (const Seconds end = Time::RealNow() + 10s;
             Ui::TappableObjects().empty() && Time::RealNow() < end;) {
            Frame();
        }
        Rest("the opening");
    }

    /// Closes what is open, by the ways out seen, until a control that the test picks takes a tap;
    /// whether one does. A way out that does not close its window fails the row, naming it.
    bool CloseUntil(const std::function<bool(const std::string&)>& isSought)
    {
        for (int attempt = 0;; ++attempt) {
            const std::vector<std::string> live = LiveNow();
            if (std::ranges::any_of(live, isSought)) {
                return true;
            }
            const std::optional<std::string> wayOut = waysOut_.Among(live);
            if (!wayOut || attempt == 3) {
                return false;
            }
            const std::set<std::string> onScreen = OnScreen();
            std::ignore = Ui::Tap(*wayOut, [this] { Frame(); });
            Rest(*wayOut);
            AnswerAlerts();
            const std::string wrong = waysOut_.Left(*wayOut, onScreen, LiveNow());
            EXPECT_EQ(wrong, "") << "closing what was open in the " << GetParam().label;
            if (!wrong.empty()) {
                return false;
            }
        }
    }

    /// Gets back to the control: closes what is open over it and over the taps that brought it
    /// up, by the controls that close, and gives those taps again from the last that the screen
    /// offers. Whether the control then takes a tap.
    bool Reach(const std::string& control, std::vector<std::string> way)
    {
        way.push_back(control);
        // From the screen as it is, and else from a fresh opening of the mode, as it opens and as
        // its moves leave it, as what an opening shows may be shown by nothing else.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) {
                Reopen(attempt == 2);
            }
            if (GiveWay(control, way)) {
                return true;
            }
        }
        return false;
    }

    bool GiveWay(const std::string& control, const std::vector<std::string>& way)
    {
        const auto isStep = [&](const std::string& live) {
            return std::ranges::any_of(
                way, [&](const std::string& step) { return ControlOf(step) == live; });
        };
        // Where what is open closes over none of them, a tap that has shown one before, such as
        // the switch back from auto-play.
        if (!CloseUntil(isStep)) {
            const auto shower = [&]() -> std::optional<std::string> {
                for (auto step = way.rbegin(); step != way.rend(); ++step) {
                    for (const std::string& by : shownBy_[*step]) {
                        if (Ui::IsTappable(by)) {
                            return by;
                        }
                    }
                }
                return std::nullopt;
            }();
            if (shower) {
                std::ignore = TapStep(*shower);
            }
        }
        const auto from =
            std::ranges::find_if(way.rbegin(), way.rend(), [](const std::string& step) {
                return Ui::IsTappable(ControlOf(step));
            });
        if (from == way.rend()) {
            return false;
        }
        // What a step brings up that no tap has shown yet, as the list of a panel that a message
        // sent meanwhile fills, is reached by the way given to it.
        for (auto step = std::prev(from.base()); step + 1 != way.end(); ++step) {
            std::ignore = GiveStep(*step);
            See(Live(Controls()), *step);
        }
        return Ui::IsTappable(control);
    }

    /// Notes each control that is live and has not been seen, with the way that brought it up: the
    /// way to the step after which it is seen, then that step; none where no step is named.
    void See(const std::set<std::string>& live, const std::string& after)
    {
        for (const std::string& control : live) {
            if (!ways_.contains(control)) {
                std::vector<std::string> way;
                if (!after.empty()) {
                    way = ways_[ControlOf(after)];
                    way.push_back(after);
                }
                ways_.emplace(control, std::move(way));
            }
        }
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
    std::string scene_;
    /// The settings as the first opening found them.
    StoredSettings settings_;
    /// What the mode asks by itself.
    std::set<std::string> byItself_;
    bool isIdle_ = false;
    /// What went out besides since the last tap of a step began, and the control tapped.
    std::set<std::string> stepSent_;
    std::string lastTapped_;
    std::size_t seenRequests_ = 0;
    std::size_t seenEmits_ = 0;
    /// Each control seen to take a tap, with the taps and the long presses that first brought it
    /// up.
    std::map<std::string, std::vector<std::string>> ways_;
    /// The ways out of the windows that the taps open, as the taps showed them.
    WaysOut waysOut_;
    /// Each control by the taps after which it came to take a tap.
    std::map<std::string, std::set<std::string>> shownBy_;
};

TEST_P(GreyedCaptions, ReadOnTheirFaces)
{
    Time::SetTargetFrameRate(20);
    Enter();
    Play();
    Idle();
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
