/*
 * Checks what the desktop edition puts around the pages: window size, sound switches, alert
 * dialogs and an overlay for text being composed. Where the edition is installed, function keys
 * open a dialog, taps answer it, and the outcome is read from the stored settings, the window or
 * the scripts sent to the page. The alert and overlay tests create their objects directly and
 * install nothing.
 */
#include "shell/desktop/DesktopEdition.h"

#include "engine/data/StoredSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Builder.h"
#include "shell/ShellTest.h"
#include "shell/desktop/COVTextField.h"
#include "shell/desktop/CanvasAlertCommon.h"
#include "shell/desktop/WindowSizeController.h"
#include "support/SoundLog.h"

namespace Lumbra::Desktop {
namespace {

class DesktopEditionTest : public ShellTest {
protected:
    // Steps two frames so that the dialog opened by the key is there when the test looks for it.
    void Press(Key key)
    {
        Service<Input>().PressKey(key);
        Step(2);
    }

    StoredSettings& settings = Service<StoredSettings>();
    SoundLog sounds;
};

TEST_F(DesktopEditionTest, TheFirstSizeIsTheStoredOneOrSuitsTheMonitor)
{
    EXPECT_EQ(WindowSizeController::LoadBrowserSize().Height, 710);
    window.monitorSize.height = 560;
    EXPECT_EQ(WindowSizeController::LoadBrowserSize().Height, 568);
    // The monitor is still 560 high here. The stored sizes 2 and 1 win over it, while the unknown
    // 7 falls back to the 568 chosen for the monitor.
    for (const auto& [stored, height] : {std::pair{2, 994}, {1, 710}, {7, 568}}) {
        settings.SetInt("KeyWindowSize", stored);
        EXPECT_EQ(WindowSizeController::LoadBrowserSize().Height, height);
    }
}

TEST_F(DesktopEditionTest, TheSizeDialogTakesThePagesPlaceAndItsChoiceIsKept)
{
    DesktopEdition::Install();
    LogIn();
    Press(Key::F1);
    EXPECT_FALSE(webView.visible);

    Tap("LargeButton");
    Step();
    EXPECT_TRUE(webView.visible);
    EXPECT_EQ(settings.GetInt("KeyWindowSize"), 2);
    EXPECT_EQ(window.resizes, 2);

    // A size changed from outside is put back to the chosen one on the next frame.
    window.size = {100, 100};
    Step();
    EXPECT_EQ(window.size, (PixelSize{560, 994}));
}

TEST_F(DesktopEditionTest, TheBackKeyClosesADialogAndNothingElse)
{
    DesktopEdition::Install();
    // Holding the answer keeps the scene at the login, where the back key would quit if no dialog
    // were open.
    http.Hold("login/register");
    Open(ESceneNames::Login);
    Press(Key::F2);
    ASSERT_TRUE(Find("CanvasAlertSound"));
    PressBack();
    EXPECT_FALSE(Find("CanvasAlertSound"));
    EXPECT_FALSE(world->IsQuitRequested());
}

TEST_F(DesktopEditionTest, ASoundSwitchIsStoredAndHeardWhenSwitchedOn)
{
    // Stored before installing, so the dialog opens with effects off and the first tap switches
    // them on. That tap alone is heard: switching the voice off and confirming add no sound.
    settings.SetInt("sound-config-se", 0);
    DesktopEdition::Install();
    LogIn();
    Press(Key::F2);
    Tap("SeToggle");
    Tap("VoiceToggle");
    Tap("PositiveButton");
    EXPECT_EQ(sounds.names, Texts{"4"});

    Send("soundsettings");
    EXPECT_TRUE(Contains(webView.scripts.back(), R"({"bgm":1,"se":1,"voice":0})"));
}

TEST_F(DesktopEditionTest, TheGeneralAlertShowsAButtonForEachLabel)
{
    int retries = 0;
    DialogManager::NetworkErrorDialog("題", "本文", "リトライ", [&] { ++retries; });
    Step();
    EXPECT_EQ(Ui::TextOf("DetailText"), "本文");
    // Only a button with a label appears, and nothing here allows cancelling.
    EXPECT_FALSE(Find("CloseButton") || Find("NegativeButton") || Find("NeutralButton"));
    Tap("PositiveButton");
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Find("CanvasAlertCommon"));

    using Kind = CanvasAlertBase::AlertEventType;
    for (const auto& [button, kind] : {std::pair{"NegativeButton", Kind::Negative},
                                       {"NeutralButton", Kind::Neutral},
                                       {"CloseButton", Kind::Cancel}}) {
        // Made anew for each button, so that a callback fired twice, or with another kind, fails
        // the comparison.
        std::vector<Kind> heard;
        Resources::Instantiate(CanvasAlertBase::PathCanvasAlertCommon)
            .Get<CanvasAlertCommon>()
            ->SetParams({
                .canCancel = true,
                .callback = [&](Kind pressed) { heard.push_back(pressed); },
                .negative = "いいえ",
                .neutral = "あとで",
            });
        Tap(button);
        EXPECT_EQ(heard, std::vector{kind});
    }
}

TEST_F(DesktopEditionTest, TheGeneralAlertFollowsTheLogToItsEnd)
{
    const auto alert =
        Resources::Instantiate(CanvasAlertBase::PathCanvasAlertCommon).Get<CanvasAlertCommon>();
    for (int line = 0; line < 30; ++line) {
        CanvasAlertCommon::Log("行");
    }
    Step(8);
    // Without this check a log too short to scroll would pass the next line as 0 = 0.
    EXPECT_GT(alert->_scrollRect->Range(), 0);
    EXPECT_FLOAT_EQ(alert->_scrollRect->Distance(), alert->_scrollRect->Range());
}

TEST_F(DesktopEditionTest, TheCompositionOverlayGoesWithTheComposition)
{
    Builder overlay = Builder(Instantiate("Root")).Label("Overlay", Centered(200, 40));
    overlay.Add<COVTextField>().Text = overlay;
    // Composed text is not yet entered, so it shows in the overlay; typing commits it and the
    // overlay goes.
    Service<Input>().Compose("かな");
    Step();
    EXPECT_EQ(Ui::TextOf("Overlay"), "かな");
    Type("仮名");
    EXPECT_FALSE(Find("Overlay"));
}

} // namespace
} // namespace Lumbra::Desktop
