/*
 * Plays the tutorial battle as a benchmark stretch by tapping through its script. `Begin` finds
 * the controller that counts the steps, and `Round` moves that count on by waiting and tapping.
 */
#include "bench/Stretch.h"
#include "campaign/RegisterCampaign.h"
#include "support/SceneTest.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/RegisterTutorial.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"

#include <map>

namespace {

constexpr std::size_t kLastStep = 39;
const std::map<std::size_t, std::string> kFocusButtons{
    {4, "bt_focus1"}, {10, "bt_focus2"}, {17, "bt_focus3"}, {29, "bt_focus4"}, {30, "bt_focus5"}};

/// The whole scripted battle, tapped through as soon as each line allows; a round is its next
/// eight steps, and the last one leaves for the page after it.
class BusyTutorial : public SceneTest {
public:
    BusyTutorial()
    {
        Lumbra::RegisterCampaign();
        RegisterTutorial();
        // An empty scene under this name gives the game somewhere to go without building a page.
        Scenes::Register("Webview", [](Object&) {});
    }

    void Begin()
    {
        OpenBundleScene("SingleCampaign_tutorial");
        runner = FindOfType<NewDirivuvTutorialManager>()->tutorialCtr;
    }

    void Round()
    {
        // Counted from 0, five rounds would end at 8, 16, 24, 32 and, held by the cap, 39.
        const std::size_t end = std::min(runner->nowTutorialCnt + 8, kLastStep);
        while (runner->nowTutorialCnt < end) {
            const std::size_t now = runner->nowTutorialCnt;
            Require(
                RunUntil([&] { return runner->isTapNext || runner->nowTutorialCnt > now; }, 46s),
                "a tutorial line did not end");
            // The script may have moved on by itself during the wait; a tap then would fall on the
            // next step.
            if (runner->nowTutorialCnt == now) {
                Tap(kFocusButtons.contains(now) ? kFocusButtons.at(now) : "bt_screen");
            }
        }
    }

    using WorldTest::errors;

private:
    void TestBody() override {}

    Ref<NewDirivuvTutorialTalkCtr> runner;
};

const int registered = RegisterStretch<BusyTutorial>("tutorial", 5);

} // namespace
