#pragma once

#include "campaign/model/ActiveMembersInfo.h"
#include "foundation/realtime/SocketClient.h"

namespace SingleCampaign {

/// The seat in the battle's room, and all that is sent from it. Without a seat nothing is.
class RoomLink {
public:
    static constexpr char SOCKET_CLIENT_NAMESPACE[] = "/march";
    static constexpr char kDuringVarothAttackKey[] = "during_varoth_attack";

    /// Gives up any earlier seat for a new one, which joins the room whenever it has connected.
    Lumbra::SocketClient& Prepare(const Structure::MainViewInfo& mainView);
    void Close();

    /// Has the relay ask the game server for "usolo_api/`name`" about this battle.
    void Request(std::string_view name, std::string_view furtherQuery = {}) const;
    /// The same for each of the ids, under `key`; nothing for none.
    void RequestForEach(std::string_view name, std::string_view key,
                        const std::vector<int>& ids) const;
    void EmitMessageChat(const std::vector<Structure::PostMessageCommandInfo>& commands,
                         bool isRecordLog) const;

    void Share(const std::string& key, const std::string& value) const;
    /// The value comes back as a change of the key.
    void AskForShared(const std::string& key) const;

private:
    void Emit(std::string_view path, const JsonValue& payload) const;

    std::shared_ptr<Lumbra::SocketClient> socketClient;
    std::string roomId;
};

} // namespace SingleCampaign
