#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "engine/data/Text.h"
#include "engine/scene/Scenes.h"
#include "faults/PreparedStates.h"
#include "faults/RecordedPlay.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/realtime/PresetEventEmitTypes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

// Each mode is opened from its recorded answers and let stand, and then each control that it shows
// live is tapped and held, from an opening of its own, and what the give brings up, a few rounds
// deep; what was opened is left open, for a panel asks by itself only while it is open. Each of
// what a give brought up is given from where it can be reached: what an earlier one opened over it
// is closed by its ways out, the taps of its controls seen to send nothing and go back to what the
// screen showed before the give that opened it; where none is live, the way to it is given again
// from the last screen on the way that shows again, or from a fresh opening. A control that leaves
// the scene, or closes what had opened, is given once. What the walk's bounds leave, a control that
// it could not reach again, a way out that did not close its window, a screen that does not come
// to rest, and a live control that takes a long press and was never held, fail the row, naming it
// and where; so does a window that a give opened, with a control whose tap sends nothing, that no
// such tap was seen to close, though a fresh opening reached what it covered. Each opening starts
// from the settings of the first, whatever a give switched on.
// Once the screen is still, as the mode stands and after each give, it is left idle, and what it
// asks again with no tap is a periodic ask: its polls, an open panel's count, a silent room's
// refresh, what auto-play does. Where an idle finds a periodic ask that no earlier one found, every
// answer is withheld for a few of its periods, and no kind of request may go again while one of it
// is awaited, but one of the mode's clock, which keeps while withheld the pace that it had while
// answered; once the answers come, each periodic ask goes again.

namespace {

using namespace std::chrono_literals;

struct AskRow {
    const char* label;
    const char* recording;
    /// The page's scene, when it is not the recording's own.
    const char* scene = nullptr;
    /// Why the mode asks nothing by itself, where it does not.
    const char* none = nullptr;
    /// Why what the mode asks by itself as it stands, with no give, goes by a clock of its own,
    /// whatever is awaited, where it does.
    const char* ownClock = nullptr;
    /// What the mode's auto-play uses by itself, once a give has switched it on, at its own pace
    /// whatever is awaited: another card while one is awaited, as a player may, for each card's
    /// cost is spent at once; one that is awaited is no choice, and goes no more until answered.
    const char* autoPlay = nullptr;
    /// The state that the mode is prepared in, when it is not as recorded.
    const PreparedState* prepared = nullptr;
};

constexpr char kAutoPlayCards[] = "auto-play's cards, each of its own, at auto-play's pace";

const AskRow kRecorded[] = {
    {"home", "home", nullptr, "the title asks nothing, and its one control leaves it"},
    {"guild", "guild", nullptr, nullptr, {}, kAutoPlayCards},
    {"rule", "guild", "pvn"},
    {"realtime", "realtime", nullptr, nullptr, {}, kAutoPlayCards},
    {"raid", "raid"},
    {"duel", "duel"},
    {"solo", "solo"},
    // Auto mode uses a skill on the battle's clock too, one whose cool-down, which ends by time,
    // has run.
    {"campaign", "campaign", nullptr, nullptr,
     "the room's master plays the enemies and the allies that the computer plays, each on the "
     "seconds of the battle's clock that its interval divides",
     "auto mode's skills, on the clock, each once cooled down"},
    {"tutorial", "tutorial", nullptr, "the tutorial asks no server"},
    {"slot", "slot"},
    {"fortune", "fortune", nullptr, "the run asks only when the player runs"},
};

/// Each mode as recorded, and in each prepared state, which asks by itself as its mode does.
const std::vector<AskRow> kRows = [] {
    std::vector<AskRow> rows(std::begin(kRecorded), std::end(kRecorded));
    for (const PreparedState& state : PreparedStates()) {
        for (AskRow row : kRecorded) {
            if (row.recording == std::string_view(state.recording) && !row.scene) {
                row.label = state.label;
                row.scene = state.scene;
                row.prepared = &state;
                rows.push_back(row);
            }
        }
    }
    return rows;
}();

/// Long enough for the mode to stand.
constexpr Seconds kSettle = 4s;
/// How long a tap's screen may take to come to rest.
constexpr Seconds kStillBound = 3s;
/// How deep the walk gives what each give opens, and how often it opens the mode afresh to reach
/// again what a control of the screen as it stands brought up; what it leaves beyond them fails the
/// row.
constexpr int kDepth = 6;
constexpr int kOpenings = 12;
/// Twice the longest period that a mode asks by, and a little more.
constexpr Seconds kIdle = 11s;
/// Three of the longest periods, well within the time that a request waits for its answer.
constexpr Seconds kWithheld = 16s;
/// For each periodic ask to go again once the answers come.
constexpr Seconds kAgain = 8s;
constexpr int kFrameRate = 15;

class AskedAgain : public RecordedPlay, public testing::WithParamInterface<AskRow> {
protected:
    AskedAgain()
        : RecordedPlay(ModeAs(GetParam().recording, GetParam().scene), Hostility(1, 0), false)
    {
        for (const auto& [path, body] : kOfferedAnswers) {
            http.On(path).Reply(body);
        }
        http.Unrouted().Status(200, "OK").Reply("{}");
        if (GetParam().prepared) {
            Prepare(*GetParam().prepared);
        }
    }

    /// Answers all that is held, but the prepared state's withheld answer.
    void ReleaseAll()
    {
        http.Release("*");
        ReleaseRelay("*");
        if (GetParam().prepared && GetParam().prepared->withheld) {
            http.Hold(GetParam().prepared->withheld);
        }
    }

    void Open()
    {
        ReleaseAll();
        recording.Rewind();
        while (!alerts.open.empty() && !alerts.open.back().buttons.empty()) {
            alerts.Answer(alerts.open.back().buttons.front());
        }
        scene_.clear();
        waysOut_.Forget();
        // Each opening starts from the settings of the first, as auto mode that a give switched on
        // and that would keep the campaign's skills grey.
        if (!settings_) {
            settings_ = Service<StoredSettings>();
        } else {
            Service<StoredSettings>() = *settings_;
        }
        // Each opening is at the time of the recording, so that a state that a time makes, as the
        // gathering before the start, is the same at each.
        clock.launchMilliseconds = FakeClock{}.launchMilliseconds - ToInt64(Time::RealNow() / 1ms);
        Enter();
        Run(kSettle);
        Time::SetTargetFrameRate(kFrameRate);
        // Some modes show their controls a while after they open, such as the campaign's quest.
        for (const Seconds until = Time::RealNow() + kSettle;
             Ui::TappableObjects().empty() && Time::RealNow() < until;) {
            Frame();
        }
        Rest("the opening");
    }

    /// Runs until the screen is still; one that does not come to rest fails the row, naming what
    /// still moved and after what.
    void Rest(const std::string& after)
    {
        if (const std::set<std::string> moving = Settle(kStillBound); !moving.empty()) {
            left_.push_back(fmt::format("the screen still moved {:g} s after {}: {}",
                                        kStillBound / 1s, after, fmt::join(moving, " ")));
        }
    }

    void Frame() override
    {
        RecordedPlay::Frame();
        if (http.RequestTotal() > seenRequests_) {
            const std::vector<FakeHttp::Request> requests = http.Requests();
            for (; seenRequests_ < requests.size(); ++seenRequests_) {
                const std::string kind = KindOf(LocalPart(requests[seenRequests_].url));
                ++sent_[kind];
                sentLog_.push_back(kind);
            }
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits();
        for (; seenEmits_ < emits.size(); ++seenEmits_) {
            if (const std::optional<std::string> kind = RelayedKind(emits[seenEmits_])) {
                ++sent_[*kind];
                sentLog_.push_back(*kind);
                const std::string address = emits[seenEmits_].Envelope().GetString("redirect_url");
                if (emits[seenEmits_].event == "server" &&
                    std::ranges::find(answeredByRoom_, SplitOnce(LocalPart(address), "?").first) ==
                        answeredByRoom_.end()) {
                    unanswered_.insert(*kind);
                }
            }
        }
        const std::string page = Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Webview);
        if (scene_.empty() && Scenes::Current() != page) {
            scene_ = Scenes::Current();
        }
        if (isWithholding_) {
            for (const auto& [kind, count] : InFlight()) {
                mostInFlight_[kind] = std::max(mostInFlight_[kind], count);
            }
            for (const auto& [kind, count] : AlikeInFlight()) {
                mostAlike_[kind] = std::max(mostAlike_[kind], count);
            }
        }
    }

    /// The kind of a request to the room, or of a write of its storage; none for what the room
    /// does not answer.
    static std::optional<std::string> RelayedKind(const FakeRelay::Emit& emit)
    {
        if (emit.event == "server") {
            return KindOf(LocalPart(emit.Envelope().GetString("redirect_url")));
        }
        if (emit.event == RegisterEventName(Lumbra::PresetEventEmitTypes::SetSharedStorage)) {
            return kStorageWrite + emit.Envelope().GetString("key");
        }
        return std::nullopt;
    }

    /// How many of each kind await their answers.
    std::map<std::string, int> InFlight() const
    {
        std::map<std::string, int> inFlight;
        for (const FakeHttp::Request& request : http.HeldRequests()) {
            ++inFlight[KindOf(LocalPart(request.url))];
        }
        for (const std::string& address : HeldRelay()) {
            ++inFlight[address.starts_with(kStorageWrite) ? address : KindOf(LocalPart(address))];
        }
        return inFlight;
    }

    /// Of each kind, the most that await their answers asking the same, values and all.
    std::map<std::string, int> AlikeInFlight() const
    {
        std::map<std::string, int> alike;
        for (const FakeHttp::Request& request : http.HeldRequests()) {
            ++alike[LocalPart(request.url)];
        }
        for (const std::string& address : HeldRelay()) {
            ++alike[address.starts_with(kStorageWrite) ? address : LocalPart(address)];
        }
        std::map<std::string, int> most;
        for (const auto& [local, count] : alike) {
            const std::string kind = local.starts_with(kStorageWrite) ? local : KindOf(local);
            most[kind] = std::max(most[kind], count);
        }
        return most;
    }

    /// Whether the kind is what auto-play uses: the mode asks it by itself, though not as it
    /// stands, only after a give, and asks nothing of it again that is awaited.
    bool IsAutoPlays(const std::string& kind) const
    {
        return GetParam().autoPlay && found_.contains(kind) && !standing_.contains(kind) &&
               mostAlike_.at(kind) == 1;
    }

    /// Whether the kind goes by the mode's own clock: the mode asks it by itself as it stands,
    /// with no give, where the row says that what it asks so goes by its clock, and it recurs at
    /// its pace whatever is awaited: with every answer withheld it kept the pace that it had while
    /// answered, within half and twice. Not one that waits for its answer, nor one that goes again
    /// and again because it is awaited, as one that the room never answers is, all along.
    bool IsOwnClocks(const std::string& kind, int answered, int withheld) const
    {
        const double pace = answered / (kIdle / 1s);
        const double withheldPace = withheld / (kWithheld / 1s);
        return GetParam().ownClock && standing_.contains(kind) && !unanswered_.contains(kind) &&
               answered > 1 && withheldPace >= pace / 2 && withheldPace <= pace * 2;
    }

    bool HasLeft() const { return !scene_.empty() && Scenes::Current() != scene_; }

    static std::vector<std::string> LiveControls()
    {
        std::vector<std::string> live;
        for (const Ref<Object>& object : Ui::TappableObjects()) {
            live.push_back(object->Path());
        }
        return live;
    }

    /// Whether the walk gives the control, tapped or held, at the depth.
    bool IsToGive(const std::string& control, bool isLong, int depth) const
    {
        // What the screen offers as it stands is walked from an opening of its own.
        const bool isOwn = depth == kDepth || std::ranges::find(base_, control) == base_.end();
        const std::string given = Given(control, isLong);
        if (waysOut_.Known().contains(given) || !isOwn || tapped_.contains(given) ||
            leavers_.contains(given)) {
            return false;
        }
        const Ref<Object> object = Find(control);
        return !isLong || (object && TakesLongPress(*object));
    }

    static std::string Given(const std::string& control, bool isLong)
    {
        return isLong ? control + " (long)" : control;
    }

    /// The way from the opening to what is being walked, as it was given.
    std::string Way() const
    {
        std::vector<std::string> way;
        for (const Step& step : path_) {
            way.push_back(Given(step.control, step.isLong));
        }
        return fmt::format("{}", fmt::join(way, " > "));
    }

    /// Taps and holds the controls, and what each give brought up, leaving open what they open,
    /// and looks at what the mode asks by itself after each give. Each is given from where it can
    /// be reached; one that could not be reached again fails the row.
    void Walk(const std::vector<std::string>& controls, int depth)
    {
        for (const std::string& control : controls) {
            for (const bool isLong : {false, true}) {
                if (!IsToGive(control, isLong, depth)) {
                    continue;
                }
                if (!Reach(control)) {
                    left_.push_back(fmt::format("{}, brought up by {}, could not be reached again",
                                                Given(control, isLong), Way()));
                    continue;
                }
                if (const Ref<Object> object = Find(control); object && TakesLongPress(*object)) {
                    toHold_.insert(control);
                }
                path_.push_back({control, isLong, LiveControls()});
                Give(control, isLong, depth);
                path_.pop_back();
            }
        }
    }

    /// Brings the control within reach again, where what an earlier give opened covers it, or a
    /// give closed what held it or left the scene: by the taps seen to close, then by giving the
    /// way to it again from the last screen on it that shows again, and last from a fresh opening,
    /// which costs the settling of one. Whether it can be reached.
    bool Reach(const std::string& control)
    {
        for (int closed = 0; !Ui::IsTappable(control) && !HasLeft() && closed < kDepth; ++closed) {
            const std::optional<std::string> wayOut = waysOut_.Among(LiveControls());
            if (!wayOut) {
                break;
            }
            const std::set<std::string> onScreen = OnScreen();
            std::ignore = Ui::Tap(*wayOut, [this] { Frame(); });
            AnswerAlerts();
            Rest(*wayOut + ", to close what it had closed before");
            if (const std::string wrong = waysOut_.Left(*wayOut, onScreen, LiveControls());
                !wrong.empty() && !HasLeft()) {
                left_.push_back(fmt::format("{}, to reach {}", wrong, control));
                break;
            }
        }
        if (Ui::IsTappable(control)) {
            return true;
        }
        if (!HasLeft()) {
            const std::vector<std::string> live = LiveControls();
            for (std::size_t index = path_.size(); index-- > 0;) {
                const std::vector<std::string>& before = path_[index].before;
                if (std::ranges::all_of(live,
                                        [&](const std::string& now) {
                                            return std::ranges::find(before, now) != before.end();
                                        }) &&
                    Ui::IsTappable(path_[index].control)) {
                    if (GiveWayFrom(index) && Ui::IsTappable(control)) {
                        return true;
                    }
                    break;
                }
            }
        }
        if (openings_ == kOpenings) {
            left_.push_back(fmt::format("{}: {} openings for what it brought up",
                                        path_.empty() ? control : path_.front().control,
                                        kOpenings));
            return false;
        }
        ++openings_;
        Open();
        return GiveWayFrom(0) && Ui::IsTappable(control);
    }

    /// Gives the way again from one of its steps, as it was given, looking at nothing it asks.
    bool GiveWayFrom(std::size_t index)
    {
        for (; index < path_.size(); ++index) {
            const Step& step = path_[index];
            if (HasLeft()) {
                return false;
            }
            waysOut_.Before(LiveControls(), OnScreen());
            if (!(step.isLong ? Ui::Hold(step.control, kLongPress, [this] { Frame(); })
                              : Ui::Tap(step.control, [this] { Frame(); }))) {
                return false;
            }
            AnswerAlerts();
            Rest(Given(step.control, step.isLong) + ", on the way again");
            waysOut_.After(step.control, false, LiveControls());
        }
        return !HasLeft();
    }

    void Give(const std::string& control, bool isLong, int depth)
    {
        const std::string given = Given(control, isLong);
        const std::vector<std::string> before = LiveControls();
        waysOut_.Before(before, OnScreen());
        const std::size_t sentBefore = sentLog_.size();
        tapped_.insert(given);
        const bool isTaken = isLong ? Ui::Hold(control, kLongPress, [this] { Frame(); })
                                    : Ui::Tap(control, [this] { Frame(); });
        if (isLong && isTaken) {
            held_.insert(control);
        }
        AnswerAlerts();
        Rest(given);
        if (HasLeft()) {
            leavers_.insert(given);
            waysOut_.After(control, false, LiveControls());
            return;
        }
        const std::vector<std::string> after = LiveControls();
        std::vector<std::string> opened;
        std::ranges::copy_if(after, std::back_inserter(opened), [&](const std::string& now) {
            return std::ranges::find(before, now) == before.end();
        });
        // What the mode asks by itself goes on whatever the tap did.
        const bool hasSent =
            std::any_of(sentLog_.begin() + ToInt64(sentBefore), sentLog_.end(),
                        [this](const std::string& kind) { return !found_.contains(kind); });
        // A tap that sent nothing and went back to what the screen showed before the give that
        // opened its window is that window's way out: it is given no more, and closes what covers
        // a control still to be given.
        const bool wasWayOut = waysOut_.Known().contains(control);
        waysOut_.After(control, isTaken && !isLong && !hasSent, after);
        if (!isTaken) {
            return;
        }
        Observe(given);
        if (!wasWayOut && waysOut_.Known().contains(control)) {
            return;
        }
        if (depth > 1) {
            Walk(opened, depth - 1);
            return;
        }
        std::vector<std::string> deeper;
        for (const std::string& now : opened) {
            for (const bool isLongToo : {false, true}) {
                if (IsToGive(now, isLongToo, 0)) {
                    deeper.push_back(Given(now, isLongToo));
                }
            }
        }
        if (!deeper.empty()) {
            left_.push_back(fmt::format("{} deep, {} opened, not given: {}", kDepth, given,
                                        fmt::join(deeper, " ")));
        }
    }

    /// What the mode asks by itself as it is now, or as it stands; and if that is new, whether it
    /// asks any kind again while one of it is awaited, and again once answered.
    void Observe(const std::string& where, bool isStanding = false)
    {
        std::vector<std::string> periodic;
        const std::map<std::string, int> answered = SentIn(kIdle);
        for (const auto& [kind, count] : answered) {
            if (count > 1) {
                periodic.push_back(kind);
            }
        }
        if (std::ranges::all_of(periodic,
                                [&](const auto& kind) { return found_.contains(kind); })) {
            return;
        }
        found_.insert(periodic.begin(), periodic.end());
        if (isStanding) {
            standing_ = found_;
        }
        states_.push_back(fmt::format("{}: {}", where, fmt::join(periodic, " ")));

        http.Hold("*");
        HoldRelay("*");
        mostInFlight_.clear();
        mostAlike_.clear();
        isWithholding_ = true;
        const std::map<std::string, int> withheld = SentIn(kWithheld);
        isWithholding_ = false;
        const auto countOf = [](const std::map<std::string, int>& counts, const std::string& kind) {
            const auto count = counts.find(kind);
            return count == counts.end() ? 0 : count->second;
        };
        for (const auto& [kind, count] : mostInFlight_) {
            const bool isClocks =
                IsOwnClocks(kind, countOf(answered, kind), countOf(withheld, kind));
            const bool isOwnPace = IsAutoPlays(kind) || isClocks;
            if (count > 1 && IsAutoPlays(kind)) {
                autoPlayed_.insert(kind);
            }
            if (count > 1 && isClocks) {
                clockPaced_.insert(kind);
            }
            if (count > 1 && !isOwnPace) {
                findings_.push_back(
                    fmt::format("{}: {} went again with {} in flight", where, kind, count));
            }
        }
        ReleaseAll();
        const std::map<std::string, int> again = SentIn(kAgain);
        for (const std::string& kind : periodic) {
            if (!mostInFlight_.contains(kind) || !again.contains(kind)) {
                findings_.push_back(fmt::format("{}: {} {}", where, kind,
                                                again.contains(kind)
                                                    ? "was not awaited while answers were withheld"
                                                    : "was not asked again once answered"));
            }
        }
    }

    /// What went out in the time, by kind.
    std::map<std::string, int> SentIn(Seconds duration)
    {
        const std::map<std::string, int> before = sent_;
        Run(duration);
        std::map<std::string, int> during;
        for (const auto& [kind, count] : sent_) {
            const auto was = before.find(kind);
            if (const int more = count - (was == before.end() ? 0 : was->second); more > 0) {
                during[kind] = more;
            }
        }
        return during;
    }

    std::string scene_;
    std::optional<StoredSettings> settings_;
    /// What the mode offers as it stands.
    std::vector<std::string> base_;
    std::set<std::string> tapped_;
    std::set<std::string> leavers_;
    /// The ways out of what the gives open, learnt from their taps.
    WaysOut waysOut_;
    /// A give under way, and what the screen showed live before it.
    struct Step {
        std::string control;
        bool isLong;
        std::vector<std::string> before;
    };
    /// The gives under way, from the opening, and how often the mode was opened afresh to reach
    /// again what the first brought up.
    std::vector<Step> path_;
    int openings_ = 0;
    /// The live controls met that take a long press, and those held.
    std::set<std::string> toHold_;
    std::set<std::string> held_;
    /// What the walk's bounds left, and where.
    std::vector<std::string> left_;
    std::map<std::string, int> sent_;
    /// The kind of each request, as it went out.
    std::vector<std::string> sentLog_;
    /// What the room answers, by the request's path, and the kinds asked of it that it does not.
    const std::vector<std::string> answeredByRoom_ = recording.RelayedRequests();
    std::set<std::string> unanswered_;
    std::map<std::string, int> mostInFlight_;
    std::map<std::string, int> mostAlike_;
    /// The periodic asks found so far, where each was first found, and what was wrong.
    std::set<std::string> found_;
    /// Those found as the mode stands, those that auto-play was seen to use while one was
    /// awaited, and those of the mode's clock seen to go again while one was awaited.
    std::set<std::string> standing_;
    std::set<std::string> autoPlayed_;
    std::set<std::string> clockPaced_;
    std::vector<std::string> states_;
    std::vector<std::string> findings_;
    bool isWithholding_ = false;
    std::size_t seenRequests_ = 0;
    std::size_t seenEmits_ = 0;
};

TEST_P(AskedAgain, OnlyOnceTheLastAskIsAnswered)
{
    const AskRow& row = GetParam();
    Time::SetTargetFrameRate(20);
    Open();
    base_ = LiveControls();
    for (const std::string& control : base_) {
        if (const Ref<Object> object = Find(control); object && TakesLongPress(*object)) {
            toHold_.insert(control);
        }
    }
    Rest("the opening");
    Observe("standing", true);
    // From the bottom of the screen up: the commands before the switches of the header.
    for (auto control = base_.rbegin(); control != base_.rend(); ++control) {
        Open();
        tapped_.clear();
        openings_ = 0;
        Walk({*control}, kDepth);
    }
    ExpectNothingLeft(left_);
    ExpectEachWindowClosed(waysOut_);
    std::vector<std::string> unheld;
    std::ranges::set_difference(toHold_, held_, std::back_inserter(unheld));
    EXPECT_TRUE(unheld.empty()) << row.label << ": met live and never held, though each takes a "
                                << "long press:\n  "
                                << fmt::format("{}", fmt::join(unheld, "\n  "));
    if (row.none) {
        EXPECT_TRUE(found_.empty()) << row.label << " asks by itself, though " << row.none
                                    << ":\n  " << fmt::format("{}", fmt::join(states_, "\n  "));
    } else {
        EXPECT_FALSE(found_.empty()) << row.label << " asked nothing again by itself";
    }
    if (row.ownClock) {
        // What goes by the clock goes at its pace whatever is awaited; one that waited for its
        // answer, or went again and again because it was awaited, is no clock's, and would have
        // been let off as one.
        std::vector<std::string> waited;
        std::ranges::set_difference(standing_, clockPaced_, std::back_inserter(waited));
        EXPECT_FALSE(standing_.empty())
            << row.label << " asked nothing by itself as it stands, though " << row.ownClock;
        EXPECT_TRUE(waited.empty())
            << row.label << ": what it asks by itself as it stands did not keep its pace whatever "
            << "is awaited, waiting for its answer or going again because awaited, though "
            << row.ownClock << ":\n  " << fmt::format("{}", fmt::join(waited, "\n  "));
    }
    // A prepared state may leave auto-play nothing to play, as a fallen player's; what it uses is
    // seen in the mode as recorded.
    if (row.autoPlay && !row.prepared) {
        EXPECT_FALSE(autoPlayed_.empty())
            << row.label << " was not seen to ask " << row.autoPlay << ", another while one waits";
    }
    EXPECT_TRUE(findings_.empty())
        << row.label << ", asking by itself\n  " << fmt::format("{}", fmt::join(states_, "\n  "))
        << "\n:\n  " << fmt::format("{}", fmt::join(findings_, "\n  "));
}

void PrintTo(const AskRow& row, std::ostream* out)
{
    *out << row.label;
}

INSTANTIATE_TEST_SUITE_P(EachMode, AskedAgain, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<AskRow>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
