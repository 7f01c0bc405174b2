#pragma once

#include "engine/core/Event.h"
#include "engine/data/Json.h"

inline namespace Engine {
class SocketIoClient;
}

namespace Lumbra {

/// A battle's seat in a reflector room: sends the envelopes, keeps the room state, and hands the
/// room's events to listeners. It never reconnects by itself; "disconnect" is the battle's
/// business, and is also raised when the connection cannot be made.
///
///     client = SocketManager::Instance().GetSocketClient("/march");
///     client->GetUniqueUserIdFunc = [uuid] { return uuid; };
///     client->AddEventListener(this, "connect", [this](const std::string&) { client->Join(id); });
///     client->Open();
///
/// A payload is a text, which travels as it stands, or a JSON value, which travels as its text.
class SocketClient : public Tracked {
public:
    /// The text is empty when the event has no text argument.
    using TextHandler = std::function<void(const std::string& message)>;
    /// The object is missing when the message is not a JSON object.
    using JsonHandler = std::function<void(const JsonObject& message)>;
    /// Called only for a payload that is an object, or an array, which comes as {"array": [...]}.
    using PayloadHandler =
        std::function<void(const std::string& fromUuid, const JsonObject& payload)>;

    SocketClient(std::string nameSpace, std::shared_ptr<SocketIoClient> connection);

    /// Gives the player's id in the room. Set it before `Open`.
    std::function<std::string()> GetUniqueUserIdFunc;

    Event<const std::string&> OnDumpMessage;
    Event<const JsonObject&> OnCauseError;
    /// These three give a member's id and the reflector's message.
    Event<const std::string&, const JsonObject&> OnRoomJoinMe;
    Event<const std::string&, const JsonObject&> OnRoomJoinMember;
    Event<const std::string&, const JsonObject&> OnDisconnectMember;

    bool IsJoinedRoom() const { return room.joined; }
    const std::string& JoinedRoomId() const { return room.id; }
    const std::string& MasterClientUuid() const { return room.masterUuid; }
    /// -1 before the join.
    double EntryNumber() const { return room.entryNumber; }
    bool IsMasterClient() const;

    /// Connects, unless it is open already.
    void Open();
    /// Removes every listener added by name and closes the whole connection, with no "disconnect".
    void Close();

    void AddEventListener(Owner owner, const std::string& eventName, TextHandler handler);
    void AddEventListener(Owner owner, const std::string& eventName, JsonHandler handler);
    void AddEventListener(Owner owner, const std::string& eventName, PayloadHandler handler);
    /// `AddEventListener(this, "response:attack_fact", &Room::OnAttack)`
    template <class Class, class... Args>
    void AddEventListener(Class* owner, const std::string& eventName,
                          void (Class::*method)(Args...))
    {
        AddEventListener(owner, eventName,
                         [owner, method](Args... arguments) { (owner->*method)(arguments...); });
    }
    void AddStorageChangeEventListener(Owner owner, const std::string& key, PayloadHandler handler);

    /// Joins a campaign's room; `OnRoomJoinMe` follows.
    void Join(const std::string& roomId) { JoinThrough("usolo_api", roomId); }
    /// Joins a guild battle's room.
    void JoinGvg(const std::string& roomId) { JoinThrough("gvg_real_api", roomId); }

    /// Has the reflector send a request to the game server and broadcast the answer.
    void EmitServer(const std::string& redirectUrl, const JsonValue& payload = "");
    void EmitBroadcast(const std::string& castEventName, const JsonValue& payload);
    void EmitUnicast(const std::vector<std::string>& targetUuids, const std::string& castEventName,
                     const JsonValue& payload);
    /// An empty value sends nothing.
    void SetSharedStorage(const std::string& roomId, const std::string& key,
                          const std::string& value);
    /// The value arrives on the key's change event.
    void GetSharedStorage(const std::string& roomId, const std::string& key);

private:
    struct RoomState {
        bool joined = false;
        std::string id;
        std::string masterUuid;
        double entryNumber = -1;
    };

    std::string UniqueUserId() const;
    void ListenToPresetEvents();
    void TakeJoinResult(const std::string& fromUuid, const JsonObject& result);
    void TakeDeparture(const JsonObject& message);
    void TakeMaster(const JsonObject& message);
    void JoinThrough(const std::string& authorizePath, const std::string& roomId);
    void Emit(std::string_view kind, const JsonObject& members);

    std::string nameSpace;
    std::shared_ptr<SocketIoClient> connection;
    RoomState room;
    bool listensToPresets = false;
};

} // namespace Lumbra
