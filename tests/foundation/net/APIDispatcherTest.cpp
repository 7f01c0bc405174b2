/*
 * Checks how queued API requests are started, sent and ended. Requests registered with APIClient
 * start one a frame while fewer than five are in flight, and each ends in its own result or error
 * handler, followed by the handlers registered for all requests. The fixture gathers these calls
 * in one list, so the tests can compare their order. A failure, a timeout or an unreadable answer
 * must free its slot as a success does.
 */
#include "foundation/net/APIClient.h"
#include "foundation/net/APIConfig.h"
#include "foundation/net/JsonAPI.h"
#include "support/SceneTest.h"

namespace {

using namespace Orvell::Http;
using Texts = std::vector<std::string>;

class APIDispatcherTest : public SceneTest, public Tracked {
protected:
    APIDispatcherTest() { APIConfigManager::SetConfig(std::make_shared<APIDefaultConfig>()); }

    APIRequest& Request(const std::string& path)
    {
        return Lumbra::JsonAPI::CreateConnection(
            "http://game.test/" + path,
            [this](const JsonValue& result) { heard.push_back(result.ToString()); },
            [this](const OrvellHttpException& error) { heard.emplace_back(error.what()); });
    }

    Texts heard;
};

TEST_F(APIDispatcherTest, StartsOneAFrameWithFiveInFlight)
{
    http.On("*").Reply("1");
    http.Hold("*");
    for (const char* path : {"a", "b", "c", "d", "e"}) {
        APIClient::RegistAPI(Request(path));
    }
    APIRequest& withdrawn = Request("withdrawn");
    // The withdrawn request is queued twice, and one withdrawal must remove both entries. That
    // leaves a to g, hence seven results at the end.
    APIClient::RegistAPI(withdrawn, Request("f"), withdrawn, Request("g"));
    APIClient::UnRegistAPI(withdrawn);
    for (const int started : {1, 2, 3, 4, 5, 5, 5}) {
        Step();
        EXPECT_EQ(http.Count(), started);
    }

    // One freed slot lets exactly one more start, however many frames pass: "/f" is last and "/g"
    // still waits.
    http.Release("c");
    Step(5);
    EXPECT_EQ(http.Last().Path(), "/f");

    http.Release("*");
    EXPECT_TRUE(RunUntil([] { return !APIClient::IsWorking(); }));
    EXPECT_EQ(heard.size(), 7U);
    EXPECT_EQ(APIDispatcher::Instance().GetObject().ChildCount(), 1);
}

TEST_F(APIDispatcherTest, ChoosesTheBodyAndTheHeaders)
{
    APIRequest& form = Request("form");
    form.form = TextPairs{{"a", "b c"}};
    APIRequest& get = Request("get");
    get.httpMethodType = HttpRequestMethodType::GET;
    APIClient::RegistAPI(Request("bare"), form, get);
    Step(3);

    // A request without a form still sends a body of one zero byte. The string is built by count
    // because a plain "\0" literal would convert to an empty one.
    EXPECT_EQ(http.Last("bare").body, std::string(1, '\0'));
    EXPECT_EQ(http.Last("bare").headers,
              (HttpHeaders{{"User-Agent", "ClientRequest (TestModel TestOS 1)"}}));
    EXPECT_EQ(http.Last("form").body, "a=b+c");
    EXPECT_FALSE(http.Last("get").body);
    EXPECT_TRUE(http.Last("get").headers.empty());
    for (const auto& request : http.Requests()) {
        EXPECT_FALSE(request.mayResend) << request.url;
    }
}

TEST_F(APIDispatcherTest, TimesOutOnlyWithoutProgressAndThenGivesUpTheTransfer)
{
    http.Hold("slow");
    APIClient::RegistAPI(Request("slow"));
    // Each report of progress restarts the limit, so 42 s pass without a timeout. After the last
    // report 14.9 s are still fine and 15.2 s are too many.
    for (const float progress : {0.1F, 0.2F, 0.3F}) {
        RunFor(14s);
        http.SetProgress("slow", progress);
    }
    RunFor(14.9s);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(http.Cancelled(), 0);
    RunFor(0.3s);
    EXPECT_EQ(heard, Texts{"408 Request Timeout"});
    EXPECT_EQ(http.Cancelled("slow"), 1);

    // An answer that comes after the timeout must not reach a handler a second time.
    http.Release("slow");
    RunFor(1s);
    EXPECT_EQ(heard, Texts{"408 Request Timeout"});
    EXPECT_FALSE(APIClient::IsWorking());
}

TEST_F(APIDispatcherTest, TurnsAnUndecodableAnswerIntoAFailureAndFreesItsSlot)
{
    APIClient::RegistFinishHander(this, [this](APIRequest&) { heard.emplace_back("finished"); });
    APIClient::RegistErrorHandler(
        this, [this](APIRequest&, const OrvellHttpException&) { heard.emplace_back("failed"); });
    http.On("bad").Reply("<html>");
    http.On("good").Reply("[1]");
    APIClient::RegistAPI(Request("bad"), Request("missing"), Request("good"));
    Step(5);

    // Each request's own handler comes before the shared one. The shared finish handler hears only
    // of the good answer, and the unscripted address ends as a 404.
    EXPECT_EQ(heard, (Texts{"malformed near byte 1", "failed", "404 Not Found", "failed", "[1]",
                            "finished"}));
    EXPECT_FALSE(APIClient::IsWorking());
    EXPECT_TRUE(TakeError("malformed"));
}

} // namespace
