#pragma once

#include "faults/Hostility.h"
#include "faults/Mode.h"
#include "faults/Recording.h"
#include "support/SceneTest.h"

#include <optional>
#include <set>

/// A scene test that plays one mode against its recorded answers, over the web server and the relay
/// alike, with a hostility that may spoil some of them.
class RecordedPlay : public SceneTest {
protected:
    RecordedPlay(const Mode& mode, Hostility hostility, bool isTracing);

    /// Runs a frame, and lets the relay speak if it has something due. Movies end at once.
    void Frame();
    void Run(Seconds duration);

    /// Opens the mode as its page would.
    void Enter();
    /// Makes the mode's moves, twice over, answering any alert on the way.
    void Play();
    /// Presses a button of the newest alert, mostly the first, which tries again.
    void AnswerAlerts();

    /// Keeps what the relay would say to the request until it is released.
    void HoldRelay(std::string request) { heldRelay_.insert(std::move(request)); }
    void ReleaseRelay(const std::string& request);

    /// The objects on the screen, to tell what a failing run ended on.
    static std::string Screen();
    static std::string ContentFolder();

    /// What the relay says to a request: the recording's, unless a test has it say otherwise.
    virtual JsonArray Relayed(const std::string& request) { return recording.Relayed(request); }

    const Mode& mode;
    Hostility hostility;
    HostileHttp hostile;
    Recording recording;

private:
    struct Said {
        Seconds due;
        std::string event;
        std::string message;
    };

    void AnswerOnRelay(const FakeRelay::Emit& emit);
    /// Queues one thing that the relay says, spoilt or not.
    void Spoil(const JsonObject& said);
    /// The page's arguments are answers of the server too. None when it is left out.
    std::optional<std::string> SpoilArgument(const std::string& key, std::string value);

    bool isTracing_;
    std::vector<Said> relayed_;
    std::set<std::string> heldRelay_;
    std::vector<std::string> waiting_;
};
