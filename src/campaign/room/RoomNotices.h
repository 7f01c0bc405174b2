#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace Lumbra {
class SocketClient;
}

namespace SingleCampaign {

class BehaviourController;

/// Applies what the room says beside the course of the battle: who comes and goes, falls and
/// returns, what is said, and what is shared.
class RoomNotices : public Tracked {
public:
    explicit RoomNotices(BehaviourController& controller) : room(controller) {}

    /// For a new seat.
    void ListenTo(Lumbra::SocketClient& client);
    /// For a seat whose battlefield has been set up.
    void ListenInBattle(Lumbra::SocketClient& client);

private:
    using Uuid = const std::string&;

    void OnTrigger_RoomJoinMe(Uuid sender, const JsonObject& payload);
    void OnTrigger_OnDisconnectMember(Uuid uuid, const JsonObject& payload);
    void OnTrigger_PostChatMessage(Uuid sender, const JsonObject& payload);
    void OnTrigger_ContinueInfo(Uuid sender, const JsonObject& payload);
    void OnTrigger_RespawnUser(Uuid sender, const JsonObject& payload);
    void OnTrigger_ResignUser(Uuid sender, const JsonObject& payload);
    void TakeEnemyTargets(const JsonObject& value);
    void TakeDuringVarothAttack(const JsonObject& value);
    void TakeObtainedItems(const JsonObject& value);

    BehaviourController& room;
};

} // namespace SingleCampaign
