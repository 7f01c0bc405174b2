/*
 * Wraps outgoing requests in a common envelope and unwraps incoming events for listeners, over a
 * connection that may serve other namespaces too. An incoming text passes through up to three
 * layers: the plain text, the JSON object parsed from it, and the payload parsed from a text
 * inside that object. The client listens to the reflector's preset events itself, and uses join
 * results and departures to keep the room state before it tells its own listeners.
 */
#include "foundation/realtime/SocketClient.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/net/SocketIoClient.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "foundation/realtime/PresetEventEmitTypes.h"

namespace Lumbra {
namespace {

using Preset = PresetEventEmitTypes;

// Key "hp" gives "reflector_response:on_change_hp". Setting, getting and listening all build the
// name here, so they agree on it.
std::string ChangeEventName(const std::string& key)
{
    return RegisterEventName(Preset::ReflectorResponseOnChange_) + key;
}

/// What the reflector sends along with a request that it relays.
JsonObject CustomHeaders()
{
    return {{"Accept", "application/json"},
            {"Cookie", WWWClient::GetSessionCookie()},
            {"User-Agent", WWWClient::GetUserAgent()}};
}

JsonObject ParsePayload(const std::string& text)
{
    // Some senders escape the quotes once more. Undoing that unasked would break nested JSON.
    auto parsed = JsonValue::Parse(text);
    if (!parsed) {
        parsed = JsonValue::Parse(ReplaceAll(text, "\\\"", "\""));
    }
    // Text that fails both attempts becomes an empty value here, and the payload listener then
    // drops the message.
    const JsonValue payload = parsed.ValueOr({});
    return payload.IsArray() ? JsonObject{{"array", payload}} : payload.AsObject();
}

} // namespace

SocketClient::SocketClient(std::string nameSpace, std::shared_ptr<SocketIoClient> connection)
    : nameSpace(std::move(nameSpace)), connection(std::move(connection))
{
}

bool SocketClient::IsMasterClient() const
{
    // Before a join the master's id is empty, and so is the player's own while no id function is
    // set. Without the first test the two would count as equal.
    return !room.masterUuid.empty() && room.masterUuid == UniqueUserId();
}

void SocketClient::Open()
{
    if (connection->IsOpen(nameSpace)) {
        return;
    }
    room = {};
    // The preset listeners outlast a lost connection, so a second Open must not add them again, or
    // each event would be handled twice.
    if (!std::exchange(listensToPresets, true)) {
        ListenToPresetEvents();
    }
    connection->Open(nameSpace);
}

void SocketClient::Close()
{
    room = {};
    // The preset listeners go with all the others below, so the next Open has to add them anew.
    listensToPresets = false;
    connection->RemoveAllListeners(nameSpace);
    connection->Close();
}

void SocketClient::AddEventListener(Owner owner, const std::string& eventName, TextHandler handler)
{
    // The other overloads wrap their handler and end up here.
    connection->On(nameSpace, eventName)
        .Add(std::move(owner), [handler = std::move(handler)](const JsonValue& argument) {
            handler(argument.AsString());
        });
}

void SocketClient::AddEventListener(Owner owner, const std::string& eventName, JsonHandler handler)
{
    AddEventListener(std::move(owner), eventName,
                     [handler = std::move(handler)](const std::string& text) {
                         handler(JsonObject::Parse(text));
                     });
}

void SocketClient::AddEventListener(Owner owner, const std::string& eventName,
                                    PayloadHandler handler)
{
    AddEventListener(
        std::move(owner), eventName, [handler = std::move(handler)](const JsonObject& message) {
            // The payload is JSON text inside a JSON message, so it is parsed a second time. A
            // message with from_uuid "a" and payload "[1,2]" calls the handler with "a" and
            // {"array": [1,2]}.
            if (const JsonObject payload = ParsePayload(message.GetString("payload"))) {
                handler(message.GetString("from_uuid"), payload);
            }
        });
}

void SocketClient::AddStorageChangeEventListener(Owner owner, const std::string& key,
                                                 PayloadHandler handler)
{
    AddEventListener(std::move(owner), ChangeEventName(key), std::move(handler));
}

void SocketClient::EmitServer(const std::string& redirectUrl, const JsonValue& payload)
{
    const std::string text = payload.AsText();
    JsonObject headers = CustomHeaders();
    // The content type describes a body, so a request without a payload goes out without one.
    if (!text.empty()) {
        headers.Set("Content-Type", "application/x-www-form-urlencoded; charset=UTF-8");
    }
    Emit("server", {{"payload", text}, {"custom_headers", headers}, {"redirect_url", redirectUrl}});
}

void SocketClient::EmitBroadcast(const std::string& castEventName, const JsonValue& payload)
{
    Emit("broadcast", {{"payload", payload.AsText()}, {"cast_event_name", castEventName}});
}

void SocketClient::EmitUnicast(const std::vector<std::string>& targetUuids,
                               const std::string& castEventName, const JsonValue& payload)
{
    // The ids travel as one text, "a,b" for two members, so an id must not contain a comma.
    Emit("unicast", {{"payload", payload.AsText()},
                     {"cast_event_name", castEventName},
                     {"target_uuid", Engine::Join(targetUuids, ",")}});
}

void SocketClient::SetSharedStorage(const std::string& roomId, const std::string& key,
                                    const std::string& value)
{
    if (value.empty()) {
        return;
    }
    // Two event names go along: the key's change event, on which storage listeners wait, and a
    // preset one that is the same for every key.
    Emit(RegisterEventName(Preset::SetSharedStorage),
         {{"room_id", roomId},
          {"on_change_event_name", ChangeEventName(key)},
          {"key", key},
          {"payload", value},
          {"cast_event_name", RegisterEventName(Preset::ReflectorResponseSetSharedStorage)}});
}

void SocketClient::GetSharedStorage(const std::string& roomId, const std::string& key)
{
    // The answer is asked for under the change event's name, so one storage listener receives both
    // the value fetched now and later changes.
    Emit(RegisterEventName(Preset::GetSharedStorage), {{"room_id", roomId},
                                                       {"cast_event_name", ChangeEventName(key)},
                                                       {"key", key},
                                                       {"payload", "{}"}});
}

std::string SocketClient::UniqueUserId() const
{
    // The function is asked anew at each use. Without one the id is empty, and the envelopes carry
    // an empty uuid.
    return GetUniqueUserIdFunc ? GetUniqueUserIdFunc() : std::string();
}

void SocketClient::ListenToPresetEvents()
{
    AddEventListener(this, RegisterEventName(Preset::DumpMessage),
                     [this](const std::string& text) { OnDumpMessage.Raise(text); });
    AddEventListener(this, RegisterEventName(Preset::CauseError),
                     [this](const JsonObject& error) { OnCauseError.Raise(error); });
    // The method's parameters pick the overload: TakeJoinResult gets the sender and the parsed
    // payload, while TakeDeparture below gets the whole message.
    AddEventListener(this, RegisterEventName(Preset::RoomJoinResult),
                     &SocketClient::TakeJoinResult);
    AddEventListener(this, RegisterEventName(Preset::DisconnectMember),
                     &SocketClient::TakeDeparture);
}

void SocketClient::TakeJoinResult(const std::string& fromUuid, const JsonObject& result)
{
    // The same event reports everyone's join, and the sender's id tells whose it is. Another
    // member's join leaves the room state untouched.
    if (fromUuid != UniqueUserId()) {
        OnRoomJoinMember.Raise(fromUuid, result);
        return;
    }
    // The state is complete before the event is raised, so a listener can already ask for the
    // room's id or whether this player is the master.
    room.joined = true;
    room.id = result.GetString("room_id");
    TakeMaster(result);
    OnRoomJoinMe.Raise(fromUuid, result);
}

void SocketClient::TakeDeparture(const JsonObject& message)
{
    if (message) {
        // The master may change when a member leaves, so it is updated before listeners hear of
        // the departure.
        TakeMaster(message);
        OnDisconnectMember.Raise(message.GetString("uuid"), message);
    }
}

void SocketClient::TakeMaster(const JsonObject& message)
{
    room.masterUuid = message.GetString("master_client_uuid");
    room.entryNumber = message.GetNumber("entry_number");
}

void SocketClient::JoinThrough(const std::string& authorizePath, const std::string& roomId)
{
    // Room "7" through "usolo_api" asks for "usolo_api/authorize?room_id=7". The reflector gets
    // this address together with the session headers.
    const std::string url =
        GlobalDefine::CreateConnectionUrl(authorizePath + "/authorize?room_id=" + roomId);
    Emit("room_join", {{"payload", JsonObject{{"room_id", roomId}}.ToString()},
                       {"custom_headers", CustomHeaders()},
                       {"redirect_url", url}});
}

// Every request leaves through here, with the sender's id and the time put around its own members.
// With a local time nine hours ahead of UTC, the timestamp is 32,400,000 above the Unix
// milliseconds.
void SocketClient::Emit(std::string_view kind, const JsonObject& members)
{
    // The reflector expects the local wall-clock time, counted as if it were UTC.
    const std::int64_t timestamp = Time::UnixMilliseconds() + ToInt64(Time::LocalOffset() / 1ms);
    JsonObject envelope{{"request_timestamp", timestamp}, {"uuid", UniqueUserId()}};
    for (const auto& [key, value] : members) {
        envelope.Set(key, value);
    }
    connection->Emit(nameSpace, kind, envelope.ToString());
}

} // namespace Lumbra
