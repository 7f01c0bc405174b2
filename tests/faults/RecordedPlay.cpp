/*
 * Plays a game mode against recorded server answers, changes or spoils them on their way, and
 * learns from the taps made which control closes which window. The constructor hooks the recording
 * to the fake HTTP port and the relay, Prepare lays a state's changes over it, and Enter opens the
 * scene. From then on Frame moves the game on and pushes the relay messages that are due, while
 * Settle runs frames until the controls stand still. A relay request goes through AnswerOnRelay,
 * which holds it or hands it to Say, and reaches the queue relayed_ through Spoil. WaysOut works
 * on lists of control paths: Before notes the screen, After compares it with what a tap left, and
 * Among, Left and Unclosed answer from the steps gathered.
 */
#include "faults/RecordedPlay.h"
#include "faults/PreparedStates.h"

#include "engine/core/Random.h"
#include "engine/data/Text.h"
#include "engine/host/Folders.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/realtime/PresetEventEmitTypes.h"
#include "game/InstallGame.h"
#include "support/Legibility.h"
#include "support/SampleContent.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Cuts twice, behind the scheme and then at the first slash after the host, so the result has no
// leading slash and still carries its query.
std::string LocalPart(const std::string& address)
{
    return SplitOnce(SplitOnce(address, "://").second, "/").second;
}

// Reduces an address to its path and the names of its parameters, so that requests differing only
// in values count as one kind. The set sorts the names and drops repeats:
// "gvg/attack_fact?b=2&a=1&a=7" gives "/gvg/attack_fact?a&b". The question mark is there even
// without parameters.
std::string KindOf(const std::string& local)
{
    const auto [path, query] = SplitOnce(local, "?");
    std::set<std::string> names;
    for (const auto& [name, value] : DecodeQuery(query)) {
        names.insert(name);
    }
    return "/" + std::string(path.starts_with('/') ? path.substr(1) : path) + "?" +
           fmt::format("{}", fmt::join(names, "&"));
}

namespace {

bool IsAmong(const std::vector<std::string>& controls, const std::string& control)
{
    return std::ranges::find(controls, control) != controls.end();
}

} // namespace

// The deepest path that holds all the controls, or an empty string when they share none.
// "Root/List/A" and "Root/List/B/C" give "Root/List"; a single control gives itself. The other
// methods also use it as a test: WindowOf({holder, control}) == holder says that the control is
// the holder or lies under it. An empty holder would pass that test for any control, so holders
// are checked for being empty first.
std::string WaysOut::WindowOf(const std::vector<std::string>& controls)
{
    std::string window = controls.empty() ? "" : controls.front();
    for (const std::string& control : controls) {
        // A shared prefix must end where a path segment ends, or "Root/List" would seem to hold
        // "Root/ListB". Each turn drops one segment, down to the empty string, where the loop
        // stops.
        while (!window.empty() &&
               !(control.starts_with(window) &&
                 (control.size() == window.size() || control[window.size()] == '/'))) {
            const std::size_t slash = window.rfind('/');
            window.resize(slash == std::string::npos ? 0 : slash);
        }
    }
    return window;
}

// Call this before each tap: After measures against these lists, and against the scene, to tell a
// window that opened from a scene that changed.
void WaysOut::Before(std::vector<std::string> live, std::set<std::string> onScreen)
{
    live_ = std::move(live);
    onScreen_ = std::move(onScreen);
    scene_ = Scenes::Current();
}

// The windows are noted before the steps go, so Unclosed still counts them. What was learned in
// known_, sending_ and quiet_ stays too, but step numbers for Came start again from zero.
void WaysOut::Forget()
{
    NoteWindows(steps_, windows_);
    steps_.clear();
}

void WaysOut::NoteWindows(const std::vector<Step>& steps, std::map<std::string, Window>& windows)
{
    for (const Step& step : steps) {
        const std::string holder = WindowOf(step.opened);
        // A control that lit up by itself is no window, nor is what holds a control that was
        // live before.
        if (holder.empty() || IsAmong(step.opened, holder) ||
            std::ranges::any_of(step.before, [&](const std::string& was) {
                // True when something live before the tap already lay at or under the holder: the
                // place was there, and the tap only added to it.
                return WindowOf({holder, was}) == holder;
            })) {
            continue;
        }
        // The first step to open a window stays its opener, while later openings only add their
        // controls.
        Window& window = windows.try_emplace(holder, Window{{}, step.control}).first->second;
        window.controls.insert(step.opened.begin(), step.opened.end());
    }
}

// Names the windows that some quiet tap inside them could have closed, yet that no quiet tap was
// seen to close.
std::vector<std::string> WaysOut::Unclosed() const
{
    // Works on a copy, so steps not yet forgotten are counted without changing what is kept.
    std::map<std::string, Window> windows = windows_;
    NoteWindows(steps_, windows);
    std::vector<std::string> unclosed;
    for (const auto& [holder, window] : windows) {
        const auto isIn = [&](const std::string& control) {
            return WindowOf({holder, control}) == holder;
        };
        // The closing tap may lie anywhere, also outside the window: what counts is that something
        // of the window was live before it and nothing of it after.
        const bool isClosed = std::ranges::any_of(quiet_, [&](const QuietTap& tap) {
            return std::ranges::any_of(tap.before, isIn) && std::ranges::none_of(tap.after, isIn);
        });
        // A window whose every control sends, as the choice whether to go on once fallen, is
        // closed by the choice; one that holds a control whose tap sends nothing can be left
        // without a word, and such a tap must be seen to close it.
        const bool isLeftQuietly =
            std::ranges::any_of(quiet_, [&](const QuietTap& tap) { return isIn(tap.control); });
        if (!isClosed && isLeftQuietly) {
            unclosed.push_back(fmt::format("{}, opened by {}", holder, window.opener));
        }
    }
    return unclosed;
}

// Records what a tap did and learns ways out from it in two manners: a control inside a window
// whose tap brought back the screen from before that window, and a control that opens its window
// and closes it again at the next tap. The lists from Before must belong to this very tap.
void WaysOut::After(const std::string& control, bool isQuiet, const std::vector<std::string>& live,
                    bool isSending, std::optional<bool> sentNothing)
{
    Step step{live_, {}, onScreen_};
    step.control = control;
    step.isQuiet = isQuiet;
    // What another scene shows is no window of this one.
    if (Scenes::Current() == scene_) {
        // Compared with all that was on the screen, not just with what was live, so a greyed
        // control that lights up again is not taken as opened.
        std::ranges::copy_if(live, std::back_inserter(step.opened),
                             [&](const std::string& now) { return !onScreen_.contains(now); });
    }
    // Something that was live no longer is, so the tap put something over it or took it away.
    // Unclosable relies on this.
    step.covers =
        std::ranges::any_of(live_, [&](const std::string& was) { return !IsAmong(live, was); });
    // The step that opened the window that the control is in, the latest first.
    const auto window = std::ranges::find_if(steps_.rbegin(), steps_.rend(), [&](const Step& each) {
        const std::string holder = WindowOf(each.opened);
        return IsAmong(each.opened, control) && !holder.empty() &&
               std::ranges::none_of(each.before, [&](const std::string& was) {
                   return WindowOf({holder, was}) == holder;
               });
    });
    // Back means what the window brought up is gone and nothing came that was not there: what the
    // window covered and the battle's clock lit meanwhile, as a blow's button, is no tap's, nor
    // one that rested on the screen before the window and came back meanwhile; but what a later
    // step opened over the window and that the tap brought up again, as a pop-up that a card of
    // a list opens, was not there.
    const auto isOpenedSince = [&](const std::string& now) {
        // The search for the window ran from the newest step back, so this range holds just the
        // steps made after the window opened.
        return std::any_of(steps_.rbegin(), window,
                           [&](const Step& each) { return IsAmong(each.opened, now); });
    };
    // The check against rend() must stay first, as the tests behind it read through the iterator.
    const bool isBack =
        window != steps_.rend() &&
        std::ranges::none_of(window->opened,
                             [&](const std::string& was) { return IsAmong(live, was); }) &&
        std::ranges::all_of(live, [&](const std::string& now) {
            return IsAmong(window->before, now) || window->shown.contains(now) ||
                   (onScreen_.contains(now) && !isOpenedSince(now));
        });
    // An empty screen would pass the test for having come back, since nothing on it is new, so it
    // teaches nothing. A control that is still live has not gone with its window either.
    if (isBack && !live.empty() && !IsAmong(live, control)) {
        if (isQuiet) {
            // The first finding for a control is kept. The step is copied, so Forget may clear
            // steps_ without harm to it.
            known_.try_emplace(control, *window);
        } else if (isSending) {
            sending_.try_emplace(control, *window);
        }
    }
    // A control whose quiet tap opened what was not live before it, and whose next, as quiet, went
    // back to the screen from before the first, closes what it opened.
    if (!steps_.empty() && isQuiet) {
        // This is still the previous tap, since the present step is added only at the end of the
        // method.
        const Step& last = steps_.back();
        const bool isOpener = last.control == control && last.isQuiet && IsAmong(live_, control) &&
                              std::ranges::any_of(live_, [&](const std::string& now) {
                                  return !IsAmong(last.before, now);
                              });
        if (isOpener && std::ranges::all_of(live, [&](const std::string& now) {
                return IsAmong(last.before, now) || last.shown.contains(now);
            })) {
            // Builds the window that the first tap opened from what was live just before the
            // second, so controls that came late between the two are in it as well.
            Step opened{last.before, {}, last.shown};
            std::ranges::copy_if(
                live_, std::back_inserter(opened.opened),
                [&](const std::string& now) { return !IsAmong(last.before, now); });
            known_.try_emplace(control, std::move(opened));
        }
    }
    // Without word of what was sent, the tap's quietness decides. A tap that changed the scene is
    // left out, because all windows vanish with the scene and would look closed by it.
    if (sentNothing.value_or(isQuiet) && Scenes::Current() == scene_) {
        quiet_.push_back({control, live_, live});
    }
    // Added last, so that the searches above do not find the tap's own step.
    steps_.push_back(std::move(step));
}

// Adds controls that appeared after a step was recorded, as when a window fills late, to what that
// step opened. The step is its index since the last Forget; an index past the end is ignored, and
// controls already on the screen before the step are not added.
void WaysOut::Came(std::size_t step, const std::vector<std::string>& live)
{
    if (step >= steps_.size()) {
        return;
    }
    Step& opener = steps_[step];
    for (const std::string& now : live) {
        if (!opener.shown.contains(now) && !IsAmong(opener.opened, now)) {
            opener.opened.push_back(now);
        }
    }
}

// Gives the first live control known to close a window that is still open, in the order of the
// list. Ways out that send something are not considered.
std::optional<std::string> WaysOut::Among(const std::vector<std::string>& live) const
{
    // A control that opens its window and closes it again is a way out only while that window is
    // open.
    const auto wayOut = std::ranges::find_if(live, [&](const std::string& control) {
        const auto known = known_.find(control);
        return known != known_.end() &&
               std::ranges::any_of(known->second.opened,
                                   [&](const std::string& in) { return IsAmong(live, in); });
    });
    return wayOut == live.end() ? std::nullopt : std::optional(*wayOut);
}

// Tells why a tap on a known way out did not close its window, or gives an empty string when it
// did. Controls of the window that are still live are reported before new ones it brought up. The
// control must be in known_, as Among ensures, or at() throws.
std::string WaysOut::Left(const std::string& wayOut, const std::set<std::string>& onScreen,
                          const std::vector<std::string>& live) const
{
    const std::vector<std::string>& window = known_.at(wayOut).opened;
    std::vector<std::string> still;
    std::vector<std::string> brought;
    for (const std::string& now : live) {
        if (IsAmong(window, now)) {
            still.push_back(now);
        } else if (!onScreen.contains(now)) {
            brought.push_back(now);
        }
    }
    if (still.empty() && brought.empty()) {
        return "";
    }
    return fmt::format("{} did not close {}: {}", wayOut, WindowOf(window),
                       still.empty() ? fmt::format("it brought up {}", fmt::join(brought, " "))
                                     : fmt::format("still live {}", fmt::join(still, " ")));
}

// Looks, newest first, for an open window that took the control `over` out of reach, and names it
// when no way out of it is known. The first match decides; windows opened earlier are not looked
// at after it.
std::string WaysOut::Unclosable(const std::vector<std::string>& live, const std::string& over) const
{
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        const std::string holder = WindowOf(step->opened);
        const bool isOpen = std::ranges::any_of(
            step->opened, [&](const std::string& control) { return IsAmong(live, control); });
        // A control that lit up by itself is no window over anything.
        if (holder.empty() || IsAmong(step->opened, holder) || !isOpen || !step->covers ||
            !IsAmong(step->before, over) || IsAmong(live, over)) {
            continue;
        }
        return IsClosable(holder) ? "" : holder;
    }
    return "";
}

bool WaysOut::IsClosable(const std::string& window) const
{
    return std::ranges::any_of(
        known_, [&](const auto& known) { return WindowOf({window, known.first}) == window; });
}

// The parameters bear the members' names and are emptied by the moves, so what follows reads
// this->mode and this->hostility.
RecordedPlay::RecordedPlay(Mode mode, Hostility hostility, bool isTracing)
    : mode(std::move(mode)),
      hostility(std::move(hostility)),
      hostile(http, this->hostility, isTracing),
      recording(this->mode.name),
      isTracing_(isTracing)
{
    world->Provide<HttpPort>(hostile);
    http.Serve(ContentFolder() + "/served");
    for (const std::string& path : recording.Paths()) {
        // The answer is amended when the request comes, so an Amend made after construction still
        // counts for later requests. The handler keeps this object's address, which must therefore
        // not change.
        http.On(path).Handle([this, path](const FakeHttp::Request&) {
            return Amended(path, recording.Answer(path));
        });
    }
    // A rule battle asks the guild battle's paths under its own battle type.
    if (this->mode.scene && std::string_view(this->mode.scene).find("pvn") != std::string::npos) {
        for (const std::string& path : recording.Paths()) {
            if (path.starts_with("/gvg/")) {
                // Drops the five characters of "/gvg/", so "/gvg/attack_fact" is also answered at
                // "/pvn_api/attack_fact". Amendments are still looked up under the "/gvg/" path,
                // which lets the guild's prepared states serve here unchanged.
                http.On("/pvn_api/" + path.substr(5))
                    .Handle([this, path](const FakeHttp::Request&) {
                        return Amended(path, recording.Answer(path));
                    });
            }
        }
    }
    http.On("img/*").Reply(SampleContent::Png());
    relay.onEmit = [this](const FakeRelay::Emit& emit) { AnswerOnRelay(emit); };
}

void ExpectNothingLeft(const std::vector<std::string>& left)
{
    EXPECT_TRUE(left.empty()) << "the walk reached its bounds and left\n"
                              << fmt::format("{}", fmt::join(left, "\n"));
}

void ExpectEachWindowClosed(const WaysOut& waysOut)
{
    const std::vector<std::string> unclosed = waysOut.Unclosed();
    EXPECT_TRUE(unclosed.empty()) << "no control was seen to close\n"
                                  << fmt::format("{}", fmt::join(unclosed, "\n"));
}

// A control takes a long press when something listens to its area's press; one without such an
// area does not.
bool TakesLongPress(const Object& control)
{
    const Ref<PointerArea> area = control.Get<PointerArea>();
    return area && area->pressed.HasListeners();
}

Mode RecordedPlay::ModeAs(const char* recording, const char* scene)
{
    Mode mode = RecordedMode(recording);
    if (scene) {
        mode.scene = scene;
    }
    return mode;
}

void RecordedPlay::Frame()
{
    Step();
    movies.Finish();
    // Due messages go out in the order they were queued, and a late one stays without holding back
    // those behind it.
    for (auto due = relayed_.begin(); due != relayed_.end();) {
        if (Time::RealNow() >= due->due) {
            relay.Push(due->event, due->message);
            due = relayed_.erase(due);
        } else {
            ++due;
        }
    }
}

void RecordedPlay::Run(Seconds duration)
{
    for (const Seconds end = Time::RealNow() + duration; Time::RealNow() < end;) {
        Frame();
    }
}

// Runs frames until no control has changed for kStill, and then gives an empty set. When the bound
// runs out first, it gives the controls that moved at the last change seen, so a caller can name
// what kept the screen busy. That set is empty too if nothing moved before a bound shorter than
// kStill.
std::set<std::string> RecordedPlay::Settle(Seconds bound)
{
    // Longer than a mode waits to light a control after an answer, such as the slot's stops.
    constexpr Seconds kStill = 0.7s;
    constexpr int kFramesALook = 2;
    // A control that comes to a look for the third time goes round a loop of its own, as a pulse
    // or a shine does for as long as it is shown; one that fades out and in again comes back to
    // each look once only.
    constexpr int kTimesRound = 3;
    const Seconds end = Time::RealNow() + bound;
    std::map<std::string, Look> last = Controls();
    std::map<std::string, std::map<std::string, int>> shown;
    for (const auto& [path, look] : last) {
        // The first look counts as one showing. A pulse between A and B then gives A=1, B=1, A=2,
        // B=2, A=3, and is known as a loop at the fifth look.
        ++shown[path][look.drawn];
    }
    // HasChanged reads these loops afterwards, so they stand for the latest Settle alone.
    looping_.clear();
    std::set<std::string> moving;
    for (Seconds stillSince = Time::RealNow(); Time::RealNow() - stillSince < kStill;) {
        if (Time::RealNow() >= end) {
            return moving;
        }
        for (int frame = 0; frame < kFramesALook; ++frame) {
            Frame();
        }
        std::map<std::string, Look> now = Controls();
        if (now == last) {
            continue;
        }
        // Only a change of its hit moves a control that goes round a loop.
        std::set<std::string> changed;
        for (const auto& [path, look] : now) {
            const auto was = last.find(path);
            if (was != last.end() && was->second == look) {
                continue;
            }
            const int times = ++shown[path][look.drawn];
            // A control that was not there at the last look has no earlier hit to match, so its
            // coming always counts as a change.
            const bool isSameHit = was != last.end() && was->second.isLive == look.isLive;
            if (isSameHit && (looping_.contains(path) || times >= kTimesRound)) {
                looping_.insert(path);
                continue;
            }
            changed.insert(path);
        }
        for (const auto& [path, look] : last) {
            if (!now.contains(path)) {
                changed.insert(path);
            }
        }
        last = std::move(now);
        // When only loops moved, stillSince is left alone, or an endless pulse would keep the
        // screen from ever settling.
        if (!changed.empty()) {
            moving = std::move(changed);
            stillSince = Time::RealNow();
        }
    }
    return {};
}

// The maps are sorted by path, so they can be compared pair by pair. A different drawing is
// overlooked for a control that the last Settle found looping, but a change in whether it can be
// tapped is not.
bool RecordedPlay::HasChanged(const std::map<std::string, Look>& before,
                              const std::map<std::string, Look>& after) const
{
    if (before.size() != after.size()) {
        return true;
    }
    return !std::ranges::equal(before, after, [this](const auto& was, const auto& is) {
        return was.first == is.first && was.second.isLive == is.second.isLive &&
               (was.second.drawn == is.second.drawn || looping_.contains(is.first));
    });
}

// Takes in pointer targets that are shown but cannot be tapped now, unlike Live.
std::set<std::string> RecordedPlay::OnScreen()
{
    std::set<std::string> shown;
    for (const Ref<Object>& object : ShownObjects()) {
        if (object->Get<PointerTarget>()) {
            shown.insert(object->Path());
        }
    }
    return shown;
}

// Takes one look at the controls: by path, whether a tap would reach each, and a text of all that
// is drawn within it. Two looks can then be compared as strings.
std::map<std::string, RecordedPlay::Look> RecordedPlay::Controls()
{
    std::set<const Object*> tappable;
    for (const Ref<Object>& object : Ui::TappableObjects()) {
        tappable.insert(object.Get());
    }
    // Keyed by object at first, so that the climb from a drawn item through its parents can find
    // the controls that hold it.
    std::map<const Object*, Look> looks;
    for (const Ref<Object>& object : ShownObjects()) {
        if (object->Get<PointerTarget>()) {
            looks[object.Get()] = {tappable.contains(object.Get()),
                                   Ui::TextOf(*object).value_or("")};
        }
    }
    // The colours and pictures drawn within each control, each widget in the colours that its
    // control shows it in, greyed or pressed, as the greyed captions are measured.
    const auto ink = [](Color color) {
        // Two decimals keep tiny steps of a fade from counting: 0.501 and 0.504 both read 0.50.
        return fmt::format("{:.2f},{:.2f},{:.2f},{:.2f}", color.r, color.g, color.b, color.a);
    };
    for (const DrawItem& item : Renderer::Collect()) {
        const Drawable& drawable = *item.drawable;
        const auto* widget = dynamic_cast<const Widget*>(&drawable);
        const Color tint = widget ? Legibility::InksOf(*widget, item.alpha).tint
                                  : drawable.color.WithAlpha(drawable.color.a * item.alpha);
        // The sprite is told apart by its address, so these texts may be compared within one run
        // but not kept for another.
        std::string drawn =
            fmt::format(" {}/{}/{}/{}", ink(tint), static_cast<int>(drawable.look),
                        static_cast<int>(widget ? widget->feedback : Feedback::None),
                        static_cast<const void*>(drawable.GetSprite().get()));
        if (const auto* label = dynamic_cast<const Label*>(&drawable)) {
            const Legibility::Inks inks = Legibility::InksOf(*label, item.alpha);
            drawn += fmt::format(" {} {}/{}", label->Text(), ink(inks.letters), ink(inks.edge));
        }
        std::vector<Look*> within;
        for (const Object* at = &drawable.GetObject(); at; at = at->Parent().Get()) {
            // An input's caret blinks for as long as it has the focus; its text tells enough.
            if (at->Get<TextInput>()) {
                // Nothing drawn inside an input counts, not even for the controls around it that
                // the climb would reach or has already gathered.
                within.clear();
                break;
            }
            if (const auto control = looks.find(at); control != looks.end()) {
                within.push_back(&control->second);
            }
        }
        for (Look* control : within) {
            // An item is added to each control that holds it, so a change in an inner control also
            // shows in the outer one.
            control->drawn += drawn;
        }
    }
    std::map<std::string, Look> controls;
    for (auto& [object, look] : looks) {
        controls[object->Path()] = std::move(look);
    }
    return controls;
}

std::set<std::string> RecordedPlay::Live(const std::map<std::string, Look>& controls)
{
    std::set<std::string> live;
    for (const auto& [path, look] : controls) {
        if (look.isLive) {
            live.insert(path);
        }
    }
    return live;
}

// Gives a relay message the name under which holds, amendments and recorded events are found:
// "room_join", a storage prefix with its key, or the path of its redirect address without a
// leading slash, as "usolo_api/continue_info".
void RecordedPlay::AnswerOnRelay(const FakeRelay::Emit& emit)
{
    const std::string address = emit.Envelope().GetString("redirect_url");
    const bool isStorageWrite =
        emit.event == RegisterEventName(Lumbra::PresetEventEmitTypes::SetSharedStorage);
    const bool isStorageRead =
        emit.event == RegisterEventName(Lumbra::PresetEventEmitTypes::GetSharedStorage);
    const std::string request =
        emit.event == "room_join" ? "room_join"
        : isStorageWrite          ? kStorageWrite + emit.Envelope().GetString("key")
        : isStorageRead
            ? kStorageRead + emit.Envelope().GetString("key")
            : SplitOnce(SplitOnce(SplitOnce(address, "?").first, "://").second, "/").second;
    const bool isStorage = isStorageWrite || isStorageRead;
    if (isTracing_) {
        std::cout << "  relay " << emit.event << " " << (isStorage ? request : address) << "\n";
    }
    const Waiting waiting{request, isStorage ? request : address, emit.argument};
    // "*" holds back every request. A held one is kept whole and in order, to be said or refused
    // later.
    if (heldRelay_.contains(request) || heldRelay_.contains("*")) {
        waiting_.push_back(waiting);
        return;
    }
    Say(waiting);
}

// Answers a request as the room would: storage from what was written during this play, and the
// rest from the recording. Answers leave through Spoil, so storage may be hit by a fault as well,
// though amendments do not touch it.
void RecordedPlay::Say(const Waiting& waiting)
{
    if (waiting.request.starts_with(kStorageRead)) {
        // The room tells what it keeps under the key: nothing until a seat has written it.
        const JsonObject read = JsonObject::Parse(waiting.argument);
        const auto stored = stored_.find(read.GetString("key"));
        const JsonObject value{{"key", read.GetString("key")},
                               {"value", stored == stored_.end() ? "{}" : stored->second}};
        Spoil(JsonObject{
            {"event", read.GetString("cast_event_name")},
            {"message", JsonObject{{"from_uuid", read.GetString("uuid")}, {"payload", value}}}});
        return;
    }
    if (waiting.request.starts_with(kStorageWrite)) {
        // The room keeps what is written and tells the seat that wrote it so.
        const JsonObject write = JsonObject::Parse(waiting.argument);
        stored_[write.GetString("key")] = write.GetString("payload");
        Spoil(JsonObject{
            {"event", write.GetString("cast_event_name")},
            {"message", JsonObject{{"from_uuid", write.GetString("uuid")}, {"payload", "{}"}}}});
        return;
    }
    // Events given by SayOnRelay take the place of the recorded ones for the same request.
    const auto served = relaySaid_.find(waiting.request);
    const JsonArray events = served != relaySaid_.end() ? JsonArray::Parse(served->second)
                                                        : recording.Relayed(waiting.request);
    for (const JsonValue& said : events) {
        // The amendment sees the whole event, which is why pointers for the relay begin at
        // "/message". Each event draws a fault of its own.
        Spoil(JsonObject::Parse(Amended(waiting.request, said.ToString())));
    }
}

// Ends the hold on this name and says what waited under it. "*" lets out all that waits, but names
// held one by one stay held for later requests. Likewise, while "*" is held, releasing one name
// frees only what already waits.
void RecordedPlay::ReleaseRelay(const std::string& request)
{
    heldRelay_.erase(request);
    SayWaiting(
        [&](const Waiting& waiting) { return request == "*" || waiting.request == request; });
}

// Lets out matching requests that wait now; the hold itself stays for those to come.
void RecordedPlay::ReleaseRelayIf(const std::function<bool(const std::string& address)>& isReleased)
{
    SayWaiting([&](const Waiting& waiting) { return isReleased(waiting.address); });
}

void RecordedPlay::RefuseRelayIf(const std::function<bool(const std::string& address)>& isRefused)
{
    SayWaiting([&](const Waiting& waiting) { return isRefused(waiting.address); },
               &RecordedPlay::Refuse);
}

// Queued directly rather than through Spoil, so the refusal itself is neither delayed nor garbled.
// The sender's uuid goes back with it to mark whose request failed.
void RecordedPlay::Refuse(const Waiting& waiting)
{
    const JsonObject cause{{"http_status_code", "500"},
                           {"error_message", "internal error"},
                           {"user_message", ""},
                           {"from_uuid", JsonObject::Parse(waiting.argument).GetString("uuid")}};
    relayed_.push_back({Time::RealNow(),
                        RegisterEventName(Lumbra::PresetEventEmitTypes::CauseError),
                        cause.ToString()});
}

void RecordedPlay::SayWaiting(const std::function<bool(const Waiting&)>& isSaid,
                              void (RecordedPlay::*say)(const Waiting&))
{
    std::vector<Waiting> said;
    // The list is taken out first, so those not chosen can go back into waiting_ while the loop
    // runs. The chosen ones are said only after it, when waiting_ is whole again; both parts keep
    // their order.
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        if (isSaid(waiting)) {
            said.push_back(waiting);
        } else {
            waiting_.push_back(waiting);
        }
    }
    for (const Waiting& waiting : said) {
        (this->*say)(waiting);
    }
}

std::vector<std::string> RecordedPlay::HeldRelay() const
{
    std::vector<std::string> addresses;
    for (const Waiting& waiting : waiting_) {
        addresses.push_back(waiting.address);
    }
    return addresses;
}

// Holds for answers given from now on. Amendments apply in the order they were added, so the later
// one wins at the same place. The value is JSON text: "0" is a number, and a string needs its own
// quotes.
void RecordedPlay::Amend(std::string request, std::string pointer, std::string json)
{
    amendments_.push_back({std::move(request), std::move(pointer), std::move(json)});
}

std::string RecordedPlay::Amended(const std::string& request, std::string text) const
{
    for (const Amendment& amendment : amendments_) {
        if (amendment.request != request) {
            continue;
        }
        Json tree = Json::parse(text, nullptr, false);
        // An answer that is not JSON passes through unchanged.
        if (tree.is_discarded()) {
            continue;
        }
        // Writes over the value at the pointer, and adds a last key that its object lacks. With
        // "/afterContext/status/player/hp" and "0", a recorded hp of 120 becomes 0 and the rest
        // stays. Unlike the answer, an amendment that is not valid JSON throws.
        tree[Json::json_pointer(amendment.pointer)] = Json::parse(amendment.json);
        text = tree.dump();
    }
    return text;
}

// Draws one fault for a relay message, applies it, and queues the result for Frame to push. Faults
// are noted, so that a failure can be traced to what was done.
void RecordedPlay::Spoil(const JsonObject& said)
{
    JsonObject message = said.GetObject("message");
    std::string event = said.GetString("event");
    std::string payload = message.Get("payload").AsText();
    Seconds due = Time::RealNow();
    const Fault fault = hostility.Draw();
    std::string where;
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Never:
        hostility.Note({"relay " + event, fault, where});
        return;
    case Fault::Late:
        // Only the due time moves, so messages queued later can overtake this one.
        due += hostility.Delay();
        break;
    case Fault::ServerError:
        event = "cause_error";
        // The error has no payload, so the spoiled or original payload is not put back below.
        message = JsonObject{{"http_status_code", "500"},
                             {"user_message", ""},
                             {"from_uuid", message.GetString("from_uuid")}};
        break;
    default:
        // The other faults spoil the payload. When there is none, or it offers nothing for this
        // fault, the whole message is cut short instead and noted as such.
        if (!message.ContainsKey("payload") || !hostility.SpoilBody(fault, payload, where)) {
            std::string text = message.ToString();
            hostility.SpoilBody(Fault::CutShort, text, where);
            // Pushed as raw text, because a message cut short may no longer parse as an object.
            relayed_.push_back({due, event, text});
            hostility.Note({"relay " + event, Fault::CutShort, where});
            return;
        }
    }
    if (message.ContainsKey("payload")) {
        message.Set("payload", payload);
    }
    if (fault != Fault::None) {
        hostility.Note({"relay " + event, fault, where});
    }
    relayed_.push_back({due, event, message.ToString()});
}

std::string RecordedPlay::ContentFolder()
{
    return fs::path(Folders::BuiltinBesideExecutable()).parent_path().string();
}

// Call this before Enter when the opening answers are to show the state. It applies the changes,
// the served bodies and the room's words; the state's recording, scene and withheld request are
// not read here.
void RecordedPlay::Prepare(const PreparedState& state)
{
    for (const AnswerChange& change : state.changes) {
        Amend(change);
    }
    for (const auto& [path, body] : state.served) {
        http.On(path).Reply(std::string(body));
    }
    for (const auto& [request, events] : state.said) {
        SayOnRelay(request, events);
    }
}

// Brings the game to the mode's scene the way a page does, by a message from the web view. A mode
// without a scene just gets the game installed and two steps.
void RecordedPlay::Enter()
{
    const std::string scene = mode.scene ? mode.scene : "";
    if (!scene.empty()) {
        InstallServedFiles();
    }
    Lumbra::InstallGame();
    if (scene == "Omikuji") {
        // The fortune run opens from a battle, never from a page.
        Scenes::Load(scene);
    } else if (!scene.empty()) {
        // The page opens its browser once the scene before it has gone; a scene that was on its
        // way out, as a fortune run going back to its battle, may come after it, and then the
        // page is opened again.
        const std::string page = Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Webview);
        const auto isOnPage = [&] { return webView.isOpen && Scenes::Current() == page; };
        // The first attempt is always made; a second or third only when the page is not open yet.
        // Each gives the page 3 steps and then up to 60 more.
        for (int attempt = 0; attempt < 3 && (attempt == 0 || !isOnPage()); ++attempt) {
            Lumbra::LoadScene(Lumbra::GlobalDefine::ESceneNames::Webview);
            Step(3);
            for (int frame = 0; frame < 60 && !isOnPage(); ++frame) {
                Step(1);
            }
        }
        if (!isOnPage()) {
            ADD_FAILURE() << "the page did not open its browser, coming from " << Scenes::Current();
            return;
        }
        std::string message = "trasitionscene?scene_name=" + scene;
        for (const auto& [key, value] : recording.Parameters()) {
            if (const auto argument = SpoilArgument(key, value.AsText())) {
                // Encoded after spoiling, so that a sign such as "&" in a value cannot split the
                // message into further parameters.
                message += "&" + key + "=" + PercentEncode(*argument);
            }
        }
        webView.Send(message);
    }
    Step(2);
}

// Draws a fault for one page parameter and gives the value to send, or nothing when the parameter
// is to be left out.
std::optional<std::string> RecordedPlay::SpoilArgument(const std::string& key, std::string value)
{
    const Fault fault = hostility.Draw();
    std::string where = key;
    switch (fault) {
    case Fault::None:
        return value;
    case Fault::DroppedKey:
    // A single parameter cannot go unanswered, so Never leaves it out and is noted as a dropped
    // key.
    case Fault::Never:
        hostility.Note({"page", Fault::DroppedKey, where});
        return std::nullopt;
    case Fault::HugeNumber:
        // Twenty nines are more than an unsigned 64-bit number holds, whose largest value is
        // 18446744073709551615.
        value = "99999999999999999999";
        break;
    case Fault::NegativeNumber:
        value = "-1";
        break;
    case Fault::ChangedType:
        value = std::array{"x", "", "1.5", "[]"}[hostility.Pick(0, 4)];
        break;
    // The remaining faults, lateness and server errors among them, have no meaning of their own
    // for a parameter, and all cut its value short.
    default:
        hostility.SpoilBody(Fault::CutShort, value, where);
        hostility.Note({"page", Fault::CutShort, key});
        return value;
    }
    hostility.Note({"page", fault, where});
    return value;
}

// Answers the alert opened last, usually by its first button. When a draw from 0 to 3 gives 0, the
// button itself is drawn, which may again be the first. An alert without buttons is left open.
void RecordedPlay::AnswerAlerts()
{
    if (alerts.open.empty() || alerts.open.back().buttons.empty()) {
        return;
    }
    const auto& buttons = alerts.open.back().buttons;
    const int button = hostility.Pick(0, 4) == 0 ? hostility.Pick(0, std::ssize(buttons)) : 0;
    alerts.Answer(buttons[static_cast<std::size_t>(button)]);
    Step();
}

// Goes through the mode's moves twice, so the second round meets the state that the first left
// behind. Alerts are answered before each move, and a move without a tap only waits.
void RecordedPlay::Play()
{
    for (int round = 0; round < 2; ++round) {
        for (const Move& move : mode.moves) {
            AnswerAlerts();
            if (move.tap) {
                // A tap that does not succeed is no failure here, since a fault may have kept its
                // control from appearing.
                std::ignore = Ui::Tap(move.tap, [this] { Frame(); });
            }
            Run(move.wait);
        }
    }
}

// Lists the shown objects, one to a line, with the text of those that have any.
std::string RecordedPlay::Screen()
{
    std::string screen;
    for (const Ref<Object>& object : ShownObjects()) {
        const std::string text = Ui::TextOf(*object).value_or("");
        screen += "  " + object->Path() + (text.empty() ? "" : " \"" + text + "\"") + "\n";
    }
    return screen;
}
