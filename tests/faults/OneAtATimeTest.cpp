#include "engine/data/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "faults/PreparedStates.h"
#include "faults/RecordedPlay.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

// Each mode is played from its recorded answers until it stands. Then every control that the screen
// shows live is given, tapped and held, and those that its taps and long presses bring up, round
// after round, each path twice: what the path's last tap sent is kept unanswered meanwhile, and
// nothing of it may go out again, while what the way there asks (a panel's contents, the polls) is
// answered. After every tap the walk looks once the screen is still, so that a control that lights
// up a moment after its answer is given too. A control that waits for its answer must not look
// live, unless a timer runs over it; and its command may go again only once the wait that the mode
// shows for it is over: the control rested after its tap and came back live by itself, or a timer
// ran over its way and had come to rest before it went again. Controls that leave the scene, or a
// state that the walk cannot get out of, open the mode afresh, at the recording's time; the walk
// goes on once the opening is still and something takes a tap. What is open over a path closes by
// the controls seen to be ways out of their windows, and one that does not close its window fails
// the row, as does a window that kept a path out of reach and that no control was seen to close,
// and any window that a step opened, with a control whose tap sends nothing, that no such tap was
// seen to close, whether or not it kept a path out of reach.
// What the walk's bounds leave fails the row, as does a control that no way could give on either
// try. Besides each mode as recorded, prepared states offer what the recordings do not; the
// commands in them are found by the walk as well.

namespace {

using namespace std::chrono_literals;

/// A mode in one state: as its recording has it, or prepared to offer what the recording does not
/// (a fallen own member, a cannon, a call to arms).
struct WalkRow {
    const char* label;
    const char* recording;
    /// The page's scene, when it is not the recording's own.
    const char* scene = nullptr;
    const PreparedState* prepared = nullptr;
    /// How many rounds of what taps bring up are walked. A prepared state walks every control as
    /// well, as one that the recording shows may send another command in it (the attack in a
    /// siege) or bring up what the state offers (a spent hand's refill, under the skill's button).
    int depth = 6;
    /// A request whose answer is withheld from the opening until each control of the screen has
    /// been given twice, from an opening of its own: the state before it is answered.
    const char* withheld = nullptr;
};

/// A request that may go again while its first is unanswered whatever the screen shows, as what
/// its give sends is news of its own each time, not the command given again; nothing on the screen
/// tells the one from the other.
struct Message {
    const char* recording;
    const char* path;
    const char* why;
};

const Message kMessages[] = {
    {"campaign", "usolo_api/chat_fact", "a member may post chat and stamps in quick succession"},
};

const std::vector<WalkRow> kRows = [] {
    std::vector<WalkRow> rows;
    // The tutorial asks no server; the boot is no mode's screen.
    for (const Mode& mode : RecordedModes()) {
        if (std::string_view(mode.name) != "tutorial" && std::string_view(mode.name) != "home") {
            rows.push_back({mode.name, mode.name});
        }
    }
    rows.push_back({"rule", "guild", "pvn"});
    for (const PreparedState& state : PreparedStates()) {
        WalkRow row{state.label, state.recording, state.scene, &state};
        row.withheld = state.withheld;
        rows.push_back(row);
    }
    return rows;
}();

/// Answers that the recordings lack, for panels that would be empty without them: the members of
/// the other row, the decks, and the details that a long press tells.
struct Served {
    const char* recording;
    const char* path;
    const char* body;
};

const Served kServed[] = {
    {"guild", "/gvg/change_party_list_fact", kPartyList},
    {"raid", "/gvc/change_party_list_fact", kPartyList},
    {"raid", "/gvc/deck_list_fact", kDeckList},
    {"campaign", "/usolo_api/skill_info", kSkillInfo},
    {"campaign", "/usolo_api/uattack_info", kJointCardInfo},
};

/// After a tap, for the screen to come to rest: longer than any panel takes to open.
constexpr Seconds kRestBound = 8s;
/// Between the two gives of a command: longer than the recorded battles wait between polls, so
/// that a poll may offer the command again.
constexpr Seconds kBetween = 3s;
/// From the opening until the walk: the mode's own time, over which it polls (the guild every 2 s)
/// and shows a prepared state that a poll brings, the guild a few seconds after its context; what
/// the mode asks in the last `kBackground` of it, with no give, it asks by itself, such as its
/// polls or what the campaign's master plays on the battle's clock, and the walk answers that
/// always. The walk then starts once something takes a tap and the screen is
/// still.
constexpr Seconds kSettle = 9s;
constexpr Seconds kBackground = 8s;
constexpr int kFrameRate = 15;
/// How many frames a timer draws the same once it has come to rest.
constexpr int kStillFrames = 5;
/// How often the walk may open the mode afresh, and how many rounds of what taps bring up it
/// walks; what it leaves beyond them fails the row.
constexpr int kRestarts = 40;

class OneAtATime : public RecordedPlay, public testing::WithParamInterface<WalkRow> {
protected:
    OneAtATime()
        : RecordedPlay(ModeAs(GetParam().recording, GetParam().scene), Hostility(1, 0), false)
    {
    }

    /// One tap on the way, or a long press.
    struct Step {
        std::string control;
        bool isLong = false;
    };
    using Path = std::vector<Step>;

    static std::string Text(const Path& path)
    {
        std::vector<std::string> steps;
        for (const Step& step : path) {
            steps.push_back(step.control + (step.isLong ? " (long)" : ""));
        }
        return fmt::format("{}", fmt::join(steps, " > "));
    }

    void Frame() override
    {
        RecordedPlay::Frame();
        Check();
        WatchTimers();
        if (!isWalking_) {
            return;
        }
        http.ReleaseIf([this](const FakeHttp::Request& request) {
            return !kept_.contains(KindOf(LocalPart(request.url))) &&
                   !(isWithheld_ && request.Path() == GetParam().withheld);
        });
        ReleaseRelayIf([this](const std::string& address) {
            return !kept_.contains(KindOf(LocalPart(address)));
        });
    }

    /// Notes what went out since the last frame.
    void Check()
    {
        if (http.RequestTotal() == seenRequests_ && relay.frames.size() == seenFrames_) {
            return;
        }
        seenFrames_ = relay.frames.size();
        const std::vector<FakeHttp::Request> requests = http.Requests();
        const std::vector<FakeHttp::Request> held = http.HeldRequests();
        for (; seenRequests_ < requests.size(); ++seenRequests_) {
            const std::string& url = requests[seenRequests_].url;
            const std::string path = requests[seenRequests_].Path();
            if (path.starts_with("/img/") || path.starts_with("/js/")) {
                continue;
            }
            const auto awaited = std::ranges::count_if(
                held, [&](const FakeHttp::Request& request) { return request.url == url; });
            Note(LocalPart(url), awaited > 1);
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits("server");
        const std::vector<std::string> heldRelay = HeldRelay();
        for (; seenEmits_ < emits.size(); ++seenEmits_) {
            const std::string address = emits[seenEmits_].Envelope().GetString("redirect_url");
            Note(LocalPart(address), std::ranges::count(heldRelay, address) > 1);
        }
    }

    void Note(const std::string& local, bool isAgain)
    {
        const std::string kind = KindOf(local);
        if (!isAgain) {
            first_[local] = Time::RealNow();
        }
        sent_ += isWalking_ && !background_.contains(kind) ? 1 : 0;
        if (!isWalking_ && Time::RealNow() > backgroundFrom_) {
            background_.insert(kind);
        }
        if (!isWalking_) {
            return;
        }
        if (isCapturing_ && !background_.contains(kind)) {
            kept_.insert(kind);
        }
        if (kept_.contains(kind)) {
            keptSent_.push_back(kind);
        }
        if (!isAgain) {
            return;
        }
        const bool isMessage = std::ranges::any_of(kMessages, [&](const Message& message) {
            return message.recording == std::string_view(GetParam().recording) &&
                   SplitOnce(local, "?").first == message.path;
        });
        if (!isMessage) {
            // Whether it is the command given anew is known once the path's gives are at rest.
            again_.push_back(
                {kind, sender_, Time::RealNow() - first_[local], IsTimerOver(),
                 fmt::format("{} went again before its answer, {}, giving {}", local,
                             sender_.empty() ? "by itself" : "by " + sender_, Text(giving_))});
        }
    }

    /// A request that went again while its first was unanswered, this long after the first, and
    /// whether a timer that ran over its way between the gives had come to rest by then.
    struct Again {
        std::string kind;
        std::string sender;
        Seconds after;
        bool isTimerOver = false;
        std::string finding;
    };

    /// Follows what is drawn over the steps of the path under way, from its first give on: a
    /// change while the walk waits between the gives is a timer that runs, and one that draws the
    /// same for a few frames has come to rest.
    void WatchTimers()
    {
        for (auto& [control, timer] : renewal_.timers) {
            std::string now = TimerOver(control);
            if (now == timer.drawn) {
                ++timer.stillFrames;
                continue;
            }
            timer.hasRun = timer.hasRun || (renewal_.isBetween && !now.empty());
            timer.drawn = std::move(now);
            timer.stillFrames = 0;
        }
    }

    /// Whether the wait that a timer showed over the path is over: one ran between the gives, and
    /// each that ran has come to rest.
    bool IsTimerOver() const
    {
        const auto hasRun = [](const auto& timer) { return timer.second.hasRun; };
        return std::ranges::any_of(renewal_.timers, hasRun) &&
               std::ranges::all_of(renewal_.timers, [&](const auto& timer) {
                   return !hasRun(timer) || timer.second.stillFrames >= kStillFrames;
               });
    }

    /// Once the path's gives are at rest: what went again that is not its command given anew
    /// after the wait that the mode showed for it, by its control, once the control was seen to
    /// rest that long, or by the mode in the wake of the two gives.
    void CheckAgain()
    {
        for (const Again& again : again_) {
            const bool isWaitOver =
                again.isTimerOver || (renewal_.rest && again.after >= *renewal_.rest);
            const bool isRenewed =
                isWaitOver && (again.sender.empty() || (again.sender == renewal_.control &&
                                                        renewal_.kinds.contains(again.kind)));
            if (!isRenewed) {
                findings_.push_back(again.finding);
            }
        }
        again_.clear();
        renewal_.timers.clear();
    }

    /// Opens the mode afresh: what the walk kept is answered, and from the walk on every answer is
    /// held until the walk releases it.
    void Start()
    {
        isWalking_ = false;
        kept_.clear();
        first_.clear();
        http.Release("*");
        ReleaseRelay("*");
        if (!scene_.empty()) {
            ++restarts_;
        }
        isWithheld_ = GetParam().withheld != nullptr;
        if (isWithheld_) {
            http.Hold(GetParam().withheld);
        }
        // Each opening is at the time of the recording, so that a state that a time makes, as the
        // gathering before the start, is the same at each.
        clock.launchMilliseconds = FakeClock{}.launchMilliseconds - ToInt64(Time::RealNow() / 1ms);
        Enter();
        backgroundFrom_ = Time::RealNow() + kSettle - kBackground;
        Run(kSettle);
        // Fewer frames than the scenes ask for, which is time enough for every tap and panel.
        Time::SetTargetFrameRate(kFrameRate);
        for (const Seconds until = Time::RealNow() + kRestBound;
             LiveControls().empty() && Time::RealNow() < until;) {
            Frame();
        }
        if (LiveControls().empty()) {
            findings_.push_back(fmt::format("nothing took a tap {} s after an opening",
                                            ToInt64((kSettle + kRestBound) / 1s)));
        }
        Rest({});
        http.Hold("*");
        HoldRelay("*");
        scene_ = Scenes::Current();
        base_ = LiveControls();
        waysOut_.Forget();
        isWalking_ = true;
    }

    static std::vector<std::string> LiveControls()
    {
        std::vector<std::string> live;
        for (const Ref<Object>& object : Ui::TappableObjects()) {
            live.push_back(object->Path());
        }
        return live;
    }

    static bool IsLive(const std::vector<std::string>& live, const std::string& control)
    {
        return std::ranges::find(live, control) != live.end();
    }

    static bool IsReachable(const Path& path)
    {
        const std::vector<std::string> live = LiveControls();
        return std::ranges::any_of(path,
                                   [&](const Step& step) { return IsLive(live, step.control); });
    }

    /// How what lies over the control within what holds it, and is no control itself, is drawn:
    /// a timer that a mode runs over a control that waits, as a shade that fills as it runs.
    static std::string TimerOver(const std::string& control)
    {
        const std::size_t slash = control.rfind('/');
        if (slash == std::string::npos) {
            return {};
        }
        const std::string holder = control.substr(0, slash + 1);
        std::string drawn;
        for (const DrawItem& item : Renderer::Collect()) {
            Object& object = item.drawable->GetObject();
            const std::string at = object.Path();
            if (!at.starts_with(holder) || at == control || at.starts_with(control + "/")) {
                continue;
            }
            bool isControl = false;
            for (Object* up = &object; up && up->Path().size() >= holder.size();
                 up = up->Parent().Get()) {
                isControl = isControl || up->Get<PointerTarget>();
            }
            const auto* image = dynamic_cast<const Image*>(item.drawable);
            if (!isControl) {
                drawn += fmt::format("{} {:.3f} {:.3f}\n", at, item.alpha,
                                     image ? image->FillAmount() : 1.0F);
            }
        }
        return drawn;
    }

    /// What keeps the path out of reach once the known ways out are taken, when it is a window:
    /// live controls that the opening did not show. The walk opens the mode afresh to go on, and
    /// the row fails at its end if none of them was seen to close what it opened. With only the
    /// opening's controls live, or none, the way is gone by the mode's own doing (a control that
    /// rests, a battle given up, auto-play that takes the screen), and a fresh opening is the way
    /// back to it.
    void NoteStuck(const Path& path)
    {
        const std::set<std::string> onScreen = OnScreen();
        if (IsReachable(path) || std::ranges::none_of(path, [&](const Step& step) {
                return onScreen.contains(step.control);
            })) {
            return;
        }
        std::vector<std::string> open;
        std::ranges::copy_if(
            LiveControls(), std::back_inserter(open),
            [this](const std::string& control) { return !IsLive(base_, control); });
        if (!open.empty()) {
            stuck_.push_back({open, Text(path)});
        }
    }

    /// The windows that no known way out closed, with the path that they kept out of reach; each
    /// fails the row unless one of its controls was seen to close it by the end of the walk.
    struct Stuck {
        std::vector<std::string> open;
        std::string way;
    };

    void CheckStuck()
    {
        for (const Stuck& stuck : stuck_) {
            // A window with one control is named by what holds it.
            std::string window = WaysOut::WindowOf(stuck.open);
            if (IsLive(stuck.open, window) && window.rfind('/') != std::string::npos) {
                window.resize(window.rfind('/'));
            }
            const auto isOut = [&](const auto& out) {
                return std::ranges::any_of(out.second.opened, [&](const std::string& in) {
                    return IsLive(stuck.open, in);
                });
            };
            if (std::ranges::none_of(waysOut_.Known(), isOut) &&
                std::ranges::none_of(waysOut_.Sending(), isOut)) {
                findings_.push_back(fmt::format(
                    "{} stayed open over {}: none of its controls was seen to close it, and the "
                    "walk opened the mode afresh",
                    window.empty() ? fmt::format("{}", fmt::join(stuck.open, " ")) : window,
                    stuck.way));
            }
        }
    }

    /// Closes what is open over the path, by the controls that the walk found to close. A closer
    /// that leaves its window live, or brings on to the screen what was not on it, fails the row,
    /// naming the window.
    void Close(const Path& path)
    {
        for (int attempt = 0; attempt < 3 && !IsReachable(path); ++attempt) {
            const std::optional<std::string> wayOut = waysOut_.Among(LiveControls());
            if (!wayOut) {
                return;
            }
            const std::set<std::string> onScreen = OnScreen();
            std::ignore = Ui::Tap(*wayOut, [this] { Frame(); });
            Rest(path);
            if (const std::string wrong = waysOut_.Left(*wayOut, onScreen, LiveControls());
                !wrong.empty()) {
                findings_.push_back(fmt::format("{}, over {}", wrong, Text(path)));
                return;
            }
        }
    }

    /// Gives the path from its last step that can be reached, as a player would with what is
    /// open already; false when a step could not be reached. The last step is the command: what it
    /// sends is kept unanswered when `isFirst`. With `watches`, what the last tap did is noted.
    bool Give(const Path& path, bool isFirst, bool watches)
    {
        giving_ = path;
        const std::vector<std::string> live = LiveControls();
        std::size_t start = 0;
        for (std::size_t index = path.size(); index-- > 0;) {
            if (IsLive(live, path[index].control)) {
                start = index;
                break;
            }
        }
        for (std::size_t index = start; index < path.size(); ++index) {
            const Step& step = path[index];
            waysOut_.Before(index == start ? live : LiveControls(), OnScreen());
            const std::size_t keptBefore = keptSent_.size();
            const bool isWatched = watches && index + 1 == path.size();
            isCapturing_ = isFirst && index + 1 == path.size();
            if (isWatched) {
                liveBeforeLast_ = index == start ? live : LiveControls();
                wasLive_ = IsLive(liveBeforeLast_, step.control);
                keptBeforeLast_ = keptSent_.size();
                tapped_ = Time::RealNow();
            }
            sender_ = step.control;
            const std::size_t sentBefore = sent_;
            const bool isTaken =
                Ui::Hold(step.control, step.isLong ? kLongPress : 0s, [this] { Frame(); });
            const bool hasSentAsTaken = sent_ != sentBefore;
            if (const Ref<Object> object = Find(step.control);
                isTaken && object && object->Get<TextInput>()) {
                Ui::Type("いざ", [this] { Frame(); });
                // The entry ends here, as a press elsewhere would end it: what that brings up (the
                // campaign's box to send the words) is this step's, not the next tap's.
                object->Get<TextInput>()->EndEditing();
            }
            Rest(path);
            sender_.clear();
            isCapturing_ = false;
            if (isWatched) {
                liveAfterLast_ = LiveControls();
                hasDoneNothing_ =
                    keptSent_.size() == keptBeforeLast_ && liveAfterLast_ == liveBeforeLast_;
            }
            // A tap that sent nothing and went back to what the screen showed before the step that
            // opened its window is that window's way out; one that sends on its way out (the
            // members' list asks the state anew) is a way out all the same, but not one to close a
            // window with.
            const bool isTap = isTaken && !step.isLong && !HasLeft();
            const bool isQuiet = isTap && !hasSentAsTaken && keptSent_.size() == keptBefore;
            waysOut_.After(step.control, isQuiet, LiveControls(), isTap && isFirst && isWatched);
            if (!isTaken) {
                return false;
            }
        }
        return true;
    }

    bool HasLeft() const { return Scenes::Current() != scene_; }

    /// Waits for the screen to come to rest after a tap of the path, or after an opening.
    void Rest(const Path& path)
    {
        if (const std::set<std::string> moving = Settle(kRestBound); !moving.empty()) {
            findings_.push_back(fmt::format("the screen kept changing after {}: {}",
                                            path.empty() ? "an opening" : Text(path),
                                            fmt::join(moving, " ")));
        }
    }

    /// Gives the path twice, and walks on to what it brought up. Whatever the walk comes to, each
    /// control is given once.
    void Explore(const Path& opener, const std::vector<std::string> controls, int depth)
    {
        // What this round walks is no later round's finding.
        std::vector<std::string> queued;
        for (const std::string& control : controls) {
            if (queued_.insert(control).second) {
                queued.push_back(control);
            }
        }
        for (const std::string& control : controls) {
            // The long press first: what it opens may give the command itself, as the details'
            // own button does, before a tap has spent it.
            for (const bool isLong : {true, false}) {
                const std::string name = control + (isLong ? " (long)" : "");
                const Ref<Object> object = Find(control);
                if (visited_.contains(name) || (isLong && !(object && TakesLongPress(*object)))) {
                    continue;
                }
                visited_.insert(name);
                Path path = opener;
                path.push_back({control, isLong});
                const std::vector<std::string> opened = GiveTwice(path);
                CheckAgain();
                // One that could not be given on this way is given on another that brings it up;
                // what no way gave is named at the end.
                if (isGiven_) {
                    ungiven_.erase(name);
                } else {
                    visited_.erase(name);
                    ungiven_.try_emplace(name, Text(path));
                }
                if (depth > 1) {
                    Explore(path, opened, depth - 1);
                } else if (!opened.empty()) {
                    left_.push_back(fmt::format("{} > {}", Text(path), fmt::join(opened, ", ")));
                }
            }
        }
        for (const std::string& control : queued) {
            queued_.erase(control);
        }
    }

    /// What the first give brought up.
    std::vector<std::string> GiveTwice(const Path& path)
    {
        isGiven_ = true;
        for (int attempt = 0; attempt < 2; ++attempt) {
            renewal_ = {};
            if (!IsReachable(path)) {
                Close(path);
                NoteStuck(path);
            }
            const bool isWithheldAnew = GetParam().withheld && !isWithheld_ && path.size() == 1;
            if (attempt > 0 || !IsReachable(path) || isWithheldAnew) {
                if (restarts_ >= kRestarts) {
                    left_.push_back(Text(path));
                    break;
                }
                Start();
            }
            kept_.clear();
            keptSent_.clear();
            if (!Give(path, true, true)) {
                continue;
            }
            // What the last tap brought up, not what the way to it opened.
            const std::vector<std::string> before = liveBeforeLast_;
            const std::size_t firstShown = waysOut_.Latest();
            ++given_;
            if (HasLeft()) {
                Start();
                return {};
            }
            std::vector<std::string> opened;
            const std::vector<std::string> after = liveAfterLast_;
            for (const std::string& now : after) {
                if (std::ranges::find(before, now) == before.end() &&
                    std::ranges::find(base_, now) == base_.end() && !visited_.contains(now) &&
                    !queued_.contains(now)) {
                    opened.push_back(now);
                }
            }
            const bool isCommand = !kept_.empty();
            for (const Step& step : isCommand ? path : Path{}) {
                renewal_.timers[step.control].drawn = TimerOver(step.control);
            }
            // A command given before the withheld answer may be waiting for it. Meanwhile the
            // waits that the mode shows for the command, after which it may go again.
            const bool hasRestedAfter = !IsLive(liveAfterLast_, path.back().control);
            renewal_.isBetween = true;
            if (isCommand || isWithheld_) {
                for (const Seconds until = Time::RealNow() + kBetween; Time::RealNow() < until;) {
                    Frame();
                    if (isCommand && hasRestedAfter && !renewal_.rest &&
                        IsLive(LiveControls(), path.back().control)) {
                        renewal_.rest = Time::RealNow() - tapped_;
                    }
                }
            }
            renewal_.isBetween = false;
            if (isCommand) {
                renewal_.kinds = kept_;
                renewal_.control = path.back().control;
            }
            const std::string timerBefore = TimerOver(path.back().control);
            // A second tap that sends nothing and takes back what the first opened is also its
            // window's way out.
            const bool isGiven = Give(path, false, isCommand);
            const std::string timerAfter = TimerOver(path.back().control);
            if (isWithheld_) {
                // The withheld answer comes: what the two gives left waiting for it goes now, and
                // is kept unanswered.
                isWithheld_ = false;
                isCapturing_ = true;
                Run(kBetween);
                isCapturing_ = false;
            }
            // A control may stay live while a timer runs over it: that shows the wait.
            const bool isShownOtherwise = !timerBefore.empty() && timerAfter != timerBefore;
            // A long press tells what a control does, which stays live for its tap.
            if (isCommand && isGiven && wasLive_ && hasDoneNothing_ && !isShownOtherwise &&
                !path.back().isLong) {
                findings_.push_back(Text(path) + " looks live while its answer is awaited: " +
                                    fmt::format("{}", fmt::join(kept_, " ")));
            }
            kept_.clear();
            Rest(path);
            if (HasLeft()) {
                Start();
                return {};
            }
            // What a panel shows once its contents are answered: the window that the first give
            // opened, as a long press opens its details once they come.
            if (isCommand) {
                waysOut_.Came(firstShown, LiveControls());
                for (const std::string& now : LiveControls()) {
                    if (std::ranges::find(before, now) == before.end() &&
                        std::ranges::find(base_, now) == base_.end() && !visited_.contains(now) &&
                        !queued_.contains(now) && std::ranges::find(opened, now) == opened.end()) {
                        opened.push_back(now);
                    }
                }
            }
            return opened;
        }
        isGiven_ = false;
        return {};
    }

    std::string scene_;
    std::vector<std::string> base_;
    Seconds backgroundFrom_{};
    /// What the mode asks by itself, which the walk answers always.
    std::set<std::string> background_;
    /// What the command being given sent, which stays unanswered.
    std::set<std::string> kept_;
    std::vector<std::string> keptSent_;
    /// The control whose give is under way, none when the mode sends by itself.
    std::string sender_;
    /// What is drawn over a step, whether it ran while the walk waited between the gives, and for
    /// how many frames since it has drawn the same.
    struct Timer {
        std::string drawn;
        bool hasRun = false;
        int stillFrames = 0;
    };
    /// The wait that the mode showed for the command of the path under way, after which what its
    /// first give sent may go again: how long its control rested after the tap before it came
    /// back live by itself, or a timer that ran over a step of its way while the walk waited
    /// between the gives, and came to rest.
    struct Renewal {
        std::set<std::string> kinds;
        std::string control;
        std::optional<Seconds> rest;
        std::map<std::string, Timer> timers;
        bool isBetween = false;
    };
    Renewal renewal_;
    std::vector<Again> again_;
    std::map<std::string, Seconds> first_;
    /// When the path's last step was tapped.
    Seconds tapped_{};
    /// The ways out of the windows that the walk opens, learnt over the whole row.
    WaysOut waysOut_;
    std::vector<Stuck> stuck_;
    /// How many requests went out during the walk, besides what the mode asks by itself.
    std::size_t sent_ = 0;
    bool isWalking_ = false;
    /// Whether the row's withheld answer is still withheld.
    bool isWithheld_ = false;
    bool isCapturing_ = false;
    bool wasLive_ = false;
    bool hasDoneNothing_ = false;
    std::vector<std::string> liveBeforeLast_;
    std::vector<std::string> liveAfterLast_;
    std::size_t keptBeforeLast_ = 0;
    int restarts_ = 0;
    int given_ = 0;
    /// Whether the last path could be given; what could be given on no way, by the first way
    /// tried.
    bool isGiven_ = false;
    std::map<std::string, std::string> ungiven_;
    std::size_t seenRequests_ = 0;
    std::size_t seenEmits_ = 0;
    std::size_t seenFrames_ = 0;
    std::set<std::string> visited_;
    /// What the rounds under way are yet to walk.
    std::set<std::string> queued_;
    Path giving_;
    std::vector<std::string> findings_;
    /// What the walk could not give within its bounds.
    std::vector<std::string> left_;
};

TEST_P(OneAtATime, SendsNothingAgainWhileItsAnswerIsAwaited)
{
    const WalkRow& row = GetParam();
    for (const Served& served : kServed) {
        if (row.recording == std::string_view(served.recording)) {
            http.On(served.path).Reply(std::string(served.body));
        }
    }
    if (row.prepared) {
        Prepare(*row.prepared);
    }
    Start();
    // From the bottom of the screen up: the commands before the switches of the header, such as
    // auto-play, which a fresh opening does not switch back.
    std::vector<std::string> controls(base_.rbegin(), base_.rend());
    Explore({}, controls, row.depth);
    for (const auto& [control, way] : ungiven_) {
        left_.push_back(way + ": could not be given on either try");
    }
    EXPECT_GT(given_, 0) << "nothing could be given on\n" << Screen();
    CheckAgain();
    CheckStuck();
    ExpectEachWindowClosed(waysOut_);
    ExpectNothingLeft(left_);
    EXPECT_TRUE(findings_.empty()) << fmt::format("{}", fmt::join(findings_, "\n"));
}

void PrintTo(const WalkRow& row, std::ostream* out)
{
    *out << row.label;
}

INSTANTIATE_TEST_SUITE_P(EachMode, OneAtATime, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<WalkRow>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
