/*
 * Checks where going back and reloading lead when web pages and the battle scene share one
 * history. The fixture installs the battle and logs in; pages then enter the history by message,
 * and the battle by pushing the current scene. The outcome is the last address the web view loaded
 * or the scene reached. Separate cases cover the patterns that URLs are matched against.
 */
#include "shell/ShellTest.h"

#include "shell/Navigation.h"
#include "shell/login/NoHistoryInfo.h"

namespace Lumbra {
namespace {

class HistoryTest : public ShellTest {
protected:
    HistoryTest()
    {
        InstallBattle();
        LogIn();
    }

    // Only announces pages and loads none, so Page() changes when navigation itself loads
    // something.
    void Visit(std::initializer_list<std::string> pages)
    {
        for (const std::string& page : pages) {
            Send("addhistory?url=http://game.test/" + page);
        }
    }

    void EnterBattle()
    {
        Send("trasitionscene?scene_name=GVG");
        // The push records whichever scene is current, so the battle must have been reached first.
        ASSERT_TRUE(Reaches("GVG"));
        Navigation::PushCurrentScene();
    }

    std::string Page() const { return ReplaceAll(webView.loads.back(), "http://game.test/", ""); }
};

TEST_F(HistoryTest, GoingBackSkipsRepeatsAndPagesKeptOutOfTheHistory)
{
    // The second b is a repeat and buy/sword is kept out, so the entry before c is b.
    Visit({"a", "b", "b", "buy/sword", "c"});
    Send("historyback");
    EXPECT_EQ(Page(), "b");

    // The page loaded by going back announces itself again, which must not make the next step back
    // land on b once more.
    Visit({"b"});
    Send("historyback");
    EXPECT_EQ(Page(), "a");

    Visit({"a"});
    // With nothing before a, going back leads to the login scene instead of quitting.
    Send("historyback");
    EXPECT_EQ(Scenes::Current(), "Login");
    EXPECT_FALSE(world->IsQuitRequested());
}

TEST_F(HistoryTest, ReloadPrefersThePageOnTopOfTheHistory)
{
    // This page is shown but never announced, so the history is empty and reload falls back to the
    // shown address.
    webView.Navigate("http://game.test/shown");
    Send("reload");
    EXPECT_EQ(Page(), "shown");

    Visit({"a"});
    Send("reload");
    EXPECT_EQ(Page(), "a");
}

TEST_F(HistoryTest, ABattleGoesBackToThePageThatOpenedIt)
{
    Visit({"a"});
    EnterBattle();
    Navigation::GoBack();
    ASSERT_TRUE(Reaches("Webview"));
    EXPECT_EQ(Page(), "a");
}

TEST_F(HistoryTest, ABattleThatLeftForGoodIsNotReturnedTo)
{
    Visit({"a"});
    EnterBattle();
    // EnterBattle has already pushed the battle once; leaving for good must drop both entries, or
    // going back from the result would reopen it.
    Navigation::PushCurrentScene();
    Navigation::LeaveForPage("result");
    ASSERT_TRUE(Reaches("Webview"));
    EXPECT_EQ(Page(), "result");

    Visit({"result"});
    Send("historyback");
    EXPECT_EQ(Page(), "a");
}

TEST_F(HistoryTest, ABattleIsReturnedToEvenAfterItsBundleWasUnloaded)
{
    EnterBattle();
    // The bundle goes while the battle is in the history, so returning has to load it again.
    AssetLoader::Instance().DisposeLoadedAsset("gvg");
    Navigation::OpenPage("mypage");
    ASSERT_TRUE(Reaches("Webview"));

    Visit({"mypage"});
    Send("historyback");
    EXPECT_FALSE(webView.visible);
    EXPECT_TRUE(Reaches("GVG"));
}

TEST(NoHistoryInfoTest, ComparesTheNamedPartOfTheUrl)
{
    // The tens digit picks the part: 1 the whole URL, 2 the host without port, 3 the path. The
    // units digit picks the test: 1 start, 2 equality, 3 end. Host case is ignored, path case is
    // not, and escapes are decoded for the path only.
    const struct {
        int type;
        const char *matching, *other;
    } cases[] = {
        {11, "http://www.", "www."},
        {12, "http://www.game.test:81/shop/%E5%88%80?id=1", "http://www.game.test:81/shop/"},
        {13, "?id=1", "?id="},
        {21, "www.", "game"},
        {22, "www.game.test", "www.game.test:81"},
        {23, ".test", "www"},
        {31, "/shop", "/Shop"},
        {32, "/shop/刀", "/shop"},
        {33, "/刀", "id=1"},
    };
    constexpr char kUrl[] = "http://WWW.game.test:81/shop/%E5%88%80?id=1";
    for (const auto& [type, matching, other] : cases) {
        EXPECT_TRUE(Structure::NoHistoryInfo(matching, type).IsMatchPattern(kUrl)) << type;
        EXPECT_FALSE(Structure::NoHistoryInfo(other, type).IsMatchPattern(kUrl)) << type;
    }
    // The empty pattern would begin any text, so these fail for other reasons: an unknown type,
    // and an address without a scheme and host of its own.
    EXPECT_FALSE(Structure::NoHistoryInfo("", 14).IsMatchPattern(kUrl));
    EXPECT_FALSE(Structure::NoHistoryInfo("", 31).IsMatchPattern("/shop?next=http://x/"));
}

} // namespace
} // namespace Lumbra
