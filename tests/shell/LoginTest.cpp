/*
 * Follows a login from its first request to the page: signed query, session cookie, check for
 * newer files, download prompt and opening movie. A faked server gives the answers, and the tests
 * wait for a button, an alert or a scene before going on. The saved resource timestamp links the
 * stages: it decides whether a download is needed, stays absent when one fails or is declined, and
 * reaches the page as rtime.
 */
#include "shell/ShellTest.h"

#include "engine/data/StoredSettings.h"
#include "foundation/net/HttpOAuth.h"
#include "shell/login/LoginController.h"
#include "shell/login/LoginDataStore.h"
#include "shell/login/ResourcesDownloadCheck.h"

namespace Lumbra {
namespace {

constexpr char kLogin[] = "login/register";
constexpr char kSavedTimestamp[] = "resourcelist_timestamp";

class LoginTest : public ShellTest {
protected:
    /// Opens the scene against a server with three new files, up to the prompt.
    void OfferDownload()
    {
        JsonArray resources;
        for (const char* source : {"/a.png", "/b.png", "/c.png"}) {
            // Three files of 411,522 bytes make 1,234,566, which the prompt shows as 1.23 MB.
            resources.Add(JsonObject{{"source", source}, {"size", 411'522}, {"timestamp", 5}});
            http.On(source).Reply("picture");
        }
        AnswerLogin(JsonObject{{"resources", resources},
                               {"nohistorylist", JsonObject::Empty()},
                               {"resource_timestamp", "1700000000"},
                               {"resource_download_domain", "files.test"}});
        Open(ESceneNames::Login);
        // Waits until the button can be tapped, not merely until it exists.
        ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("YesButton"); }));
    }

    void Retry()
    {
        ASSERT_TRUE(RunUntil([&] { return !alerts.open.empty(); }));
        // The extra second gives a second alert time to appear, so the count shows that one
        // failure raises one alert.
        RunFor(1s);
        EXPECT_EQ(alerts.open.size(), 1U);
        alerts.Answer("リトライ");
    }

    StoredSettings& settings = Service<StoredSettings>();
};

TEST_F(LoginTest, SendsTheSignedQueryAndHandsTheSessionToThePage)
{
    // Fixed in advance so that the iid in the expected query is known.
    settings.SetString("Orvell.Login.InstallIdentifier", "install");
    LogIn();

    const FakeHttp::Request request = http.Last(kLogin);
    // The first value is "device-uuid" as `openssl enc -aes-128-ecb` enciphers it.
    EXPECT_EQ(request.url,
              "http://game.test/login/register?social_id=Vlr10KnKeGX6S4BWrpMzAQ%3D%3D%0A"
              "&iid=install&urlpara=login%2Fregister&app_version=1.2.3&adid=device-ttid"
              "&use_subaccount=0&densitydpi=160&system_ui_height=24");
    // The body is one zero byte; it is built by length because a plain "\0" literal would convert
    // to an empty string.
    EXPECT_EQ(request.body, std::string(1, '\0'));

    // The server checks the signature against the query as it arrives.
    const std::string header = request.Header("Authorization");
    // Turns the header into a query: the scheme word and the quotes go, and the commas become
    // ampersands.
    TextPairs oauth =
        DecodeQuery(ReplaceAll(ReplaceAll(SplitOnce(header, " ").second, "\"", ""), ", ", "&"));
    // The signature cannot be part of what is signed. The other values are reused as sent, so that
    // signing again must give the identical header.
    std::erase_if(oauth, [](const auto& pair) { return pair.first == "oauth_signature"; });
    EXPECT_EQ(header,
              HttpOAuth::Create("http://game.test/login/register", DecodeQuery(request.QueryText()),
                                "consumer-secret", "token-secret", oauth));

    EXPECT_EQ(webView.cookies["PHPSESSID"].value, "abc");
    EXPECT_EQ(webView.cookies["PHPSESSID"].url, "http://game.test");
    // The value is -1 because no timestamp has been saved yet.
    EXPECT_EQ(webView.loads, Texts{"http://game.test/?rtime=-1"});
    EXPECT_TRUE(movies.played.empty());
}

TEST_F(LoginTest, ALaunchUrlGoesWithTheLoginAndANewOneLogsInAgain)
{
    device.info.launchUrl = "lumbra://open?a=1?b=2";
    LogIn();
    // Only the text between the first and second question mark is passed on.
    EXPECT_EQ(http.Last(kLogin).Query("launch_scheme_param"), "a=1");

    SendNamedMessage("OrvellRootObject", "TriggerOpenURL", "lumbra://open?c=3");
    ASSERT_TRUE(RunUntil([&] { return http.Count(kLogin) == 2; }));
    EXPECT_EQ(http.Last(kLogin).Query("launch_scheme_param"), "c=3");
}

TEST_F(LoginTest, EveryKindOfFailureOffersARetry)
{
    // Five failures in turn: no answer to init, none to the login, an answer that is not JSON, and
    // one each without nohistorylist and without resources. After the fifth retry the usual answer
    // applies.
    http.Once("init").Fail();
    http.Once(kLogin).Fail();
    http.Once(kLogin).Reply("<html>");
    http.Once(kLogin).Reply(R"({"resources":[]})");
    http.Once(kLogin).Reply(R"({"nohistorylist":{}})");
    Open(ESceneNames::Login);

    for (int failure = 0; failure < 5; ++failure) {
        Retry();
        EXPECT_FALSE(LoginDataStore::Instance().IsLogined);
    }
    EXPECT_TRUE(Reaches("Webview"));
    EXPECT_TRUE(TakeError("the login answer"));
}

TEST_F(LoginTest, DownloadsAfterAskingThenPlaysTheMovieOnce)
{
    OfferDownload();
    EXPECT_EQ(Ui::TextOf("FileSize"), "1.23 MB");
    http.Once("c.png").Fail();
    Tap("YesButton");

    Retry();
    EXPECT_TRUE(TakeError("http://files.test/c.png"));
    // Two of three files are there, and 66.7 is cut down to 66.
    EXPECT_EQ(Ui::TextOf("Percent"), "準備中 66%");
    EXPECT_FALSE(settings.Has(kSavedTimestamp));

    ASSERT_TRUE(RunUntil([&] { return movies.IsPlaying(); }));
    EXPECT_EQ(Ui::TextOf("Percent"), "100%");
    // The retry fetches only what is missing, so a.png was asked for once.
    EXPECT_EQ(http.Count("a.png"), 1);
    EXPECT_EQ(movies.played[0].source, "MovieMp4/op.mp4");

    movies.Finish();
    // Back pressed just as the movie ends must neither quit nor divert the way to the page.
    PressBack();
    EXPECT_FALSE(world->IsQuitRequested());
    EXPECT_EQ(Scenes::Current(), "Login");
    ASSERT_TRUE(Reaches("Webview"));
    EXPECT_EQ(webView.loads.back(), "http://game.test/?rtime=1700000000");

    LogIn();
    EXPECT_EQ(movies.played.size(), 1U);
}

TEST_F(LoginTest, DecliningTheDownloadReturnsToTheTitle)
{
    OfferDownload();
    Tap("NoButton");
    EXPECT_EQ(Scenes::Current(), "Title");
    EXPECT_EQ(http.Count("a.png"), 0);
    EXPECT_FALSE(settings.Has(kSavedTimestamp));
}

TEST_F(LoginTest, ThePromptRoundsTheSizeAndKeepsOnlyItsLatestActions)
{
    OfferDownload();
    int agreed = 0;
    // Sizes count in millions of bytes with two decimals: 5,000 rounds up to 0.01, and 0 is raised
    // to that minimum.
    for (const auto& [bytes, text] :
         {std::pair{0, "0.01 MB"}, {5'000, "0.01 MB"}, {12'345'678, "12.35 MB"}}) {
        FindOfType<ResourcesDownloadCheck>()->Initialize(bytes, [&] { ++agreed; }, [] {});
        EXPECT_EQ(Ui::TextOf("FileSize"), text);
    }
    Tap("YesButton");
    // Each Initialize replaces the earlier actions, so one tap counts once and not three times.
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(Find("DownloadPrompt"));
}

TEST_F(LoginTest, AnUpdateIsNeededOnlyForANewerList)
{
    const struct {
        const char* saved;
        double offered;
        // The row without a saved value must come first, since later rows store one. Nothing saved
        // means an update even for 0, while junk counts as 0: an offer of 0 is not newer, but 1
        // is. Fractions count, so 7.5 beats 7.
        bool needed;
    } cases[] = {{nullptr, 0, true},
                 {"7", 7, false},
                 {"7", 7.5, true},
                 {"junk", 0, false},
                 {"junk", 1, true}};
    LoginDataStore& login = LoginDataStore::Instance();
    for (const auto& [saved, offered, needed] : cases) {
        if (saved) {
            settings.SetString(kSavedTimestamp, saved);
        }
        ASSERT_TRUE(login.SetupLoginData(fmt::format(
            R"({{"resources":[],"nohistorylist":{{}},"resource_timestamp":{}}})", offered)));
        EXPECT_EQ(login.IsNeedUpdateResources(), needed) << offered;
    }
}

TEST_F(LoginTest, TheBackKeyQuits)
{
    // Without an answer the scene stays at the login, where back quits.
    http.Hold(kLogin);
    Open(ESceneNames::Login);
    PressBack();
    EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(LoginTest, ADeveloperReachesThePageThroughTheHostSelectorWithoutALogin)
{
    LoginController::GotoHostSelector() = true;
    Open(ESceneNames::Login);
    EXPECT_EQ(Scenes::Current(), "HostSelector");
    EXPECT_TRUE(Reaches("Webview"));
    // Not a single request is sent on this way, neither init nor login.
    EXPECT_EQ(http.Count(), 0);
}

} // namespace
} // namespace Lumbra
