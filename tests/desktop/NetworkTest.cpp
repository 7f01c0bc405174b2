/*
 * Runs the Qt implementations of HTTP and sockets against a real Node process on this machine,
 * which reports back what reached it. SetUp starts that process and learns its ports from the
 * first line it prints. The tests then wait through Await, which turns Qt's event loop and steps
 * the world without advancing game time. Finished builds on Await for a single request, and
 * OpenRoom sets up the socket side for the room tests.
 */
#include "desktop/QtHttp.h"
#include "desktop/QtSockets.h"
#include "engine/data/Text.h"
#include "engine/net/Transfer.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/realtime/SocketManager.h"
#include "support/SceneTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace {

/// The Qt ports against peer.js.
class NetworkTest : public SceneTest, public Tracked {
protected:
    static constexpr int kPatienceMs = 30'000;

    void SetUp() override
    {
        // A process may hold only one application object. If another test has left one behind, as
        // GlRendererTest does, that one is used.
        if (!QCoreApplication::instance()) {
            application = std::make_unique<QCoreApplication>(argumentCount, nullptr);
        }
        // The peer's errors go to the test's own output, while its standard output stays readable
        // here for the ports.
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start("node", {LUMBRA_SOURCE_DIR "/tests/desktop/peer.js", dataFolder.Path().c_str()});
        ASSERT_TRUE(peer.waitForReadyRead(kPatienceMs));
        // A line such as "40001 40002" gives 40001 for the web server and 40002 for the relay.
        // Trim takes off the line's end.
        const auto [webPort, relayPort] = SplitOnce(Trim(peer.readLine().toStdString()), " ");
        site = "http://127.0.0.1:" + webPort;
        Lumbra::GlobalDefine::OverwriteDomain("game.test", "127.0.0.1:" + relayPort, "");
        world->Provide<HttpPort>(realHttp.emplace());
    }

    ~NetworkTest() override
    {
        // Waiting after the kill makes sure the process has ended before the QProcess member is
        // destroyed.
        peer.kill();
        peer.waitForFinished();
    }

    /// Game time stands still, so only what the peer does can end the wait.
    bool Await(const std::function<bool()>& condition)
    {
        // The condition runs once more after the loop has seen it hold, so it must still hold when
        // asked again. A condition that takes something away has to keep what it took.
        for (const QDeadlineTimer deadline(kPatienceMs); !condition() && !deadline.hasExpired();) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
            world->Step(0s);
        }
        return condition();
    }

    // Uses EXPECT because ASSERT cannot leave a function that returns a value. After a timeout the
    // caller therefore gets a transfer that is not done.
    Transfer Finished(const HttpRequest& request)
    {
        const Transfer transfer(request);
        EXPECT_TRUE(Await([&] { return transfer.IsDone(); }));
        return transfer;
    }

    // An empty path adds no certificate to those already trusted. The listeners are in place
    // before Open, so the first "connect" is heard, and joining waits for that event.
    void OpenRoom(const std::string& extraCaFile)
    {
        world->Provide<SocketPort>(realSockets.emplace(extraCaFile));
        Lumbra::SocketManager::Instance().CreateConnection("7", 15s);
        room = Lumbra::SocketManager::Instance().GetSocketClient("/march").get();
        room->GetUniqueUserIdFunc = [] { return "me"; };
        room->AddEventListener(this, "connect", [this](const std::string&) { room->Join("7"); });
        room->AddEventListener(this, "disconnect",
                               [this](const std::string& why) { disconnects.push_back(why); });
        room->Open();
    }

    // QCoreApplication keeps a reference to this count, so it is a member declared before the
    // application and outlives it.
    int argumentCount = 0;
    // Declared before the process and the Qt ports, so that it is destroyed after them.
    std::unique_ptr<QCoreApplication> application;
    QProcess peer;
    std::optional<QtHttp> realHttp;
    std::optional<QtSockets> realSockets;
    std::string site;
    Ref<Lumbra::SocketClient> room;
    std::vector<std::string> disconnects;
};

TEST_F(NetworkTest, SendsRequestsAsWrittenAndKeepsNoCookies)
{
    // The cookie's value holds a line break followed by what looks like another header. Only
    // "mine=1" may arrive, and no "injected" header. The brackets and escapes in the URL must
    // arrive exactly as written.
    const Transfer post = Finished({site + "/echo?info[]=art&id=a%2B%0A",
                                    {{"Cookie", "mine=1\r\nInjected: 1"}},
                                    "message=a+b"});
    // Header names are found whatever their case, and the two cookies of the answer come as one
    // value with a newline between them.
    EXPECT_EQ(post.Header("SET-COOKIE"), "a=1\nPHPSESSID=abc; path=/");
    EXPECT_EQ(post.Json().GetString("method"), "POST");
    EXPECT_EQ(post.Json().GetString("url"), "/echo?info[]=art&id=a%2B%0A");
    EXPECT_EQ(post.Json().GetString("body"), "message=a+b");
    EXPECT_EQ(post.Json().GetObject("headers").GetString("cookie"), "mine=1");
    EXPECT_FALSE(post.Json().GetObject("headers").ContainsKey("injected"));

    const JsonObject get = Finished({site + "/echo"}).Json();
    EXPECT_EQ(get.GetString("method"), "GET");
    // The answer before this one set two cookies, and none of them may come back with a later
    // request.
    EXPECT_FALSE(get.GetObject("headers").ContainsKey("cookie"));
}

TEST_F(NetworkTest, ARedirectTakesCredentialsOnlyToTheSameServer)
{
    const auto headersAt = [&](const std::string& target) {
        const HttpHeaders headers{{"Cookie", "s=1"}, {"Authorization", "a"}, {"User-Agent", "me"}};
        return Finished({site + "/moved?" + target, headers}).Json().GetObject("headers");
    };
    EXPECT_EQ(headersAt("/echo").GetString("cookie"), "s=1");

    // The same port on the same machine, but under another host name, counts as another server:
    // the user agent goes along while the cookie and the authorization stay behind.
    const JsonObject elsewhere = headersAt(ReplaceAll(site, "127.0.0.1", "localhost") + "/echo");
    EXPECT_EQ(elsewhere.GetString("user-agent"), "me");
    EXPECT_FALSE(elsewhere.ContainsKey("cookie"));
    EXPECT_FALSE(elsewhere.ContainsKey("authorization"));
}

TEST_F(NetworkTest, ReportsStatusesAndBrokenAnswers)
{
    // A 300 is not followed even though it names a location. It counts as a success and leaves the
    // location for the caller to read.
    const Transfer choice = Finished({site + "/choice"});
    EXPECT_TRUE(choice.Succeeded());
    EXPECT_EQ(choice.Header("STATUS"), "HTTP/1.1 300 Multiple Choices");
    EXPECT_EQ(choice.Header("LOCATION"), "/echo");

    EXPECT_EQ(Finished({site + "/missing"}).Error(), "404 Not Found");
    // Each of these must end with an error instead of waiting forever: an answer that breaks off,
    // a URL without a host, a file URL in capitals and an empty URL.
    for (const std::string& url :
         std::vector<std::string>{site + "/cut", "http:///no-host", "FILE:///dev/null", ""}) {
        EXPECT_NE(Finished({url}).Error(), "") << url;
    }
}

TEST_F(NetworkTest, ProgressRisesWithALargeAnswerAndEndsAtOne)
{
    struct Case {
        std::string query;
        std::string error;
    };
    for (const auto& [query, error] :
         {Case{"", ""}, Case{"?chunked", ""}, Case{"?status=503", "503 Service Unavailable"}}) {
        SCOPED_TRACE(query);
        // Sent through the port itself, not through a Transfer, to watch the exchange's progress
        // and take its response by hand.
        const std::unique_ptr<HttpExchange> exchange = realHttp->Send({site + "/large" + query});
        std::vector<float> seen{0};
        // Keeps each reading, so the check for a sorted list further down covers all of them and
        // not just the first and last.
        const auto progress = [&] { return seen.emplace_back(exchange->Progress()); };
        // The peer holds back the second half of the answer until it is released.
        ASSERT_TRUE(Await([&] { return progress() > 0; }));
        EXPECT_FALSE(exchange->TakeResponse());
        EXPECT_LT(progress(), 1);

        EXPECT_TRUE(Finished({site + "/release"}).Succeeded());
        std::optional<HttpResponse> response;
        ASSERT_TRUE(Await([&] {
            progress();
            // Await asks its condition again after it has held, so a response already taken is
            // kept and not asked for a second time.
            response = response ? response : exchange->TakeResponse();
            return response.has_value();
        }));
        EXPECT_TRUE(std::ranges::is_sorted(seen));
        EXPECT_EQ(exchange->Progress(), 1);
        // A 503 reports its error and still delivers the whole body of 131072 bytes.
        EXPECT_EQ(response->error, error);
        EXPECT_EQ(response->body.size(), 131'072);
    }
}

TEST_F(NetworkTest, ACancelledExchangeLetsGoOfItsConnectionAtOnce)
{
    const auto stalls = [&] { return Finished({site + "/stalls"}).Json(); };
    const std::unique_ptr<HttpExchange> exchange = realHttp->Send({site + "/stall"});
    // Each poll is a request of its own, answered while the first one hangs. Cancelling waits
    // until the server has seen the connection, otherwise there would be nothing for it to report
    // as closed.
    ASSERT_TRUE(Await([&] { return stalls().GetInt("open") == 1; }));
    EXPECT_EQ(stalls().GetInt("closed"), 0);

    exchange->Cancel();
    EXPECT_TRUE(Await([&] { return stalls().GetInt("closed") == 1; }));
    EXPECT_FALSE(exchange->TakeResponse());
}

TEST_F(NetworkTest, ATransferLetGoBeforeItsAnswerStillReachesTheServerAndFreesItsConnection)
{
    const auto stalls = [&] { return Finished({site + "/stalls"}).Json(); };
    // At once, or while it is still on its way out.
    for (const int passes : {0, 1, 3}) {
        SCOPED_TRACE(passes);
        // The peer's counts carry over from one round to the next, so each round compares with the
        // state before it.
        const JsonObject before = stalls();
        {
            // The inner block destroys the transfer after 0, 1 or 3 turns of the event loop, which
            // lets go of it at different stages of sending.
            const Transfer left({site + "/stall", {}, "message=bye"});
            for (int pass = 0; pass < passes; ++pass) {
                QCoreApplication::processEvents();
            }
        }
        ASSERT_TRUE(Await([&] {
            return stalls().GetArray("bodies").Length() > before.GetArray("bodies").Length();
        })) << "the request never reached the server";
        EXPECT_EQ(stalls().GetArray("bodies").Strings().back(), "message=bye");
        EXPECT_TRUE(Await([&] { return stalls().GetInt("closed") > before.GetInt("closed"); }))
            << "nobody reads the answer, yet the connection is kept";
    }
}

TEST_F(NetworkTest, ARequestThatMayNotBeResentReachesAServerThatHangsUpOnlyOnce)
{
    // Left to itself, the transport sends a request again when its connection closes before the
    // answer, a POST as well as a GET, which suits a download but not a command.
    struct Case {
        std::string name;
        bool mayResend;
        std::optional<std::string> body;
        int arrivals;
    };
    for (const auto& [name, mayResend, body, arrivals] :
         {Case{"read", true, std::nullopt, 2}, Case{"command", false, std::nullopt, 1},
          Case{"post", true, "message=a", 2}, Case{"posted-command", false, "message=a", 1}}) {
        SCOPED_TRACE(name);
        // The name in the query gives each case its own count at the peer, under a key such as
        // "POST posted-command". Only mayResend decides between one arrival and two; the method
        // makes no difference.
        const Transfer transfer = Finished({site + "/hangs-up?" + name, {}, body, mayResend});
        EXPECT_NE(transfer.Error(), "");
        const std::string method = body ? "POST " : "GET ";
        EXPECT_EQ(Finished({site + "/hang-ups"}).Json().GetInt(method + name), arrivals);
    }
}

// Each request under test has mayResend set to false. Forbidding the resend must not change how
// redirects, statuses, locations and bodies are handled.
TEST_F(NetworkTest, ACommandFollowsARedirectAndReportsStatusesAsAnyRequestDoes)
{
    const HttpHeaders credentials{{"Cookie", "s=1"}};
    const Transfer moved = Finished({site + "/moved?/echo", credentials, {}, false});
    EXPECT_EQ(moved.Json().GetString("method"), "GET");
    EXPECT_EQ(moved.Json().GetObject("headers").GetString("cookie"), "s=1");
    EXPECT_EQ(Finished({site + "/missing", {}, {}, false}).Error(), "404 Not Found");
    const Transfer choice = Finished({site + "/choice", {}, {}, false});
    EXPECT_EQ(choice.Header("LOCATION"), "/echo");
    const JsonObject posted = Finished({site + "/echo", {}, "message=a+b", false}).Json();
    EXPECT_EQ(posted.GetString("method"), "POST");
    EXPECT_EQ(posted.GetString("body"), "message=a+b");
}

TEST_F(NetworkTest, JoinsARoomOverTlsAndStaysUntilTheServerFallsSilent)
{
    OpenRoom(dataFolder.Path() + "/cert.pem");
    bool pinged = false;
    JsonObject echo;
    room->AddEventListener(this, "three_pongs", [&](const std::string&) { pinged = true; });
    room->AddEventListener(this, "chat",
                           [&](const std::string&, const JsonObject& payload) { echo = payload; });
    ASSERT_TRUE(Await([&] { return room->IsJoinedRoom() && pinged; }));
    EXPECT_EQ(room->JoinedRoomId(), "7");

    // Japanese text, quotes, a backslash and a newline must come back unchanged, which fails if
    // encoding or escaping goes wrong in either direction.
    const JsonObject chat{{"text", "いざ \"出陣\"\\\n"}};
    room->EmitBroadcast("chat", chat);
    EXPECT_TRUE(Await([&] { return echo == chat; }));
    EXPECT_TRUE(disconnects.empty());

    // The world only steps by 0s, so the silence has to be noticed in real time, within Await's 30
    // seconds. The exact list then shows that it is reported once.
    room->EmitBroadcast("freeze", "");
    ASSERT_TRUE(Await([&] { return !disconnects.empty(); }));
    EXPECT_EQ(disconnects, std::vector<std::string>{"the server has gone silent"});
}

TEST_F(NetworkTest, RefusesAnUntrustedCertificate)
{
    // Without the certificate file that the test above passes in, the connection must end in a
    // disconnect and a logged error, never in a joined room.
    OpenRoom("");
    ASSERT_TRUE(Await([&] { return !disconnects.empty(); }));
    EXPECT_FALSE(room->IsJoinedRoom());
    EXPECT_TRUE(TakeError("certificate"));
}

} // namespace
