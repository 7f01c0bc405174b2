#pragma once

#include "faults/Hostility.h"
#include "faults/Mode.h"
#include "faults/Recording.h"
#include "support/SceneTest.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// A change to what is said to a request: the JSON value at the pointer, as `RecordedPlay::Amend`
/// makes it.
struct PreparedState;

struct AnswerChange {
    const char* request;
    const char* pointer;
    const char* json;
};

/// Lists that the recordings lack, for panels that would be empty without them: the members of the
/// other row, and the decks.
inline constexpr char kPartyList[] =
    R"({"party_list":[{"uid":102,"name":"疾風の銀次","card_mst_id":202,"total_power":12000,)"
    R"("fortune_num":2,"attack_effect":0,"defense_effect":0}]})";
inline constexpr char kDeckList[] =
    R"({"deck_data_list":[{"deck_data_id":"1","deck_name":"攻めの陣"},)"
    R"({"deck_data_id":"2","deck_name":"守りの陣"}],"current_deck_data_id":"1","deck_change":0})";

/// The details that a long press tells, which the recordings lack: a campaign skill's, and a joint
/// attack's card's.
inline constexpr char kSkillInfo[] = R"({"name":"一閃","action_interval":8})";
inline constexpr char kJointCardInfo[] = R"({"uattack_card":{"name":"武将10"}})";
inline constexpr std::pair<const char*, const char*> kDetailAnswers[] = {
    {"/usolo_api/skill_info", kSkillInfo},
    {"/usolo_api/uattack_info", kJointCardInfo},
};

/// What the recordings lack, by path, so that a walk opens the panels' lists and goes on past the
/// rule battle's board, which the server keeps from ending the battle.
inline constexpr std::pair<const char*, const char*> kOfferedAnswers[] = {
    {"/gvg/change_party_list_fact", kPartyList},
    {"/gvg/change_party_list_fact_v2", kPartyList},
    {"/gvc/change_party_list_fact", kPartyList},
    {"/gvc/deck_list_fact", kDeckList},
    {"/pvn_api/force_win_fact", R"({"result":false})"},
    {"/pvn_api/resign_fact", R"({"result":false})"},
};

/// What a write and a read of the room's storage are called among the relay's requests: this,
/// then its key.
inline constexpr char kStorageWrite[] = "storage ";
inline constexpr char kStorageRead[] = "storage read ";

/// The part of an address after its host.
std::string LocalPart(const std::string& address);
/// What a request asks, whatever its values: its path and the names of its parameters.
std::string KindOf(const std::string& local);
/// Fails the row when a walk stopped at one of its bounds with controls still to give: what it
/// left there and where, one a line.
void ExpectNothingLeft(const std::vector<std::string>& left);
class WaysOut;
/// Fails the row for each window that the walk opened and that no control was seen to close.
void ExpectEachWindowClosed(const WaysOut& waysOut);

/// Long enough for a control to take it as a long press.
inline constexpr Seconds kLongPress = std::chrono::milliseconds(700);
/// Whether holding the control does something of its own, as telling what it does.
bool TakesLongPress(const Object& control);

/// The ways out of the windows that a walk opens, learnt from what its taps do, whatever the
/// controls are called: a control of a window that a step opened, whose tap sent nothing of its own
/// and brought the screen back to the controls from before that step, is that window's way out. A
/// window is what holds all that the step brought up and nothing that was live before it; back
/// means that nothing of the window is live and nothing came that was not there, so that what the
/// window covered and the mode's clock lit meanwhile counts as there. What the mode sends by itself
/// meanwhile, as its polls, is not the tap's: the walk tells which is which. A control whose tap
/// opened a window and whose next tap, as quiet, went back to the screen from before the first is a
/// way out of that window too, while the window is open. A tap that would be a way out but sent as
/// it went is one that the walk does not close with, known apart. A walk such as the one-at-a-time
/// walk keeps one for the whole row, and forgets its steps at each fresh opening.
class WaysOut {
public:
    /// What was live before a step, and the live controls that the step brought on to the screen,
    /// not those that it uncovered; what was on the screen before it, live or covered; whether it
    /// put out of reach some that were live before it; the control tapped, and whether quietly.
    struct Step {
        std::vector<std::string> before;
        std::vector<std::string> opened;
        std::set<std::string> shown;
        bool covers = false;
        std::string control;
        bool isQuiet = false;
    };

    /// A step is about to be taken from a screen with these controls live, and these shown, live
    /// or covered.
    void Before(std::vector<std::string> live, std::set<std::string> onScreen);
    /// The step's screen is still, with `live` live. Where it was a tap of `control` that was
    /// taken, stayed in the scene and sent nothing of its own (`isQuiet`), the control is learnt as
    /// a way out if it went back to what was live before the step that opened its window, or one
    /// that it was resting on then and came back meanwhile. Where it sent of its own instead
    /// (`isSending`), it is learnt as a way out that sends. Whether a window was closed, or held a
    /// control that sends nothing, is told by `sentNothing` where the walk tells it more widely
    /// than what it learns ways out from, and else by `isQuiet`.
    void After(const std::string& control, bool isQuiet, const std::vector<std::string>& live,
               bool isSending = false, std::optional<bool> sentNothing = std::nullopt);
    /// The steps are forgotten, as at a fresh opening; the ways out learnt are kept, and so are
    /// the windows that the steps opened.
    void Forget();
    /// The latest step, to credit it later with what came of it.
    std::size_t Latest() const { return steps_.size() - 1; }
    /// What is live now, that the screen did not show before the step, is of the window that the
    /// step opened, as a panel that opens only once the answer to the step's tap comes.
    void Came(std::size_t step, const std::vector<std::string>& live);

    /// The first of the live controls that is a way out of a window still open, if any.
    std::optional<std::string> Among(const std::vector<std::string>& live) const;
    /// What is wrong once the way out has been tapped and the screen is still, with `live` live:
    /// nothing when its window closed and nothing came up that the screen did not show before the
    /// tap; else what, naming the window.
    std::string Left(const std::string& wayOut, const std::set<std::string>& onScreen,
                     const std::vector<std::string>& live) const;
    /// The window still open over a control that was live before the step that brought it up,
    /// where no way out of it is known: what the walk cannot close to reach the control. Empty
    /// when it has a way out, or no window that a step opened is over it.
    std::string Unclosable(const std::vector<std::string>& live, const std::string& over) const;
    /// Whether a way out is known that lies in the window.
    bool IsClosable(const std::string& window) const;
    /// Each window that a step opened and that no tap that sent nothing was seen to close, whether
    /// or not it ever kept the walk from a control, where one of its controls took such a tap: what
    /// holds it, and the step that opened it first. Closed means that it was live before the tap
    /// and nothing of it after, in any opening. A step that took the screen to another scene opened
    /// no window, for its way back is the scene's.
    std::vector<std::string> Unclosed() const;
    /// The ways out learnt, each with the step that opened its window.
    const std::map<std::string, Step>& Known() const { return known_; }
    /// The ways out that send as they close, which a walk does not close with.
    const std::map<std::string, Step>& Sending() const { return sending_; }

    /// Where controls lie: the deepest object that holds them all.
    static std::string WindowOf(const std::vector<std::string>& controls);

private:
    /// What a step opened, where it is a window: all that it brought up, in what holds it and
    /// nothing that was live before it.
    struct Window {
        std::set<std::string> controls;
        std::string opener;
    };
    /// Notes the windows that the steps opened among those already noted.
    static void NoteWindows(const std::vector<Step>& steps, std::map<std::string, Window>& windows);

    std::vector<std::string> live_;
    std::set<std::string> onScreen_;
    std::string scene_;
    std::vector<Step> steps_;
    std::map<std::string, Window> windows_;
    /// A tap that sent nothing and stayed in the scene: the control, and what was live before it
    /// and once its screen was still.
    struct QuietTap {
        std::string control;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    std::vector<QuietTap> quiet_;
    std::map<std::string, Step> known_;
    std::map<std::string, Step> sending_;
};

/// A scene test that plays one mode against its recorded answers, over the web server and the relay
/// alike, with a hostility that may spoil some of them.
class RecordedPlay : public SceneTest {
protected:
    RecordedPlay(Mode mode, Hostility hostility, bool isTracing);
    /// A recorded mode played from another page's scene, such as the rule battle from the guild
    /// battle's recording.
    static Mode ModeAs(const char* recording, const char* scene);

    /// Runs a frame, and lets the relay speak if it has something due. Movies end at once.
    virtual void Frame();
    void Run(Seconds duration);
    /// Runs until the screen is still: no control has changed its look or its hit for a few
    /// frames. A control that keeps coming round to the same looks, its hit the same, animates by
    /// design and keeps no screen from being still. What kept changing when that has not come
    /// within `bound`.
    std::set<std::string> Settle(Seconds bound);

    /// Opens the mode as its page would.
    void Enter();
    /// Makes the mode's moves, twice over, answering any alert on the way.
    void Play();
    /// Presses a button of the newest alert, mostly the first, which tries again.
    void AnswerAlerts();

    /// Keeps what the relay would say to the request until it is released; "*" keeps all. The
    /// room's answers to a write and a read of its storage are kept as well.
    void HoldRelay(std::string request) { heldRelay_.insert(std::move(request)); }
    void ReleaseRelay(const std::string& request);
    /// Says what is kept for the held requests whose address the test picks.
    void ReleaseRelayIf(const std::function<bool(const std::string& address)>& isReleased);
    /// Refuses the held requests whose address the test picks, as the room refuses one that the
    /// server failed: a `cause_error` to the seat that asked, in place of what is kept for it.
    void RefuseRelayIf(const std::function<bool(const std::string& address)>& isRefused);
    /// The addresses of the requests whose answers are kept, in the order they came.
    std::vector<std::string> HeldRelay() const;

    /// From now on, what is said to the request (a path of the web server, or a request that the
    /// relay answers) carries the JSON value at the pointer: into the body of an answer, or into
    /// each event that the relay says.
    void Amend(std::string request, std::string pointer, std::string json);
    void Amend(const AnswerChange& change) { Amend(change.request, change.pointer, change.json); }
    /// What is said from now on is as recorded again.
    void ForgetAmendments() { amendments_.clear(); }
    /// From now on the server and the room say what the state needs: its changed answers, and
    /// what its panels and its room ask that the recording lacks. Its withheld answer is the
    /// walk's to hold.
    void Prepare(const PreparedState& state);
    /// From now on the relay says these events, a JSON array as a recording holds them, to a
    /// request that the recording has no answer for.
    void SayOnRelay(std::string request, std::string events)
    {
        relaySaid_[std::move(request)] = std::move(events);
    }

    /// The objects on the screen, to tell what a failing run ended on.
    static std::string Screen();
    /// How a control looks, and whether a tap would take it.
    struct Look {
        bool isLive;
        /// What is drawn within it: each picture, caption and their colours, in the look that
        /// its control gives them (greyed while it is unavailable) and faded by what fades them.
        std::string drawn;
        bool operator==(const Look&) const = default;
    };
    /// Each control on the screen by its path.
    static std::map<std::string, Look> Controls();
    /// The paths of those that take a tap.
    static std::set<std::string> Live(const std::map<std::string, Look>& controls);
    /// Whether the screen changed between two views of its controls: the looks of those that the
    /// last wait saw going round a loop of their own are left aside, their hits are not.
    bool HasChanged(const std::map<std::string, Look>& before,
                    const std::map<std::string, Look>& after) const;
    static std::string ContentFolder();
    /// The controls on the screen, live or covered.
    static std::set<std::string> OnScreen();

    const Mode mode;
    Hostility hostility;
    HostileHttp hostile;
    Recording recording;

private:
    struct Amendment {
        std::string request;
        std::string pointer;
        std::string json;
    };
    struct Waiting {
        std::string request;
        std::string address;
        /// What was emitted.
        std::string argument;
    };
    struct Said {
        Seconds due;
        std::string event;
        std::string message;
    };

    std::string Amended(const std::string& request, std::string text) const;
    void AnswerOnRelay(const FakeRelay::Emit& emit);
    void Say(const Waiting& waiting);
    void Refuse(const Waiting& waiting);
    /// Says what is kept for the waiting requests that are picked, in the order they came.
    void SayWaiting(const std::function<bool(const Waiting&)>& isSaid,
                    void (RecordedPlay::*say)(const Waiting&) = &RecordedPlay::Say);
    /// Queues one thing that the relay says, spoilt or not.
    void Spoil(const JsonObject& said);
    /// The page's arguments are answers of the server too. None when it is left out.
    std::optional<std::string> SpoilArgument(const std::string& key, std::string value);

    bool isTracing_;
    /// The controls that the last wait for a still screen saw going round a loop.
    std::set<std::string> looping_;
    std::vector<Said> relayed_;
    std::set<std::string> heldRelay_;
    std::vector<Waiting> waiting_;
    std::vector<Amendment> amendments_;
    std::map<std::string, std::string> relaySaid_;
    /// The room's storage, by key.
    std::map<std::string, std::string> stored_;
};
