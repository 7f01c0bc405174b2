/*
 * Drives buttons, toggles, sliders, scroll views and text fields through simulated touches and
 * keys, and reads the outcome from click counts, feedback states and texts. Input is queued first
 * and takes effect as frames are stepped, so a test can act between a press and its release by
 * doing something between two steps. The button named Go counts its clicks in a field of the
 * fixture.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Builder.h"
#include "support/SceneTest.h"

namespace {

class ControlsTest : public SceneTest {
protected:
    Builder CountingButton(Builder parent, const Place& place = Centered(200, 80))
    {
        return parent.Button("Go", place, "出陣").OnClick(parent, [this] { ++clicks; });
    }

    // Queues all the keys before a single frame, which has to handle them in the given order.
    void PressKeys(std::initializer_list<Key> keys)
    {
        for (const Key key : keys) {
            input.PressKey(key);
        }
        Step();
    }

    Builder canvas = Builder(Instantiate("Scene")).Canvas("Canvas");
    Input& input = Service<Input>();
    const Vec2 middle = Screen::kReferenceSize / 2;
    int clicks = 0;
};

TEST_F(ControlsTest, AButtonLooksPressedAndFiresOnReleaseInALaterFrame)
{
    const Builder button = CountingButton(canvas);
    input.Press(middle);
    // Press and release are queued together but take effect in successive frames, so a very quick
    // tap is neither lost nor clicked at once.
    input.Release(middle);
    Step();
    EXPECT_TRUE(input.TouchBegan() && input.AnyKeyDown());
    EXPECT_EQ(button.Get<Label>().feedback, Feedback::Pressed);
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_TRUE(input.TouchEnded() && !input.TouchBegan());
    EXPECT_EQ(button.Get<Label>().feedback, Feedback::None);
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(ControlsTest, APressThatLeavesOrIsInterruptedIsNoClick)
{
    const Builder button = CountingButton(canvas);
    // The button reaches 40 above its centre, so a drag of 200 lets go outside it.
    Drag("Go", {0, 200});

    input.Press(middle);
    input.Release(middle);
    Step();
    // Hiding the button between press and release cancels the press, even though it is back before
    // the release arrives.
    button.Hidden()->SetActive(true);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.Get<Image>().feedback, Feedback::None);
}

TEST_F(ControlsTest, InteractableAndEnabledAreSeparateGates)
{
    const Builder button = CountingButton(canvas).Disabled();
    Tap("Go");
    EXPECT_EQ(button.Get<Image>().feedback, Feedback::Disabled);

    button.Get<Button>().SetEnabled(false);
    // This undoes Disabled(), but the button stays shut until it is enabled as well.
    button.Get<Button>().SetInteractable(true);
    Tap("Go");
    EXPECT_FALSE(Ui::IsTappable("Go"));
    EXPECT_EQ(clicks, 0);

    button.Get<Button>().SetEnabled(true);
    Tap("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonSwitchedOffLooksDisabledAlsoWhenItWasHiddenMeanwhile)
{
    const Builder button = CountingButton(canvas);
    Button& control = button.Get<Button>();
    const struct {
        bool isHiddenMeanwhile;
        bool greysOut;
        Feedback off;
    } cases[] = {
        {false, true, Feedback::Disabled},
        {true, true, Feedback::Disabled},
        {false, false, Feedback::None},
    };
    for (const auto& [isHiddenMeanwhile, greysOut, off] : cases) {
        control.greysOut = greysOut;
        if (isHiddenMeanwhile) {
            button->SetActive(false);
        }
        control.SetEnabled(false);
        // A button that was hidden when switched off has to come up with the right look. In the
        // other cases it is active already.
        button->SetActive(true);
        EXPECT_EQ(button.Get<Image>().feedback, off) << isHiddenMeanwhile << greysOut;
        EXPECT_EQ(button.Get<Label>().feedback, off) << isHiddenMeanwhile << greysOut;

        control.SetEnabled(true);
        EXPECT_EQ(button.Get<Image>().feedback, Feedback::None) << isHiddenMeanwhile << greysOut;
    }
}

TEST_F(ControlsTest, AButtonSwitchedOffBeforeItWasEverShownComesUpLookingDisabled)
{
    // Hidden before the button exists, so the button is already switched off when it is first
    // shown.
    const Builder panel = canvas.Child("Panel", Fill()).Hidden();
    const Builder button = CountingButton(panel);
    button.Get<Button>().SetEnabled(false);
    panel->SetActive(true);
    EXPECT_EQ(button.Get<Image>().feedback, Feedback::Disabled);
    EXPECT_EQ(button.Get<Label>().feedback, Feedback::Disabled);

    button.Get<Button>().SetEnabled(true);
    EXPECT_EQ(button.Get<Image>().feedback, Feedback::None);
}

TEST_F(ControlsTest, ACaptionWithItsOwnDisabledColourIsNotGreyedButStillDips)
{
    const Builder button = CountingButton(canvas);
    Label& caption = button.Get<Label>();
    caption.hasOwnDisabledColour = true;

    button.Get<Button>().SetInteractable(false);
    EXPECT_EQ(button.Get<Image>().feedback, Feedback::Disabled);
    EXPECT_EQ(caption.feedback, Feedback::None);

    button.Get<Button>().SetInteractable(true);
    input.Press(middle);
    Step();
    EXPECT_EQ(caption.feedback, Feedback::Pressed);
}

TEST_F(ControlsTest, OnlyVisibleBlockersInFrontCoverAButton)
{
    const Builder button = CountingButton(canvas, Top(200, 80));
    canvas.Image("Picture", Fill(), Theme::Ink);
    // The long panel would reach up to the button, but the mask cuts it down to the window's 100
    // units at the bottom.
    canvas.Child("Window", Bottom(100)).Masked().Panel("Long", Bottom(2000));
    EXPECT_TRUE(Ui::IsTappable("Go"));

    const Builder popup = canvas.Popup("Popup", Centered(300, 300));
    // The popup's 300 by 300 end well below the button at the top edge, so what it blocks is more
    // than its own rectangle.
    EXPECT_FALSE(Ui::Reach("Go"));
    popup.Faded(0);
    EXPECT_TRUE(Ui::IsTappable("Go"));
    popup.Faded(1);
    button.Sorted(1);
    EXPECT_TRUE(Ui::IsTappable("Go"));

    button.Blocker("Cover");
    EXPECT_FALSE(Ui::IsTappable("Go"));
}

TEST_F(ControlsTest, APointerAreaBesideAButtonHearsDownDragAndUp)
{
    const Builder button = CountingButton(canvas);
    PointerArea& area = button.Add<PointerArea>();
    std::string trace;
    area.pressed.Add(canvas, [&] { trace += "down "; });
    area.released.Add(canvas, [&] { trace += "up"; });
    Tap("Go");
    EXPECT_EQ(trace, "down up");
    EXPECT_EQ(clicks, 1);

    Vec2 moved;
    area.dragged.Add(canvas, [&](const PointerEvent& event) {
        moved += event.position - event.previous;
        trace += '.';
    });
    trace.clear();
    Drag("Go", {60, -30});
    EXPECT_EQ(trace.front(), 'd');
    EXPECT_EQ(trace.substr(trace.size() - 2), "up");
    EXPECT_NE(trace.find('.'), std::string::npos);
    EXPECT_GT(moved.x, 0);
    EXPECT_NEAR(moved.y / moved.x, -0.5, 0.01);
}

TEST_F(ControlsTest, AListenerMayDestroyItsButton)
{
    const Builder button = CountingButton(canvas);
    // The button goes while its own press is being handled, and the release then finds nothing to
    // click. The listener is tied to the canvas, which survives.
    button.Add<PointerArea>().pressed.Add(canvas, [&] { button->DestroyNow(); });
    Tap("Go");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Find("Go"));
}

TEST_F(ControlsTest, ACopyOperatesItsOwnParts)
{
    const Builder original = canvas.Toggle("Original", Top(300, 60), "音楽");
    const Builder copy = original->Copy(canvas);
    copy.Placed(Bottom(300, 60))->SetName("Copy");
    Tap("Copy");
    EXPECT_TRUE(copy.Get<Toggle>().IsOn());
    // The copied toggle must refer to the mark copied with it, not to the original's.
    EXPECT_TRUE(copy["Box/Mark"]->IsActive());
    EXPECT_FALSE(original["Box/Mark"]->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerInSteps)
{
    const Builder slider = canvas.Slider("Volume", Centered(400, 48));
    slider.Get<Slider>().SetRange(10, 20, 1);
    Drag("Volume", {85, 300});
    // 85 right of the middle is (200 + 85) / 400 = 0.7125 of the width, or 17.125, which snaps to
    // 17. The knob then sits at (0.7 - 0.5) * 400 = 80. The vertical distance plays no part.
    EXPECT_EQ(slider.Get<Slider>().Value(), 17);
    EXPECT_NEAR(slider["Knob"]->Position().x, 80, 0.01);
    Drag("Volume", {-900, 0});
    EXPECT_EQ(slider.Get<Slider>().Value(), 10);
}

TEST_F(ControlsTest, DraggingOverAButtonScrollsWithoutClickingAndSpringsBack)
{
    const Builder list = canvas.ScrollView("List", Centered(400, 400));
    CountingButton(list["Content"].Column(), Top(1000));
    ScrollView& view = list.Get<ScrollView>();
    Step();

    Drag("List", {0, 100});
    const float released = view.Distance();
    EXPECT_GE(released, 100);
    RunFor(3s);
    // The content coasts on after the release, and the button under the drag stays unclicked.
    EXPECT_GT(view.Distance(), released);
    EXPECT_EQ(clicks, 0);

    view.ScrollTo(0);
    Drag("List", {0, -150});
    // Pulled past its start, the view stands at a negative distance until it springs back to
    // exactly 0.
    EXPECT_LT(view.Distance(), -10);
    RunFor(2s);
    EXPECT_EQ(view.Distance(), 0);

    input.TurnWheel(middle, -100);
    Tap("List");
    // The wheel stops at the end of the range, 1000 - 400 = 600.
    EXPECT_EQ(view.Distance(), 600);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersWithinItsLimit)
{
    const Builder field = canvas.TextInput("Chat", Centered(400, 64), "", 5);
    // The field is not being edited yet, so these letters must not reach it.
    Type("lost");
    Tap("Chat");
    Type("い😀\nは");
    // Backspace removes the whole emoji, and the last two keys leave the caret after い. Text being
    // composed shows there in the label but is not yet part of the value.
    PressKeys({Key::Left, Key::Backspace, Key::Home, Key::Right});
    input.Compose("ro");
    Step();
    EXPECT_EQ(field["Line/Text"].Get<Label>().Text(), "いroは");
    EXPECT_EQ(Ui::TextOf("Chat"), "いは");
    EXPECT_TRUE(input.Caret());

    // The emoji counts as two: with いろろは at 4 of 5 it no longer fits and is refused whole. Delete
    // then takes away は.
    Type("ろろ😀");
    PressKeys({Key::Delete});
    EXPECT_EQ(Ui::TextOf("Chat"), "いろろ");
    field.Hidden();
    EXPECT_FALSE(input.Caret());
}

TEST_F(ControlsTest, EditingEndsBeforeTheNextClickAndSwallowsTheBackKey)
{
    std::string log;
    TextInput& field = canvas.TextInput("Chat", Top(400, 64)).Get<TextInput>();
    field.editEnded.Add(canvas, [&](const std::string& text) { log += "end:" + text + " "; });
    field.submitted.Add(canvas, [&](const std::string&) { log += "enter "; });
    canvas.Button("Send", Bottom(200, 80)).OnClick(canvas, [&] { log += "send "; });

    Tap("Chat");
    Type("a");
    // Tapping elsewhere ends the edit before the click is reported, so the listener of Send can
    // rely on the final text.
    Tap("Send");
    Tap("Chat");
    PressKeys({Key::Enter});
    EXPECT_EQ(log, "end:a send end:a enter ");

    Tap("Chat");
    PressBack();
    // The first press only ends the edit; the next one is reported as a key.
    EXPECT_FALSE(input.KeyDown(Key::Back));
    PressBack();
    EXPECT_TRUE(input.KeyDown(Key::Back));
}

} // namespace
