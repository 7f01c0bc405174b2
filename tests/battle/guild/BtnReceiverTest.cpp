/*
 * Tests the older screen's component on top of a running guild battle. The fixture enters the
 * battle, hangs a second screen object under its manager and wires it by hand to the battle's main
 * object and message popup, with status, camera and box objects of its own. The test then calls
 * the component directly and reads box positions and the status group's alpha back from those same
 * objects.
 */
#include "battle/guild/screen/BtnReceiver.h"
#include "battle/guild/GuildTest.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/render/Groups.h"

namespace {

/// The older screen over the guild battle's field, with boxes of its own and two cameras apart.
class BtnReceiverTest : public GuildTest {
protected:
    void SetUp() override
    {
        // Comes first because it opens the scene and fills main and screen, which the wiring below
        // reads.
        Enter();
        Object& host = Find("GameManager")->AddChild("OlderScreen");
        older = host.Add<BtnReceiver>();
        older->MainInstance = main;
        older->MessagePopup = screen->MessagePopup;
        older->messageText = screen->messageText;
        older->older.StatusScreen = host.AddChild("status_screen");
        older->older.OmikujiOnBtn = host.AddChild("omikuji_pop_btn");
        older->older.spRecoverNote = host.AddChild("pvp_sp_recover");
        older->MainCameraObject = host.AddChild("MainCamera");
        older->UICameraObject = host.AddChild("UICamera");
        // Off the origin on purpose: the offset comes back in the expected positions as 0.5 across
        // and 0.25 up.
        older->UICameraObject->SetWorldPosition({0.5, 0.25});
        for (std::size_t slot = 0; slot < 5; ++slot) {
            older->older.leftBoxes[slot] = older->older.StatusScreen->AddChild("left");
            older->older.rightBoxes[slot] = older->older.StatusScreen->AddChild("right");
            // A box whose slot has no fighter is expected to stay exactly here.
            older->older.leftBoxes[slot]->SetWorldPosition({-0.3, -2});
            older->older.rightBoxes[slot]->SetWorldPosition({0.3, -2});
        }
        Step();
    }

    Ref<BtnReceiver> older;
};

TEST_F(BtnReceiverTest, AMessageLiftsTheBoxesOverTheirFightersAndTheStatusScreenOnlyFades)
{
    ASSERT_TRUE(main->lhsList[0]->FindDescendant("Job"));
    older->MessageOpen("told");
    EXPECT_EQ(Ui::TextOf("MessageText"), "told");
    const std::array heights{0.12, 0.1, 0.14, 0.12, 0.12};
    // In slot 2 a left box must stand 0.14 + 0.25 = 0.39 above its figure, at x = -0.3 + 0.5 =
    // 0.2.
    const auto expectOver = [&](const Main::Slots& slots, const OlderScreen::Boxes& boxes,
                                double column) {
        for (std::size_t slot = 0; slot < heights.size(); ++slot) {
            const Vec2 box = boxes[slot]->WorldPosition();
            if (const Ref<Object> figure = slots[slot]->FindDescendant("Job")) {
                EXPECT_NEAR(box.y, figure->WorldPosition().y + heights[slot] + 0.25, 1e-4) << slot;
                EXPECT_NEAR(box.x, column + 0.5, 1e-4) << slot;
            } else {
                EXPECT_EQ(box, (Vec2{column, -2})) << slot;
            }
        }
    };
    expectOver(main->lhsList, older->older.leftBoxes, -0.3);
    expectOver(main->rhsList, older->older.rightBoxes, 0.3);

    const Object& status = *older->older.StatusScreen;
    older->ToggleStatusScreen();
    EXPECT_TRUE(status.IsActive());
    EXPECT_FLOAT_EQ(status.Get<AlphaGroup>()->alpha, 0.001F);
    older->ToggleStatusScreen();
    EXPECT_TRUE(status.IsActive());
    EXPECT_FLOAT_EQ(status.Get<AlphaGroup>()->alpha, 1);
}

} // namespace
