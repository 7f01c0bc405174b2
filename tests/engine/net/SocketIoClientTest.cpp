/*
 * Talks to a fake relay server to check the Socket.IO frames sent, the events delivered and how a
 * connection ends. The fixture notes events with their arguments in `heard`, and frames run the
 * exchange with the relay.
 */
#include "engine/net/SocketIoClient.h"

#include "support/SceneTest.h"

namespace {

using Texts = std::vector<std::string>;

class SocketIoClientTest : public SceneTest, public Tracked {
protected:
    SocketIoClientTest()
    {
        for (const std::string event : {"connect", "disconnect", "news"}) {
            // The argument is appended to the event name, so a loss appears as "disconnect"
            // followed by its reason.
            client->On("/march", event).Add(this, [this, event](const JsonValue& argument) {
                heard.push_back(event + argument.AsString());
            });
        }
    }

    std::shared_ptr<SocketIoClient> client =
        SocketIoClient::Create("https://relay.test/7/socket.io/", 15s);
    Texts heard;
};

TEST_F(SocketIoClientTest, SpeaksTheProtocolAndShrugsOffWhatItDoesNotKnow)
{
    client->Open("/march");
    // Emitted before the connection stands, so it must wait until the namespace has been joined.
    client->Emit("/march", "early", "a");
    Step();
    // Most of these are incomplete, unknown or meant for another namespace, and are ignored. The
    // `2` is a ping to be answered with `3`, and the last is a valid event whose number 17 must be
    // skipped.
    for (const char* frame : {"", "4", "9", "42", "42/march", "42/march,[", "42/march,{}",
                              R"(42/other,["news","x"])", "2", R"(42/march,17["news","1"])"}) {
        relay.PushFrame(frame);
    }
    Step();
    client->Close();
    client->Emit("/march", "late", "b");
    Step();

    EXPECT_EQ(relay.urls, Texts{"wss://relay.test/7/socket.io/?EIO=4&transport=websocket"});
    EXPECT_EQ(relay.frames, (Texts{"40/march,", R"(42/march,["early","a"])", "3", "41/march,"}));
    // Closing on purpose does not count as a disconnect.
    EXPECT_EQ(heard, (Texts{"connect", "news1"}));
    EXPECT_FALSE(relay.IsConnected());
}

TEST_F(SocketIoClientTest, DeliversWhatCameBeforeALossAndDoesNotReconnect)
{
    client->Open("/march");
    Step();
    relay.Push("news", "1");
    relay.Drop();
    // Long enough for a retry to show up as a second address.
    RunFor(60s);
    EXPECT_EQ(heard, (Texts{"connect", "news1", "disconnectConnection refused"}));
    EXPECT_EQ(relay.urls.size(), 1U);
}

TEST_F(SocketIoClientTest, GivesUpOnAServerThatNeverAnswers)
{
    relay.manner = FakeRelay::Manner::Ignore;
    client->Open("/march");
    // Stops just short of the 15 s limit given to `Create`; the next 0.2 s cross it.
    RunFor(14.9s);
    EXPECT_TRUE(heard.empty());
    RunFor(0.2s);
    EXPECT_EQ(heard, Texts{"disconnecttimed out"});
    EXPECT_TRUE(TakeError("timed out"));
    EXPECT_FALSE(relay.IsConnected());
}

} // namespace
