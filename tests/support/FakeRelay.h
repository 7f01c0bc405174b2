#pragma once

#include "engine/data/Json.h"
#include "engine/ports/SocketPort.h"

#include <functional>
#include <vector>

/// A Socket.IO server with one client. It accepts the connection and every namespace, records what
/// is emitted, and pushes what the test tells it to; the game sees that in its next frame.
///
///     relay.AcceptJoin("me");
///     relay.Broadcast("response:attack_fact", "me", JsonObject{{"result", true}});
///     EXPECT_EQ(relay.Last("server").Envelope().GetString("redirect_url"), "...");
class FakeRelay final : public SocketPort {
public:
    /// One event from the client.
    struct Emit {
        std::string nameSpace;
        std::string event;
        std::string argument;

        JsonObject Envelope() const { return JsonObject::Parse(argument); }
        std::string Payload() const { return Envelope().GetString("payload"); }
    };

    enum class Manner { Accept, Refuse, Ignore };

    /// How new connections are met.
    Manner manner = Manner::Accept;
    /// Called for each emit, for tests that script the answers.
    std::function<void(const Emit&)> onEmit;
    /// The address of every connection so far.
    std::vector<std::string> urls;
    /// Every frame from the client, as it came.
    std::vector<std::string> frames;

    /// Whether the newest connection is open at both ends.
    bool IsConnected() const;
    /// The emits of one event, or all.
    std::vector<Emit> Emits(std::string_view event = {}) const;
    /// Throws, which fails the test, when there was no such emit.
    Emit Last(std::string_view event = {}) const;
    void ForgetEmits() { emits_.clear(); }

    /// Pushes an event whose argument is a text: the one given, or any other value's JSON.
    void Push(std::string_view event, const JsonValue& message);
    /// Pushes a message in the sender-and-payload form.
    void Broadcast(std::string_view event, std::string_view fromUuid, const JsonValue& payload);
    /// Grants the last "room_join" to the member who sent it.
    void AcceptJoin(std::string_view masterUuid, int entryNumber = 1);
    /// Pushes a frame as it stands.
    void PushFrame(std::string frame);
    /// Cuts the connection.
    void Drop();

    std::unique_ptr<SocketLink> Open(const std::string& url) override;

private:
    struct Line;
    class Link;

    void Take(const std::string& frame);

    std::weak_ptr<Line> line_;
    /// The namespace that was joined last, as frames spell it.
    std::string prefix_;
    std::vector<Emit> emits_;
};
