/*
 * Sends page events through a fake browser and checks when a view passes them on, when it is
 * visible, and which view controls the browser. Events wait for the next frame and arrive in
 * order.
 */
#include "engine/host/WebView.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

class WebViewTest : public SceneTest {
protected:
    Ref<WebView> view = Instantiate("Page").Add<WebView>();
};

TEST_F(WebViewTest, ReportsInOrderInTheNextFrameUntilItIsRemoved)
{
    std::vector<std::string> heard;
    // Notes the address instead of the argument, to show that `Url()` is already up to date when
    // loading begins.
    view->loadBegan.Add(view, [&](const std::string&) { heard.push_back(view->Url()); });
    view->messageReceived.Add(view->GetObject(), [&](const PageMessage& message) {
        heard.push_back(message.path);
        if (message.path == "leave") {
            // Removing the view inside its own handler must discard the waiting "late" message and
            // close the browser.
            view->Remove();
        }
    });

    webView.Send("first");
    webView.Navigate("http://game.test/next");
    webView.Send("leave");
    webView.Send("late");
    EXPECT_THAT(heard, testing::IsEmpty());
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("first", "http://game.test/next", "leave"));
    EXPECT_FALSE(webView.isOpen);
}

TEST_F(WebViewTest, ShowsOnlyWhileItIsActiveAndNotHidden)
{
    EXPECT_TRUE(webView.visible);
    // Hiding and deactivating are separate states: the view shows when it is both active and not
    // hidden, so reactivating it does not undo `Hide`.
    view->Hide();
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FALSE(webView.visible);
    view->SetActive(false);
    view->Show();
    EXPECT_FALSE(webView.visible);
    view->SetActive(true);
    EXPECT_TRUE(webView.visible);
}

TEST_F(WebViewTest, AnOlderViewLeavesTheBrowserOfANewerOneAlone)
{
    // The newer view takes over the browser, so loading a page or removing the older one must no
    // longer affect it.
    Instantiate("Newer").Add<WebView>();
    view->Load("http://game.test/stale");
    view->Remove();
    EXPECT_TRUE(webView.visible);
    EXPECT_THAT(webView.loads, testing::IsEmpty());
}

} // namespace
