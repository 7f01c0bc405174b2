/*
 * Runs the realtime client against a fake relay, comparing the exact text it sends and what its
 * listeners hear. The fixture sets the session, creates a connection for room 7 and opens one
 * client. Outgoing calls are then read back from the relay, while incoming messages are pushed
 * through it and delivered by a step. Listeners write into one shared list, so order and repeats
 * show. Room state and replacing the connection from inside a listener are covered as well.
 */
#include "foundation/login/LoginManager.h"
#include "foundation/realtime/SocketManager.h"
#include "support/SceneTest.h"

namespace {

using Lumbra::SocketManager;
using Texts = std::vector<std::string>;

// Being Tracked lets the fixture itself be named as the owner of the listeners it adds.
class SocketClientTest : public SceneTest, public Tracked {
protected:
    SocketClientTest()
    {
        // The session id ends up in the Cookie header of envelopes that carry a redirect.
        Orvell::Login::LoginManager::SetSessionId("abc");
        SocketManager::Instance().CreateConnection("7", 15s);
        room = SocketManager::Instance().GetSocketClient("/march").get();
        room->GetUniqueUserIdFunc = [] { return "me"; };
        room->Open();
        // A step of no length completes the opening without moving the clock, which keeps the
        // expected timestamps exact.
        world->Step(0s);
    }

    Lumbra::SocketClient::PayloadHandler Recorder(const std::string& label)
    {
        return [this, label](const std::string& from, const JsonObject& payload) {
            // Joins label, sender and payload into one text, so a single comparison covers all
            // three.
            heard.push_back(label + from + payload.ToString());
        };
    }

    Ref<Lumbra::SocketClient> room;
    Texts heard;
};

TEST_F(SocketClientTest, WritesTheSixEnvelopes)
{
    room->Join("7");
    room->EmitServer("http://game.test/a?b=1");
    room->EmitServer("u", "x=\"\\\n");
    room->EmitBroadcast("cheer", JsonObject{{"n", 1}});
    room->EmitUnicast({"a", "b"}, "whisper", "hi");
    // An empty value sends nothing: eight calls are made here, but seven envelopes are expected.
    room->SetSharedStorage("7", "aim", "");
    room->SetSharedStorage("7", "aim", R"({"1":2})");
    room->GetSharedStorage("7", "aim");

    // The clock reads 1767236400000, nine hours east of Greenwich.
    const std::string head = R"({"request_timestamp":1767268800000,"uuid":"me",)";
    // The closing brace is left out on purpose, because a server call with a payload adds a
    // Content-Type inside the same object.
    const std::string headers =
        R"("custom_headers":{"Accept":"application/json","Cookie":"PHPSESSID=abc",)"
        R"x("User-Agent":"Mozilla/0.0 ClientRequest lumbra.test 1.2.3 (TestModel TestOS 1) ")x";
    const Texts expected{
        "room_join" + head + R"("payload":"{\"room_id\":\"7\"}",)" + headers +
            R"(},"redirect_url":"http://game.test/usolo_api/authorize?room_id=7"})",
        "server" + head + R"("payload":"",)" + headers +
            R"(},"redirect_url":"http://game.test/a?b=1"})",
        "server" + head + R"("payload":"x=\"\\\n",)" + headers +
            R"(,"Content-Type":"application/x-www-form-urlencoded; charset=UTF-8"},"redirect_url":"u"})",
        "broadcast" + head + R"("payload":"{\"n\":1}","cast_event_name":"cheer"})",
        "unicast" + head + R"("payload":"hi","cast_event_name":"whisper","target_uuid":"a,b"})",
        "set_shared_storage_in_room" + head +
            R"("room_id":"7","on_change_event_name":"reflector_response:on_change_aim","key":"aim",)"
            R"("payload":"{\"1\":2}","cast_event_name":"reflector_response:set_shared_storage_in_room"})",
        "get_shared_storage_in_room" + head +
            R"("room_id":"7","cast_event_name":"reflector_response:on_change_aim","key":"aim","payload":"{}"})",
    };
    Texts sent;
    for (const auto& emit : relay.Emits()) {
        sent.push_back(emit.event + emit.argument);
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(SocketClientTest, ReadsEachFormOfPayload)
{
    room->AddStorageChangeEventListener(this, "aim", Recorder(""));
    // Only the first three are heard: the object as it is, the escaped one after unescaping, and
    // the list wrapped under "array". The bare number, the broken text and the empty one are
    // dropped.
    for (const char* payload :
         {R"({"nested":"{\"a\":1}"})", R"({\"escaped\":1})", "[1]", "12", "{", ""}) {
        relay.Broadcast("reflector_response:on_change_aim", "you", payload);
    }
    // Here the whole message is unreadable, not just its payload, and it is dropped too.
    relay.Push("reflector_response:on_change_aim", "not json");
    Step();
    EXPECT_EQ(heard, (Texts{R"(you{"nested":"{\"a\":1}"})", R"(you{"escaped":1})",
                            R"(you{"array":[1]})"}));
}

TEST_F(SocketClientTest, FollowsTheRoomAndItsMaster)
{
    room->OnRoomJoinMember.Add(this, Recorder("joined "));
    relay.Broadcast("response:room_join_result", "you", R"({"master_client_uuid":"me"})");
    Step();
    EXPECT_EQ(heard, Texts{R"(joined you{"master_client_uuid":"me"})"});
    // Another member's join result reaches the listeners but leaves this client outside the room,
    // even though it names "me" as master.
    EXPECT_FALSE(room->IsJoinedRoom() || room->IsMasterClient());

    room->JoinGvg("7");
    EXPECT_EQ(relay.Last().Envelope().GetString("redirect_url"),
              "http://game.test/gvg_real_api/authorize?room_id=7");
    relay.AcceptJoin("you", 2);
    // An unreadable notice must leave the room, master and entry number set by the join unchanged.
    relay.Push("disconnect_member", "garbage");
    Step();
    EXPECT_EQ(room->JoinedRoomId(), "7");
    EXPECT_EQ(room->MasterClientUuid(), "you");
    EXPECT_EQ(room->EntryNumber(), 2);

    // When the master leaves, the notice names the successor, and this client takes over the role.
    relay.Push("disconnect_member", R"({"uuid":"you","master_client_uuid":"me","entry_number":1})");
    Step();
    EXPECT_TRUE(room->IsMasterClient());
}

TEST_F(SocketClientTest, HearsAJoinOnceAfterReopening)
{
    room->OnRoomJoinMember.Add(this, Recorder(""));
    // The listener survives the dropped connection, and reopening must not register the handlers a
    // second time, or "you{}" would be heard twice.
    relay.Drop();
    Step();
    room->Open();
    Step();
    relay.Broadcast("response:room_join_result", "you", "{}");
    Step();
    EXPECT_EQ(heard, Texts{"you{}"});
}

TEST_F(SocketClientTest, CanBeReplacedFromItsOwnListener)
{
    SocketManager& manager = SocketManager::Instance();
    // This runs inside a message of the very client it closes and releases, so the client must
    // cope with being replaced during its own dispatch.
    room->AddEventListener(this, "restart", [&](const std::string&) {
        manager.CreateConnectionGvg("8", 15s);
        // A new connection alone does not swap the client; the old one is returned until it is
        // released.
        EXPECT_EQ(manager.GetSocketClient("/march").get(), room.Get());
        room->Close();
        manager.ReleaseSocketClient("/march");
        manager.GetSocketClient("/march")->Open();
    });
    room->AddEventListener(this, "stale", Recorder(""));
    relay.Push("restart", "");
    // Sent right after the restart message, so it is still waiting when the old client is released
    // and must not be delivered to its listener.
    relay.Broadcast("stale", "you", "{}");
    Step(2);
    EXPECT_TRUE(heard.empty());
    // The new address carries room 8, so the reopened client uses the replaced connection.
    EXPECT_TRUE(relay.urls.back().starts_with("wss://guild-relay.test/8/socket.io/"));
    EXPECT_TRUE(relay.IsConnected());
}

} // namespace
