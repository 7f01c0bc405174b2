/*
 * Plays the server's end of a Socket.IO connection. Open makes a Link that owns a Line, the queue
 * of frames and the end reason, which the relay watches through a weak pointer. What the client
 * sends goes straight to Take, while the server's frames wait in the inbox for Receive. A client
 * joins a namespace with a "40" frame, and that sets the prefix Push puts before its events.
 */
#include "support/FakeRelay.h"

#include "engine/data/Text.h"

struct FakeRelay::Line {
    std::vector<std::string> inbox;
    std::optional<std::string> endReason;
};

class FakeRelay::Link final : public SocketLink {
public:
    explicit Link(FakeRelay& relay) : relay_(relay) { relay.line_ = line_; }

    void Send(const std::string& message) override
    {
        if (!line_->endReason) {
            relay_.Take(message);
        }
    }

    std::optional<std::string> Receive() override
    {
        // The end reason is not looked at here, so frames pushed before a drop can still be read,
        // one per call.
        if (line_->inbox.empty()) {
            return std::nullopt;
        }
        std::string message = line_->inbox.front();
        line_->inbox.erase(line_->inbox.begin());
        return message;
    }

    std::optional<std::string> EndReason() const override { return line_->endReason; }
    void SetSilenceLimit(Seconds /*limit*/) override {}

private:
    FakeRelay& relay_;
    std::shared_ptr<Line> line_ = std::make_shared<Line>();
};

bool FakeRelay::IsConnected() const
{
    // The link owns the line, so a destroyed link counts as closed.
    const auto line = line_.lock();
    return line && !line->endReason;
}

std::vector<FakeRelay::Emit> FakeRelay::Emits(std::string_view event) const
{
    std::vector<Emit> emits = emits_;
    std::erase_if(emits, [&](const Emit& emit) { return !event.empty() && emit.event != event; });
    return emits;
}

FakeRelay::Emit FakeRelay::Last(std::string_view event) const
{
    const auto emits = Emits(event);
    if (emits.empty()) {
        throw std::runtime_error("nothing emitted " + std::string(event));
    }
    return emits.back();
}

void FakeRelay::Push(std::string_view event, const JsonValue& message)
{
    // After a "40/room," frame, event "x" with the text "hi" goes out in the form
    // 42/room,["x","hi"].
    PushFrame("42" + prefix_ + JsonArray{event, message.AsText()}.ToString());
}

void FakeRelay::Broadcast(std::string_view event, std::string_view fromUuid,
                          const JsonValue& payload)
{
    Push(event, JsonObject{{"from_uuid", fromUuid}, {"payload", payload.AsText()}});
}

void FakeRelay::AcceptJoin(std::string_view masterUuid, int entryNumber)
{
    const Emit join = Last("room_join");
    JsonObject result = JsonObject::Parse(join.Payload());
    result.Set("master_client_uuid", masterUuid);
    result.Set("entry_number", entryNumber);
    Broadcast("response:room_join_result", join.Envelope().GetString("uuid"), result);
}

void FakeRelay::PushFrame(std::string frame)
{
    if (IsConnected()) {
        line_.lock()->inbox.push_back(std::move(frame));
    }
}

void FakeRelay::Drop()
{
    if (IsConnected()) {
        line_.lock()->endReason = "Connection refused";
    }
}

std::unique_ptr<SocketLink> FakeRelay::Open(const std::string& url)
{
    urls.push_back(url);
    // Made first, because its constructor points line_ at the new connection, which PushFrame and
    // Drop below act on.
    auto link = std::make_unique<Link>(*this);
    if (manner == Manner::Accept) {
        PushFrame(R"(0{"sid":"fake","pingInterval":25000,"pingTimeout":20000})");
    } else if (manner == Manner::Refuse) {
        Drop();
    }
    return link;
}

void FakeRelay::Take(const std::string& frame)
{
    frames.push_back(frame);
    if (frame.starts_with("40")) {
        prefix_ = frame.substr(2);
        PushFrame(frame + R"({"sid":"fake"})");
    } else if (frame.starts_with("42")) {
        // The frame 42/room,["server","{}"] splits into "/room," and the rest, which gets its
        // bracket back; the emit's namespace becomes "/room".
        const auto [prefix, rest] = SplitOnce(frame.substr(2), "[");
        const JsonArray event = JsonArray::Parse("[" + rest);
        const Emit emit{prefix.empty() ? "/" : SplitOnce(prefix, ",").first, event[0].AsString(),
                        event[1].AsString()};
        // Stored before onEmit runs, so that the callback can already use Last or AcceptJoin.
        emits_.push_back(emit);
        if (onEmit) {
            onEmit(emit);
        }
    }
}
