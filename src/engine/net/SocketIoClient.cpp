#include "engine/net/SocketIoClient.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// The first character of a frame (Engine.IO, revision 4).
namespace Frame {
constexpr char kOpen = '0';
constexpr char kClose = '1';
constexpr char kPing = '2';
constexpr char kPong = '3';
constexpr char kMessage = '4';
} // namespace Frame

/// The second character of a message frame.
namespace Packet {
constexpr char kConnect = '0';
constexpr char kDisconnect = '1';
constexpr char kEvent = '2';
constexpr char kConnectError = '4';
} // namespace Packet

/// Polls every living client once a frame.
struct SocketPump {
    SocketPump()
    {
        World::Current().OnPhase(Phase::Arrivals, [this] {
            std::erase_if(clients, [](const auto& client) { return client.expired(); });
            for (const auto& entry : std::vector(clients)) {
                // Holding it lets a listener drop its last other owner.
                if (const auto client = entry.lock()) {
                    client->Poll();
                }
            }
        });
    }

    std::vector<std::weak_ptr<SocketIoClient>> clients;
};

std::string WebSocketUrl(const std::string& url)
{
    const auto [scheme, rest] = SplitOnce(url, "://");
    return (scheme == "http" ? "ws://" : "wss://") + rest + "?EIO=4&transport=websocket";
}

} // namespace

std::shared_ptr<SocketIoClient> SocketIoClient::Create(std::string url, Seconds connectTimeout)
{
    std::shared_ptr<SocketIoClient> client(new SocketIoClient(std::move(url), connectTimeout));
    Service<SocketPump>().clients.push_back(client);
    return client;
}

SocketIoClient::SocketIoClient(std::string url, Seconds connectTimeout)
    : url_(std::move(url)), connectTimeout_(connectTimeout)
{
}

void SocketIoClient::Open(const std::string& nameSpace)
{
    if (IsOpen(nameSpace)) {
        return;
    }
    Channel& channel = channels_[nameSpace];
    channel.stage = Stage::Joining;
    channel.deadline = Time::RealNow() + connectTimeout_;
    channel.outbox.clear();
    if (!link_) {
        greeted_ = false;
        link_ = Port<SocketPort>().Open(WebSocketUrl(url_));
    } else if (greeted_) {
        Send(Packet::kConnect, nameSpace);
    }
}

void SocketIoClient::Close()
{
    for (auto& [nameSpace, channel] : channels_) {
        if (std::exchange(channel.stage, Stage::Closed) == Stage::Joined) {
            Send(Packet::kDisconnect, nameSpace);
        }
    }
    link_.reset();
}

bool SocketIoClient::IsOpen(const std::string& nameSpace) const
{
    return channels_.contains(nameSpace) && channels_.at(nameSpace).stage != Stage::Closed;
}

SocketIoClient::Listeners& SocketIoClient::On(const std::string& nameSpace,
                                              const std::string& event)
{
    return channels_[nameSpace].listeners[event];
}

void SocketIoClient::RemoveAllListeners(const std::string& nameSpace)
{
    channels_[nameSpace].listeners.clear();
}

void SocketIoClient::Emit(const std::string& nameSpace, std::string_view event,
                          const JsonValue& argument)
{
    Channel& channel = channels_[nameSpace];
    std::string data = JsonArray{event, argument}.ToString();
    if (channel.stage == Stage::Joined) {
        Send(Packet::kEvent, nameSpace, data);
    } else if (channel.stage == Stage::Joining) {
        channel.outbox.push_back(std::move(data));
    }
}

void SocketIoClient::Poll()
{
    // A listener may close the connection, so the link is looked at afresh for each frame.
    while (const auto frame = link_ ? link_->Receive() : std::nullopt) {
        TakeFrame(*frame);
    }
    if (const auto reason = link_ ? link_->EndReason() : std::nullopt) {
        End(*reason);
    }
    for (const auto& [nameSpace, channel] : channels_) {
        if (channel.stage == Stage::Joining && Time::RealNow() > channel.deadline) {
            End("timed out", nameSpace);
        }
    }
}

void SocketIoClient::TakeFrame(std::string_view frame)
{
    if (frame.starts_with(Frame::kOpen) && !greeted_) {
        TakeHandshake(JsonObject::Parse(frame.substr(1)));
    } else if (frame.starts_with(Frame::kPing)) {
        link_->Send(std::string(1, Frame::kPong));
    } else if (frame.starts_with(Frame::kClose)) {
        End("closed by the server");
    } else if (frame.starts_with(Frame::kMessage) && frame.size() >= 2) {
        TakePacket(frame[1], frame.substr(2));
    }
}

void SocketIoClient::TakeHandshake(const JsonObject& handshake)
{
    greeted_ = true;
    const Seconds silence =
        1ms * (handshake.GetNumber("pingInterval") + handshake.GetNumber("pingTimeout"));
    if (silence > 0s) {
        link_->SetSilenceLimit(silence);
    }
    for (const auto& [nameSpace, channel] : channels_) {
        if (channel.stage == Stage::Joining) {
            Send(Packet::kConnect, nameSpace);
        }
    }
}

void SocketIoClient::TakePacket(char type, std::string_view packet)
{
    const auto [nameSpace, data] = packet.starts_with('/')
                                       ? SplitOnce(packet, ",")
                                       : std::pair(std::string("/"), std::string(packet));
    if (!IsOpen(nameSpace)) {
        return;
    }
    Channel& channel = channels_[nameSpace];
    if (type == Packet::kConnect && channel.stage == Stage::Joining) {
        channel.stage = Stage::Joined;
        for (const std::string& waiting : std::exchange(channel.outbox, {})) {
            Send(Packet::kEvent, nameSpace, waiting);
        }
        Raise(nameSpace, "connect", {});
    } else if (type == Packet::kEvent) {
        // An acknowledgement number may stand before the array.
        const auto event = JsonArray::Parse(data.substr(std::min(data.find('['), data.size())));
        Raise(nameSpace, event[0].AsString(), event[1]);
    } else if (type == Packet::kDisconnect) {
        End("dismissed by the server", nameSpace);
    } else if (type == Packet::kConnectError) {
        End("refused: " + JsonObject::Parse(data).GetString("message"), nameSpace);
    }
}

void SocketIoClient::Send(char type, const std::string& nameSpace, std::string_view data)
{
    link_->Send(fmt::format("{}{}{}{}", Frame::kMessage, type,
                            nameSpace == "/" ? "" : nameSpace + ",", data));
}

void SocketIoClient::Raise(const std::string& nameSpace, const std::string& event,
                           const JsonValue& argument)
{
    const auto& listeners = channels_[nameSpace].listeners;
    if (const auto found = listeners.find(event); found != listeners.end()) {
        found->second.Raise(argument);
    }
}

void SocketIoClient::End(const std::string& reason, const std::optional<std::string>& onlyNameSpace)
{
    std::vector<std::string> ended;
    for (auto& [nameSpace, channel] : channels_) {
        if (channel.stage == Stage::Closed || onlyNameSpace.value_or(nameSpace) != nameSpace) {
            continue;
        }
        if (std::exchange(channel.stage, Stage::Closed) == Stage::Joining) {
            Log::Error("cannot connect to {}: {}", url_, reason);
        }
        ended.push_back(nameSpace);
    }
    if (std::ranges::none_of(channels_,
                             [this](const auto& entry) { return IsOpen(entry.first); })) {
        link_.reset();
    }
    // Listeners run last, since one may open its namespace again.
    for (const std::string& nameSpace : ended) {
        Raise(nameSpace, "disconnect", reason);
    }
}

} // namespace Engine
