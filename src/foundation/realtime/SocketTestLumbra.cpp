/*
 * Drives one room client by hand and writes what comes back to a text log. OnStart makes the
 * connection, takes the client for "/march", attaches the handlers and then opens it; the four
 * button operations send through that same client, so they need OnStart to have run. Handlers made
 * by Logger, and the dump handler, all end in AddLine, which stamps the local time on the text.
 */
#include "foundation/realtime/SocketTestLumbra.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/login/QuarnelIdentifierManager.h"
#include "foundation/realtime/SocketManager.h"
#include "foundation/util/Timecop.h"

namespace {

constexpr char kTestEvent[] = "received_broadcast_test";
constexpr char kTestUser[] = "test-user";

std::string LocalTimeText()
{
    const DateTime::Fields at = Timecop::Now().Calendar();
    return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour,
                       at.minute, at.second);
}

} // namespace

void SocketTestLumbra::Join()
{
    client->Join("1003");
}

void SocketTestLumbra::SendServer()
{
    client->EmitServer(Lumbra::GlobalDefine::CreateConnectionUrl("usolo_api/initialize_fact"),
                       LocalTimeText());
}

void SocketTestLumbra::SendBroadcast()
{
    client->EmitBroadcast(kTestEvent, JsonObject{{"kind", "broadcast"}});
}
void SocketTestLumbra::SendUnicast()
{
    client->EmitUnicast({kTestUser}, kTestEvent, JsonObject{{"kind", "unicast"}});
}

void SocketTestLumbra::OnStart()
{
    log->SetText("");
    auto& manager = Lumbra::SocketManager::Instance();
    // This comes before GetSocketClient, which throws if no connection was ever created.
    manager.CreateConnection("1", Lumbra::SocketManager::DEFAULT_TIMEOUT_SEC);
    client = manager.GetSocketClient("/march");
    client->GetUniqueUserIdFunc = [] {
        return Orvell::NativeInterfaces::QuarnelIdentifierManager::Instance().GetUUID();
    };
    // The toggle is read for each message, so switching it takes effect without reopening the
    // client.
    client->OnDumpMessage.Add(this, [this](const std::string& text) {
        if (showsDumps->IsOn()) {
            AddLine(text);
        }
    });
    client->OnRoomJoinMe.Add(this, Logger("joined"));
    client->OnRoomJoinMember.Add(this, Logger("member joined"));
    client->OnDisconnectMember.Add(this, Logger("member left"));
    // The first name is the one that SendBroadcast and SendUnicast emit.
    for (const char* event : {kTestEvent, "response:initialize_fact"}) {
        client->AddEventListener(this, event, Logger(event));
    }
    // Opened last, so that the handlers above are in place before the first event can arrive.
    client->Open();
}

// The handler keeps its own copy of the label. Room, entry and master are read from the client
// when an event arrives, not when the handler is made.
Lumbra::SocketClient::PayloadHandler SocketTestLumbra::Logger(std::string label)
{
    return [this, label = std::move(label)](const std::string& uuid, const JsonObject& payload) {
        AddLine(fmt::format("{} {} {} (room {}, entry {}, master {}, mine: {})", label, uuid,
                            payload.ToString(), client->JoinedRoomId(), client->EntryNumber(),
                            client->MasterClientUuid(), client->IsMasterClient()));
    };
}

void SocketTestLumbra::AddLine(const std::string& text)
{
    log->SetText("[" + LocalTimeText() + "] " + text + "\n" + log->Text());
}
