/*
 * Follows web requests from the call to their answer, including the error dialog, the retry and
 * the redirect into the web view. Each request is a task awaited by a component, so it lives only
 * as long as that caller, and normally the caller ends with its scene. A test sends, lets frames
 * or time pass, and then looks at the answer, the open dialogs, the current scene and the number
 * of requests sent. An empty answer means that the awaiting caller was never resumed.
 */
#include "foundation/net/WWWClient.h"

#include "foundation/login/LoginManager.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/platform/WebviewSchedule.h"
#include "support/SceneTest.h"

namespace {

using Orvell::Login::LoginManager;

const std::string kUrl = "http://game.test/gvg/fact";

// The task is taken by value, so the coroutine owns it while it waits. The answer is only pointed
// to and must outlive the routine.
Routine Keep(Task<Transfer> request, std::optional<Transfer>* answer)
{
    *answer = co_await std::move(request);
}

class WWWClientTest : public SceneTest {
protected:
    WWWClientTest()
    {
        // A redirect loads this scene, so it has to be known, even if empty.
        Scenes::Register("Webview", [](Object&) {});
    }

    void Send(Task<Transfer> request)
    {
        answer.reset();
        // A new object in the current scene makes the call, so leaving that scene ends the request
        // too. Callers share the one answer, and a new send clears it.
        Instantiate("Caller").Add<Component>().Start(Keep(std::move(request), &answer));
    }

    static bool HasContainer() { return static_cast<bool>(FindOfType<Lumbra::RequestContainer>()); }

    std::optional<Transfer> answer;
};

TEST_F(WWWClientTest, SendsTheSessionAndTheUserAgent)
{
    device.info.operatingSystem = "Android OS 9";
    http.On("gvg/fact").Reply("ok");
    Send(WWWClient::Get(kUrl));
    EXPECT_FALSE(http.Last().body);
    // The session cookie is sent even while there is no session, with an empty value, and "Android
    // OS 9" is shortened to "Android 9".
    EXPECT_EQ(
        http.Last().headers,
        (HttpHeaders{
            {"Content-Type", "application/x-www-form-urlencoded"},
            {"Cookie", "PHPSESSID="},
            {"User-Agent", "Mozilla/0.0 ClientRequest lumbra.test 1.2.3 (TestModel Android 9) "}}));

    LoginManager::SetSessionId("abc");
    Send(WWWClient::Post(kUrl, {{"message", "いざ &"}}));
    // Form text is percent-encoded as UTF-8, three bytes for each kana; the space becomes "+" and
    // the ampersand "%26", so that it does not end the value.
    EXPECT_EQ(http.Last().body, "message=%E3%81%84%E3%81%96+%26");
    EXPECT_EQ(http.Last().Header("Cookie"), "PHPSESSID=abc");

    Step();
    EXPECT_EQ(answer.value().Text(), "ok");
    EXPECT_EQ(http.Count(), 2);
    for (const auto& request : http.Requests()) {
        EXPECT_FALSE(request.mayResend) << "the server acts on a GET too";
    }
    EXPECT_FALSE(HasContainer());
}

TEST_F(WWWClientTest, ReportsFailuresAndTimeOutsWhenAskedTo)
{
    http.Once("gvg/fact").Status(500, "Oops");
    Send(WWWClient::Get(kUrl, OnFailure::Report));
    Step();
    EXPECT_EQ(answer.value().Error(), "500 Oops");

    // The limit lies between the two delays: 29.9 s still succeeds, while 30.1 s leaves a transfer
    // that is not done. The redirect that comes too late must not load a scene, and a caller that
    // asked for a report gets no dialog.
    http.Once("gvg/fact").After(29.9s);
    Send(WWWClient::Get(kUrl, OnFailure::Report));
    RunFor(31s);
    EXPECT_TRUE(answer.value().Succeeded());

    http.Once("gvg/fact").Redirect("late").After(30.1s);
    Send(WWWClient::Get(kUrl, OnFailure::Report));
    RunFor(31s);
    EXPECT_FALSE(answer.value().IsDone());
    EXPECT_EQ(Scenes::Current(), "");
    EXPECT_TRUE(alerts.open.empty());
}

TEST_F(WWWClientTest, RetriesBehindADialogUntilItSucceeds)
{
    // The first attempt fails at once, the second runs into the time limit before its 40 s are
    // over, and the third succeeds. Nothing is sent again until the dialog is answered, so the
    // count stays equal to the attempt.
    http.Once("gvg/fact").Fail();
    http.Once("gvg/fact").After(40s);
    http.On("gvg/fact").Reply("at last");
    Send(WWWClient::Get(kUrl));
    for (const int attempt : {1, 2}) {
        RunFor(45s);
        EXPECT_FALSE(answer);
        EXPECT_EQ(http.Count(), attempt);
        ASSERT_EQ(alerts.open.size(), 1U);
        // The session changes while the dialog is open; the retry must build its headers anew to
        // carry it.
        LoginManager::SetSessionId("fresh");
        alerts.Answer("リトライ");
    }
    Step(3);
    EXPECT_EQ(answer.value().Text(), "at last");
    EXPECT_EQ(http.Last().Header("Cookie"), "PHPSESSID=fresh");
    EXPECT_FALSE(HasContainer());
}

TEST_F(WWWClientTest, FollowsARedirectToAPageInTheWebView)
{
    const TextPairs cases{{"/mypage", "http://game.test//mypage&redirected=true"},
                          {"https://else.test/?a=1", "https://else.test/?a=1&redirected=true"}};
    for (const auto& [location, page] : cases) {
        // The caller gets no answer in either case, since the page takes over from it.
        http.Once("gvg/fact").Redirect(location);
        Send(WWWClient::Get(kUrl));
        Step(3);
        EXPECT_EQ(Scenes::Current(), "Webview");
        EXPECT_EQ(Service<Lumbra::WebviewSchedule>().visitSceduleUrl, page);
        EXPECT_FALSE(answer);
        EXPECT_FALSE(HasContainer());
    }

    // The same redirect marked as JSON is an answer for the caller, not a page to visit.
    http.Once("gvg/fact").Redirect("/mypage").Header("Content-Type", "application/json");
    Send(WWWClient::Get(kUrl));
    Step();
    EXPECT_TRUE(answer.value().Succeeded());
}

TEST_F(WWWClientTest, EndsWithItsCallerAndSoDoesItsRetry)
{
    // At 0.5 s the first request has failed and shows its dialog, while the second is still under
    // way. Leaving the scene must close the one and cancel the other, and neither may be sent
    // again.
    http.Once("gvg/fact").Fail();
    http.Once("gvg/fact").Fail().After(1s);
    http.On("gvg/fact").Reply("ok");
    Send(WWWClient::Get(kUrl));
    Send(WWWClient::Get(kUrl));
    RunFor(0.5s);
    ASSERT_EQ(alerts.open.size(), 1U);
    Scenes::Load("Webview");
    RunFor(2s);
    EXPECT_TRUE(alerts.open.empty()) << "the ended caller's error dialog stayed open";
    EXPECT_EQ(http.Cancelled(), 1) << "the ended caller's request keeps its connection";
    EXPECT_FALSE(HasContainer());
    EXPECT_EQ(http.Count(), 2) << "a request of a scene that has been left went again";
    EXPECT_FALSE(answer);
}

TEST_F(WWWClientTest, DroppedRequestsNeitherAnswerNorRetryNorRedirect)
{
    Scenes::Register("Battle", [](Object&) {});
    // What the scene before asked is not this one's, though its caller outlives that scene.
    http.Hold("*");
    std::optional<Transfer> earlier;
    Object& lasting = Instantiate("Lasting");
    lasting.KeepAcrossScenes();
    // This request is made before the scene changes, by a caller that outlives it, so dropping
    // what "Battle" asked must leave it alone.
    lasting.Add<Component>().Start(Keep(WWWClient::Get("http://game.test/else/fact"), &earlier));
    Scenes::Load("Battle");
    Step();
    http.Once("gvg/fact").Fail();
    http.Once("gvg/fact").Redirect("/mypage");
    http.On("gvg/fact").Reply("ok");
    http.On("notification/call/").Reply("ok");
    http.On("else/fact").Reply("kept");
    // Whatever their addresses.
    for (int request = 0; request < 3; ++request) {
        Send(WWWClient::Get(kUrl));
    }
    Send(WWWClient::Get("http://game.test/notification/call/"));
    // The requests are dropped while all are held. The failure, the redirect and the good answers
    // released afterwards must therefore open no dialog, load no scene and reach no caller.
    Lumbra::RequestContainer::DropUnanswered();
    http.Release("*");
    RunFor(2s);
    EXPECT_TRUE(alerts.open.empty());
    EXPECT_EQ(Scenes::Current(), "Battle");
    EXPECT_FALSE(answer);
    EXPECT_EQ(http.Count("gvg/fact"), 3);
    EXPECT_EQ(earlier.value().Text(), "kept");

    // The dialog that is open by then closes, and sends nothing more.
    http.Once("gvg/fact").Fail();
    Send(WWWClient::Get(kUrl));
    RunFor(0.5s);
    ASSERT_EQ(alerts.open.size(), 1U);
    Lumbra::RequestContainer::DropUnanswered();
    Step();
    EXPECT_TRUE(alerts.open.empty()) << "the dropped request's error dialog stayed open";
    RunFor(2s);
    // Three requests from before and this one make four, so closing the dialog did not count as
    // asking for a retry.
    EXPECT_EQ(http.Count("gvg/fact"), 4);
    EXPECT_FALSE(answer);
}

} // namespace
