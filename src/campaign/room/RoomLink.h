#pragma once

#include "campaign/model/ActiveMembersInfo.h"
#include "foundation/realtime/SocketClient.h"

#include <deque>

namespace SingleCampaign {

/// The seat in the battle's room, and all that is sent from it. Without a seat nothing is.
///
/// The relay answers a seat's requests and storage writes in the order in which they were sent,
/// each with its broadcast, its word that a value is stored, or a refusal, so the seat keeps them
/// in that order until their answers come and can tell which of them a refusal is for.
class RoomLink {
public:
    static constexpr char SOCKET_CLIENT_NAMESPACE[] = "/march";
    static constexpr char kDuringVarothAttackKey[] = "during_varoth_attack";
    /// The fallen player's ask to rise again.
    static constexpr char kContinueRequest[] = "continue_fact";

    /// Gives up any earlier seat for a new one, which joins the room whenever it has connected.
    Lumbra::SocketClient& Prepare(const Structure::MainViewInfo& mainView);
    void Close();

    /// Has the relay ask the game server for "usolo_api/`name`" about this battle.
    void Request(std::string_view name, std::string_view furtherQuery = {});
    /// The same for each of the ids, under `key`; nothing for none.
    void RequestForEach(std::string_view name, std::string_view key, const std::vector<int>& ids);
    void EmitMessageChat(const std::vector<Structure::PostMessageCommandInfo>& commands,
                         bool isRecordLog);
    struct Refused {
        /// Empty when nothing awaits its answer, and `kStorageWrite` for a write.
        std::string name;
        /// The request was dropped, so that nothing is to come of its refusal.
        bool isDropped = false;
    };
    /// The request that a refusal of the relay turns down: the oldest one still awaiting its
    /// answer, which it then no longer awaits.
    Refused TakeRefused();
    /// Whether a request of that name still awaits its answer, and was not dropped.
    bool IsAwaited(std::string_view name) const;
    /// Drops every request still awaiting its answer, whatever its kind, but those that `keeps`
    /// names. The room still answers them in their turn: what an answer tells the whole room is
    /// applied as on every seat, what it means to this player comes to nothing.
    void DropAwaited(const std::function<bool(std::string_view name)>& keeps);
    /// Whether the room's event now being handed out is this seat's answer to a dropped request:
    /// its listeners leave out what it means to this player.
    bool IsDroppedAnswer() const { return isDroppedAnswer; }

    static constexpr char kStorageWrite[] = "set_shared_storage_in_room";
    void Share(const std::string& key, const std::string& value);
    /// The value comes back as a change of the key.
    void AskForShared(const std::string& key) const;

private:
    void Emit(std::string_view name, std::string_view path, const JsonValue& payload);
    /// An answer of the room to this seat, by its event: it answers the oldest request that it can
    /// be the answer to, and those sent before that one have had theirs. Whether that request was
    /// dropped.
    bool Answered(std::string_view answer);

    struct Awaited {
        std::string name;
        /// The event that answers it.
        std::string answer;
        bool isDropped = false;
    };

    std::shared_ptr<Lumbra::SocketClient> socketClient;
    std::string roomId;
    /// The requests still awaiting their answers, the oldest first, the dropped among them.
    std::deque<Awaited> awaited;
    bool isDroppedAnswer = false;
};

} // namespace SingleCampaign
