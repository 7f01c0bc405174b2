/*
 * Plays one winning spin after another on the slot scene, registered as the stretch "slot". The
 * constructor registers the scenes and sets the fake server's replies, which are the same for
 * every spin. Begin opens the scene and finds its controller, and Round taps play, stops the three
 * reels and runs until the controller is unlocked.
 */
#include "bench/Stretch.h"
#include "slot/RegisterSlot.h"
#include "slot/VarothSlotController.h"
#include "support/SceneTest.h"

namespace {

constexpr char kSpin[] = "slot_api/play_fact";

/// Spins that each win big, with a magic circle and a fight on the stage, stopped reel by reel.
class BusySlot : public SceneTest {
public:
    BusySlot()
    {
        RegisterSlot();
        // An empty builder, so a scene of this name exists but has nothing in it.
        Scenes::Register("Webview", [](Object&) {});
        http.On(kSpin).Reply(R"({"slot": [{"reel1": 6}, {"reel2": 4}, {"reel3": 5}],
            "result_se_index": 3,
            "prize": [{"type": "medal", "num": 5000}, {"type": "item", "num": 2}],
            "magic_circle": [{"effect_type": 3, "stop_no": 2}],
            "battle": {"stop0": {"enemy": {"job_mst_id": "009"}},
                       "stop1": {"player": {"delay": 2, "motion": "attack"}}}})");
        http.On("slot_api/initialize_fact").Reply(R"({
            "play_per_medal": 10, "max_bet_rate": 3,
            "symbols": [{"symbol": "oni", "image": "oni.png"}, {"symbol": "fan"}],
            "odds": [{"symbols": ["oni.png", "oni.png", "oni.png"], "prize": {"medal_num": 50}}],
            "status": {"gauge": {"now": 0, "max": 100}, "prize": {"medal_num": 100000},
                       "chara": [{"type": "the player", "exist": true, "job_mst_id": 1}]}})");
    }

    void Begin()
    {
        OpenBundleScene("Slot");
        // Looked up only once the scene is open, and kept for Round, which reads the controller's
        // state.
        controller = FindOfType<VarothSlotController>();
        RunFor(1s);
    }

    void Round()
    {
        http.ForgetRequests();
        Tap("PlayButton");
        // The stop buttons are tapped only after the first of them has become interactable.
        Require(RunUntil([&] { return controller->m_btnStop[0]->IsInteractable(); }),
                "the reels did not start");
        // The reels are stopped out of their order from left to right, half a second apart.
        for (const char* button : {"StopRight", "StopLeft", "StopCenter"}) {
            RunFor(0.5s);
            Tap(button);
        }
        // The next round begins by tapping play, so this spin has to be over first.
        Require(RunUntil([&] { return !controller->IsLocked(); }, 10s), "the spin did not end");
        RunFor(1s);
    }

    using WorldTest::errors;

private:
    void TestBody() override {}

    Ref<VarothSlotController> controller;
};

const int registered = RegisterStretch<BusySlot>("slot", 12);

} // namespace
