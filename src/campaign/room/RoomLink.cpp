#include "campaign/room/RoomLink.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/realtime/SocketManager.h"
#include "foundation/util/QueryUtil.h"

namespace SingleCampaign {

using Lumbra::SocketManager;

Lumbra::SocketClient& RoomLink::Prepare(const Structure::MainViewInfo& mainView)
{
    Close();
    roomId = std::to_string(mainView.battle.usolo_battle_data_id);
    SocketManager& sockets = SocketManager::Instance();
    sockets.CreateConnection(roomId, Seconds(mainView.battle.ws_connection_timeout));
    socketClient = sockets.GetSocketClient(SOCKET_CLIENT_NAMESPACE);
    socketClient->GetUniqueUserIdFunc = [uuid = mainView.user.uuid] { return uuid; };
    socketClient->AddEventListener(socketClient.get(), "connect",
                                   [this](const std::string&) { socketClient->Join(roomId); });
    return *socketClient;
}

void RoomLink::Close()
{
    if (const auto client = std::exchange(socketClient, nullptr)) {
        client->Close();
        SocketManager::Instance().ReleaseSocketClient(SOCKET_CLIENT_NAMESPACE);
    }
}

void RoomLink::Request(std::string_view name, std::string_view furtherQuery) const
{
    Emit(fmt::format("usolo_api/{}?usolo_battle_data_id={}{}", name, roomId, furtherQuery), "");
}

void RoomLink::RequestForEach(std::string_view name, std::string_view key,
                              const std::vector<int>& ids) const
{
    std::string query;
    for (const int id : ids) {
        query += fmt::format("&{}[]={}", key, id);
    }
    if (!ids.empty()) {
        Request(name, query);
    }
}

void RoomLink::EmitMessageChat(const std::vector<Structure::PostMessageCommandInfo>& commands,
                               bool isRecordLog) const
{
    JsonObject messages;
    for (const auto& [memberId, message] : commands) {
        messages.Set(
            std::to_string(memberId),
            JsonObject{{"message", QueryUtil::UrlEncode(message)}, {"is_record_log", isRecordLog}});
    }
    Emit("usolo_api/chat_fact", messages);
}

void RoomLink::Emit(std::string_view path, const JsonValue& payload) const
{
    if (socketClient) {
        socketClient->EmitServer(
            Lumbra::GlobalDefine::CreateConnectionReflectorAppLoadBalancer(path), payload);
    }
}

void RoomLink::Share(const std::string& key, const std::string& value) const
{
    if (socketClient) {
        socketClient->SetSharedStorage(roomId, key, value);
    }
}

void RoomLink::AskForShared(const std::string& key) const
{
    if (socketClient) {
        socketClient->GetSharedStorage(roomId, key);
    }
}

} // namespace SingleCampaign
