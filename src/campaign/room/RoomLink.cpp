/*
 * Holds this client's seat in the battle's room and pairs what comes back with what was sent. The
 * join, each request and each storage write put a record at the end of a queue, with the event
 * that will answer it. An answer to this seat clears the queue up to and including its request,
 * while a refusal is charged to the front record through TakeRefused. Dropped requests stay queued
 * and are only marked, because the relay still answers them in turn.
 */
#include "campaign/room/RoomLink.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/realtime/PresetEventEmitTypes.h"
#include "foundation/realtime/SocketManager.h"
#include "foundation/util/QueryUtil.h"

#include <algorithm>

namespace SingleCampaign {

using Lumbra::SocketManager;

namespace {

constexpr char kRoomJoin[] = "room_join";

/// The broadcast that answers a request. The room answers most under their own names.
std::string AnswerTo(std::string_view request)
{
    if (request == RoomLink::kStorageWrite) {
        return RegisterEventName(Lumbra::PresetEventEmitTypes::ReflectorResponseSetSharedStorage);
    }
    // Requests can share an answer: varoth_attack_join and varoth_attack_cpu_join both await
    // response:varoth_attack_join, which then goes to the older of the two.
    constexpr std::pair<std::string_view, std::string_view> kOtherNames[]{
        {kRoomJoin, "room_join_result"},
        {"friends_cpu_attack_fact", "skill_attack_fact"},
        {"varoth_attack_cpu_join", "varoth_attack_join"},
        {RoomLink::kContinueRequest, "respawn_user"},
        {"resign_fact", "resign_user"},
    };
    for (const auto& [name, answer] : kOtherNames) {
        if (name == request) {
            return fmt::format("response:{}", answer);
        }
    }
    return fmt::format("response:{}", request);
}

// An answer missing from this list would leave its request queued until a later answer cleared it,
// and a refusal in the meantime would be charged to the wrong request.
constexpr std::string_view kAnswers[]{
    "room_join_result", "initialize_fact",      "skill_attack_fact",  "enemy_attack_fact",
    "finalize_wave",    "initialize_wave_fact", "varoth_attack_join", "varoth_attack_fire",
    "continue_info",    "respawn_user",         "resign_user",        "chat_fact",
};

} // namespace

Lumbra::SocketClient& RoomLink::Prepare(const Structure::MainViewInfo& mainView)
{
    Close();
    roomId = std::to_string(mainView.battle.usolo_battle_data_id);
    SocketManager& sockets = SocketManager::Instance();
    sockets.CreateConnection(roomId, Seconds(mainView.battle.ws_connection_timeout));
    socketClient = sockets.GetSocketClient(SOCKET_CLIENT_NAMESPACE);
    socketClient->GetUniqueUserIdFunc = [uuid = mainView.user.uuid] { return uuid; };
    socketClient->AddEventListener(socketClient.get(), "connect", [this](const std::string&) {
        // The join is queued like a request, so that its refusal is not taken for that of a later
        // one.
        awaited.push_back({kRoomJoin, AnswerTo(kRoomJoin)});
        socketClient->Join(roomId);
    });
    for (const std::string_view name : kAnswers) {
        // Broadcasts reach the whole room, so only one sent under this player's uuid answers a
        // request of this seat. For the others the flag turns false, lest it carry over from an
        // earlier event.
        socketClient->AddEventListener(
            socketClient.get(), fmt::format("response:{}", name),
            [this, answer = fmt::format("response:{}", name),
             uuid = mainView.user.uuid](const std::string& sender, const JsonObject&) {
                // Added before any other listener of the event, so that they know of it.
                isDroppedAnswer = sender == uuid && Answered(answer);
            });
    }
    // Only the seat that wrote hears that the value is stored.
    socketClient->AddEventListener(
        socketClient.get(), AnswerTo(kStorageWrite),
        [this](const std::string&) { Answered(AnswerTo(kStorageWrite)); });
    return *socketClient;
}

void RoomLink::Close()
{
    // Records of the old seat would stand at the front of the queue and be charged with the new
    // seat's refusals.
    awaited.clear();
    // The member is emptied first, so that whatever closing sets off finds no seat to send from.
    if (const auto client = std::exchange(socketClient, nullptr)) {
        client->Close();
        SocketManager::Instance().ReleaseSocketClient(SOCKET_CLIENT_NAMESPACE);
    }
}

void RoomLink::Request(std::string_view name, std::string_view furtherQuery)
{
    Emit(name, fmt::format("usolo_api/{}?usolo_battle_data_id={}{}", name, roomId, furtherQuery),
         "");
}

void RoomLink::RequestForEach(std::string_view name, std::string_view key,
                              const std::vector<int>& ids)
{
    // With the key "id" and the ids 3 and 5 this gives "&id[]=3&id[]=5": one request, which awaits
    // one answer.
    std::string query;
    for (const int id : ids) {
        query += fmt::format("&{}[]={}", key, id);
    }
    if (!ids.empty()) {
        Request(name, query);
    }
}

void RoomLink::EmitMessageChat(const std::vector<Structure::PostMessageCommandInfo>& commands,
                               bool isRecordLog)
{
    JsonObject messages;
    for (const Structure::PostMessageCommandInfo& command : commands) {
        // The chat listener in RoomNotices undoes this encoding.
        messages.Set(std::to_string(command.memberId),
                     JsonObject{{"message", QueryUtil::UrlEncode(command.message)},
                                {"is_record_log", isRecordLog}});
    }
    Emit("chat_fact", "usolo_api/chat_fact", messages);
}

void RoomLink::Emit(std::string_view name, std::string_view path, const JsonValue& payload)
{
    if (socketClient) {
        // Queued before it is sent, so that no answer can arrive ahead of its record. Without a
        // seat nothing is queued either.
        awaited.push_back({std::string(name), AnswerTo(name)});
        socketClient->EmitServer(
            Lumbra::GlobalDefine::CreateConnectionReflectorAppLoadBalancer(path), payload);
    }
}

RoomLink::Refused RoomLink::TakeRefused()
{
    if (awaited.empty()) {
        return {};
    }
    Refused refused{std::move(awaited.front().name), awaited.front().isDropped};
    awaited.pop_front();
    return refused;
}

bool RoomLink::IsAwaited(std::string_view name) const
{
    return std::ranges::any_of(awaited, [&](const Awaited& request) {
        return request.name == name && !request.isDropped;
    });
}

void RoomLink::DropAwaited(const std::function<bool(std::string_view name)>& keeps)
{
    for (Awaited& request : awaited) {
        // A request once dropped stays dropped, whatever a later call keeps.
        request.isDropped = request.isDropped || !keeps(request.name);
    }
}

bool RoomLink::Answered(std::string_view answer)
{
    const auto answered = std::ranges::find(awaited, answer, &Awaited::answer);
    if (answered == awaited.end()) {
        return false;
    }
    const bool isDropped = answered->isDropped;
    // With chat_fact, skill_attack_fact and chat_fact queued, the answer to the skill removes the
    // first two and leaves the last. Only the skill's own mark is returned, not that of the chat
    // before it.
    awaited.erase(awaited.begin(), std::next(answered));
    return isDropped;
}

void RoomLink::Share(const std::string& key, const std::string& value)
{
    if (socketClient && !value.empty()) {
        awaited.push_back({kStorageWrite, AnswerTo(kStorageWrite)});
        socketClient->SetSharedStorage(roomId, key, value);
    }
}

void RoomLink::AskForShared(const std::string& key) const
{
    // Unlike Share this queues nothing: the value arrives as a storage change, which would never
    // clear a record.
    if (socketClient) {
        socketClient->GetSharedStorage(roomId, key);
    }
}

} // namespace SingleCampaign
