/*
 * Plays the title scene from its first fade to the login scene and checks what it asks the server
 * on the way. The fixture prepares the answer to the domain lookup before it opens the scene, so a
 * test begins a few frames into the fade. Tests steer by holding that answer back or releasing it,
 * by tapping and by running the clock. They then read the cover's opacity, the number of requests
 * and the domains left in GlobalDefine.
 */
#include "shell/ShellTest.h"

#include "engine/render/Drawable.h"
#include "shell/title/TitleController.h"

namespace Lumbra {
namespace {

constexpr char kLookup[] = "login/get_domain";

class TitleTest : public ShellTest {
protected:
    TitleTest()
    {
        http.On(kLookup).Reply(R"({"DOMAIN":"a:81","USOLO_DOMAIN":"r","UUID_DOMAIN":"u"})");
        Open(ESceneNames::Title);
    }

    // An alpha of 1 hides the title completely and 0 leaves it in full view.
    static float Cover() { return Find<Drawable>("BlackScreenCover")->color.a; }
};

TEST_F(TitleTest, FadesInAndOutThenLooksUpTheDomains)
{
    EXPECT_EQ(Ui::TextOf(*Find("InfoRoot")->ChildAt(1)), "Ver. 1.2.3");
    EXPECT_EQ(GlobalDefine::appVersion(), "Ver. 1.2.3");

    // The waits add up, so the samples fall at 1, 3 and 6 seconds: halfway through uncovering,
    // fully shown, and halfway through covering again. The tolerance takes in the frames that Open
    // has already run.
    for (const auto& [wait, cover] : {std::pair{1s, 0.5}, {2s, 0.0}, {3s, 0.5}}) {
        RunFor(wait);
        EXPECT_NEAR(Cover(), cover, 0.06);
    }
    EXPECT_EQ(http.Count(), 0);

    ASSERT_TRUE(Reaches("Login"));
    EXPECT_EQ(http.Last(kLookup).url, "http://lookup.test/login/get_domain");
    EXPECT_TRUE(http.Last(kLookup).headers.empty());
    EXPECT_EQ(GlobalDefine::SERVER_DOMAIN(), "a:81");
    EXPECT_EQ(GlobalDefine::GetReflectorServerUrl("1"), "https://r/1/socket.io/");
    EXPECT_EQ(GlobalDefine::GetIdentityServerUrl(), "http://u/");
}

TEST_F(TitleTest, TapsSkipItAndAskOnlyOnce)
{
    // With the answer held back the title cannot leave, which leaves room for a second request to
    // show itself.
    http.Hold(kLookup);
    Tap("ScreenButton");
    Tap("ScreenButton");
    RunFor(8s);
    EXPECT_EQ(http.Count(kLookup), 1);
    // The tap came while the cover was still almost opaque, so a high value after eight seconds
    // means that the fade stopped there.
    EXPECT_GT(Cover(), 0.8);

    http.Release(kLookup);
    EXPECT_TRUE(Reaches("Login"));
}

TEST_F(TitleTest, ATapInAnyStateBeforeTheLoadingEndsTheTitleAtOnce)
{
    // Keeps the login from finishing, or the scene could move on to the web view before Reaches
    // sees "Login".
    http.Hold("login/register");
    // Covered, uncovering, shown and covering.
    for (const Seconds at : {Seconds(0), Seconds(1), Seconds(3.5), Seconds(6)}) {
        Open(ESceneNames::Title);
        http.Hold(kLookup);
        // Counts run on over all four passes, so each pass compares with its own starting number.
        const int lookups = http.Count(kLookup);
        RunFor(at);
        ASSERT_EQ(http.Count(kLookup), lookups) << at.count();
        ASSERT_TRUE(Ui::IsTappable("ScreenButton")) << at.count();
        const float cover = Cover();
        Tap("ScreenButton");
        Step();
        EXPECT_EQ(http.Count(kLookup), lookups + 1) << at.count();
        // The title stops where it stood.
        RunFor(1s);
        EXPECT_NEAR(Cover(), cover, 0.02) << at.count();
        http.Release(kLookup);
        ASSERT_TRUE(Reaches("Login"));
    }
}

TEST_F(TitleTest, TheInvitationToTapShowsOnlyWhileATapSkips)
{
    http.Hold(kLookup);
    RunFor(2.5s);
    ASSERT_TRUE(Find("Invitation"));
    ASSERT_TRUE(Ui::IsTappable("ScreenButton"));

    Tap("ScreenButton");
    ASSERT_TRUE(RunUntil([&] { return http.Count(kLookup) == 1; }));
    EXPECT_FALSE(Find("Invitation"));
    EXPECT_FALSE(Ui::IsTappable("ScreenButton"));
    EXPECT_TRUE(Find("Loading"));
    Tap("ScreenButton");
    RunFor(1s);
    EXPECT_EQ(http.Count(kLookup), 1);
}

TEST_F(TitleTest, GoesOnWithTheConfiguredDomainsWhenTheLookupIsNoUse)
{
    http.Hold("login/register");
    // One answer for each attempt, in this order: no connection, a body that is not JSON, and an
    // error status. The last has a well-formed body, so taking "wrong" from it would show that the
    // status was ignored.
    http.Once(kLookup).Fail();
    http.Once(kLookup).Reply("<html>");
    http.Once(kLookup).Status(503, "Service Unavailable").Reply(R"({"DOMAIN":"wrong"})");
    for (int attempt = 0; attempt < 3; ++attempt) {
        Open(ESceneNames::Title);
        Tap("ScreenButton");
        ASSERT_TRUE(Reaches("Login"));
        EXPECT_EQ(GlobalDefine::SERVER_DOMAIN(), "game.test");
    }
}

TEST_F(TitleTest, TheDeleteAccountDialogHoldsTheTitleUntilItIsAnswered)
{
    EXPECT_FALSE(Find("DeleteAccountButton"));
    // Find passes over inactive objects, so the hidden button has to be reached through its
    // parent.
    Find("Canvas")->FindChild("DeleteAccountButton")->SetActive(true);
    Tap("DeleteAccountButton");
    RunFor(10s);
    EXPECT_EQ(http.Count(), 0);

    Tap("DeleteAccountNo");
    EXPECT_FALSE(Find("DeleteAccountDialog"));
    EXPECT_TRUE(Reaches("Login"));
}

TEST_F(TitleTest, AYesToTheDeleteAccountDialogGoesOnToTheLoginAndIsTheDialogsLastAnswer)
{
    http.Hold(kLookup);
    Find("Canvas")->FindChild("DeleteAccountButton")->SetActive(true);
    Tap("DeleteAccountButton");
    RunFor(1s);
    const float cover = Cover();

    Tap("DeleteAccountYes");
    ASSERT_TRUE(RunUntil([&] { return http.Count(kLookup) == 1; }));
    EXPECT_FALSE(Find("DeleteAccountDialog"));
    EXPECT_TRUE(Find("Loading"));
    // Nothing brings the title back while the servers are looked up.
    for (const char* name : {"DeleteAccountNo", "DeleteAccountYes", "ScreenButton"}) {
        EXPECT_FALSE(Ui::IsTappable(name)) << name;
    }
    RunFor(3s);
    EXPECT_FLOAT_EQ(Cover(), cover);

    http.Release(kLookup);
    EXPECT_TRUE(Reaches("Login"));
}

TEST_F(TitleTest, RefreshedInfoLinesReplaceTheEarlierOnes)
{
    FindOfType<TitleController>()->RefreshMessageList();
    FindOfType<TitleController>()->RefreshMessageList();

    const Ref<Object> lines = Find("InfoRoot");
    // No frame runs between the refreshes and this count, so the old lines must leave their parent
    // at once.
    ASSERT_EQ(lines->ChildCount(), 4);
    EXPECT_EQ(Ui::TextOf(*lines->ChildAt(2)), "TestModel");
    EXPECT_EQ(Ui::TextOf(*lines->ChildAt(3)), "game.test");
}

} // namespace
} // namespace Lumbra
