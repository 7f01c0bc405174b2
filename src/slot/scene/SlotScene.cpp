/*
 * Builds the slot scene and the state graph that runs its rounds. BuildScene makes the controller
 * and the graph first, then hands them to the helpers, which fill in the controller's references
 * and send clicks to the graph as named events. BuildDesk returns the controls that BuildFlow
 * switches on and off. A normal round runs Ready, Fever, FreeBet or FixedBet, Idle, Play, Playing,
 * Check and back to Ready; a continued automatic one skips Idle and passes through Auto and
 * AutoStop. RegisterSlot files the builder under the scene's name.
 */
#include "engine/scene/Scenes.h"
#include "slot/RegisterSlot.h"
#include "slot/SlotSoundManager.h"
#include "slot/VarothSlotControllerAction.h"
#include "slot/scene/SlotBuilders.h"
#include "slot/screen/FeverGauge.h"
#include "slot/screen/SlotShowNum.h"
#include "slot/screen/SlotWindows.h"
#include "slot/stage/TextureLoop.h"

namespace {

namespace Action = VarothSlotControllerAction;

/// Slot sound N is number 800 + N of the catalog.
constexpr int kFirstSound = 800;
constexpr int kSoundCount = 12;
constexpr int kGaugeUpSound = 5;

/// What the graph works on, besides the controller. Its buttons are live only while the graph
/// waits for them.
struct BetControls {
    Ref<Button> button;
    // Says whether the bet is free or fixed by a fever.
    Ref<Label> caption;
    Ref<Label> stake;
    Ref<Button> play;
};

void BuildSounds(Builder object)
{
    auto& sounds = object.Add<SlotSoundManager>();
    for (int index = 0; index < kSoundCount; ++index) {
        sounds.indexArr.push_back(kFirstSound + index);
    }
    sounds.jobSeMotion = {{"attack.enemy", 11, 0.3s}, {"attack", 10, 0.3s}, {"cast", 8, 0.2s}};
}

void BuildHeader(Builder canvas, VarothSlotController& controller, StateGraph& graph)
{
    Builder bar = canvas.Panel("Header", Top(80), Theme::Bar);
    controller.skin_data_list.push_back({"logo_image", bar.Icon("Logo", Centered(300, 72))});
    controller.m_btnExit =
        bar.Button("ExitButton", Left(130, 60).Inset(10), "戻る", Theme::BlueButton.Sized(26))
            .OnClick(controller, &VarothSlotController::OnClickFinish);
    controller.m_btnHelp = bar.IconButton("HelpButton", Right(68, 68).Inset(86), Theme::Icon::Help)
                               .OnClick(graph, graph.Sender("help"));
}

Ref<FeverGauge> BuildGauge(Builder parent)
{
    constexpr float kWidth = 440;
    parent.Label("Caption", Left(120, 40), "フィーバー", Theme::Caption);
    Builder track = parent.Image("Track", Right(kWidth, 28), Theme::GaugeTrack);
    // The bar keeps its full 440 while the mask over it changes width, so filling the gauge
    // uncovers the bar instead of stretching it. The mask starts at 0, an empty gauge; 220 would
    // show half.
    Builder mask = track.Child("Mask", Left(0, 100)).Masked();
    mask.Image("Bar", Left(kWidth, 28), Theme::GaugeFill).Tinted(Theme::Gold);

    auto& sound = parent.Add<EventAnimationSe>();
    sound.m_iSoundIndex = kGaugeUpSound;
    auto& gauge = parent.Add<FeverGauge>();
    gauge.m_rtMask = mask;
    gauge.m_fDefaultSize = kWidth;
    gauge.m_animator = parent.Add<Animator>("Slot/Stage", "idle")
                           .On("OnGaugeUpSound", sound, &EventAnimationSe::OnGaugeUpSound);
    return gauge;
}

Ref<SlotShowNum> BuildCounter(Builder row, const std::string& name, const char* caption,
                              float width)
{
    Builder plate = row.Image(name, Centered(width, 76), Theme::Plate);
    plate.Label("Caption", Top(26).Inset(4), caption, Theme::Caption.Sized(20));
    auto& counter = plate.Add<SlotShowNum>();
    counter.m_txtNum = plate.Label(name + "Num", Bottom(44).Inset(12, 4), "0", Theme::Figure);
    return counter;
}

BetControls BuildDesk(Builder cabinet, VarothSlotController& controller, StateGraph& graph)
{
    // Measured from the cabinet's top, the gauge takes 16 to 56, the reel window 60 to 400, the
    // stops 404 to 492 and the counters 500 to 576. A change to one height means moving those
    // below it.
    Builder stops = cabinet.Child("Stops", Top(88).Moved(0, -404)).Row(12);
    int reel = 0;
    for (const char* name : {"StopLeft", "StopCenter", "StopRight"}) {
        // The handler copies reel: the counter moves on and is gone when the function returns, so
        // a reference wouldn't name this button's reel.
        controller.m_btnStop[reel] =
            stops.Button(name, Centered(172, 84), "止", Theme::GoldButton.Sized(44))
                .Disabled()
                .OnClick(controller, [&controller, reel] { controller.OnClickStop(reel); });
        ++reel;
    }

    Builder counters = cabinet.Child("Counters", Top(76).Moved(0, -500)).Row(10);
    controller.medal = BuildCounter(counters, "Medal", "所持メダル", 220);
    controller.prize_medal = BuildCounter(counters, "Prize", "獲得", 170);
    controller.item = BuildCounter(counters, "Item", "景品", 170);
    // Finds the plate by the name BuildCounter gave it, so the two strings have to stay the same.
    controller.m_imgItemIcon = counters["Item"].Icon("Icon", Left(44, 44).Inset(10));

    Builder controls = cabinet.Child("Controls", Bottom(104).Inset(22)).Row(10);
    Builder bet = controls.Button("BetButton", Centered(170, 100))
                      .Disabled()
                      .OnClick(graph, graph.Sender("bet"));
    const Builder autoPlay =
        controls.Button("AutoButton", Centered(140, 100), "自動", Theme::BlackButton).Disabled();
    controller.m_btnAuto = autoPlay;
    controller.m_sprAutoArr = {Theme::BlackButton.face.Load(), Theme::GreenButton.face.Load()};
    const Builder play = controls
                             .Button("PlayButton", Centered(250, 100), "回す",
                                     Theme::RedButton.Captioned(Theme::Heading.Sized(56)))
                             .Disabled()
                             .OnClick(graph, graph.Sender("play"));
    // The grey would leave the gold brush faint on the greyed vermilion: dark letters edged in
    // light read there, as on the battles' resting commands.
    play["Text"].ReadsGreyed();
    return {bet,
            bet.Label("BetCaption", Top(30).Inset(12), "賭け枚数", Theme::Caption.Sized(22))
                .ReadsGreyed(),
            bet.Label("BetNum", Bottom(48).Inset(12), "", Theme::Figure).ReadsGreyed(), play};
}

/// Every way leads back through "Ready", which alone unlocks the scene.
void BuildFlow(StateGraph& graph, VarothSlotController& controller, const BetControls& controls)
{
    // One bet variable serves all the states that take it, so the rate picked in "Bet" is the one
    // that "Play" and "Auto" stake.
    const auto bet = graph.Variable<Action::Bet>("bet", {.bet_num = controls.stake});
    // No state leads back here, while "Adjust" is entered again whenever "Check" finds it
    // required.
    graph.State("Setup").Do<Action::Setup>(bet).Then("Adjust");
    graph.State("Adjust").Do<Action::ReelAdjust>().Then("Ready");
    // While auto-play is on, the round branches off here and doesn't reach "Idle", where it would
    // wait for a tap.
    graph.State("Ready").Do<Action::ReadyNextGame>(bet).On("auto_play", "AutoFever").Then("Fever");
    // Auto-play goes on with the desk disabled, but its caption still tells a fixed bet.
    graph.State("AutoFever")
        .Do<Action::IsFever>()
        .On("yes", "AutoFixedBet")
        .On("no", "AutoFreeBet");
    graph.State("AutoFixedBet")
        .Do<Action::TextLabelSetText>(controls.caption, "賭け固定")
        .Then("Auto");
    graph.State("AutoFreeBet")
        .Do<Action::TextLabelSetText>(controls.caption, "賭け枚数")
        .Then("Auto");
    // A fever fixes the stake, so only the play button comes alive; otherwise the bet button does
    // too.
    graph.State("Fever").Do<Action::IsFever>().On("yes", "FixedBet").On("no", "FreeBet");
    graph.State("FixedBet")
        .Do<Action::ButtonInteractable>(controls.play, true)
        .Do<Action::ButtonInteractable>(controls.button, false)
        .Do<Action::TextLabelSetText>(controls.caption, "賭け固定")
        .Then("Idle");
    graph.State("FreeBet")
        .Do<Action::ButtonInteractable>(controls.play, true)
        .Do<Action::ButtonInteractable>(controls.button, true)
        .Do<Action::TextLabelSetText>(controls.caption, "賭け枚数")
        .Then("Idle");
    // No other state has a way out for these five events, so a tap has to find the graph here to
    // lead anywhere.
    graph.State("Idle")
        .Do<Action::Idle>(bet)
        .On("play", "Play")
        .On("play_auto", "Auto")
        .On("bet", "Bet")
        .On("help", "Help")
        .On("panel", "Panel");
    // Switches no button off, so it can return straight to "Idle" without passing "Ready".
    graph.State("Bet").Do<Action::NextBetRate>(bet).Do<Action::SettingsSave>().Then("Idle");
    // The buttons are switched off ahead of the play itself, so that a second tap can't come in
    // meanwhile. On "error" the way through "Ready" and the fever check switches them on again.
    graph.State("Play")
        .Do<Action::ButtonInteractable>(controls.play, false)
        .Do<Action::ButtonInteractable>(controls.button, false)
        .Do<Action::Play>(bet)
        .On("error", "Ready")
        .Then("Playing");
    graph.State("Playing").Do<Action::Playing>().Then("Check");
    // Comes from "Idle" with the play button live or from an automatic round with it already off,
    // so it switches the buttons off itself.
    graph.State("Auto")
        .Do<Action::ButtonInteractable>(controls.play, false)
        .Do<Action::ButtonInteractable>(controls.button, false)
        .Do<Action::PlayAuto>(bet)
        .On("error", "Ready")
        .Then("AutoStop");
    graph.State("AutoStop").Do<Action::PlayAutoStop>().Then("Check");
    // Both kinds of round end here, and the reels are adjusted again only on request.
    graph.State("Check").Do<Action::CheckReelAdjust>().On("require_adjust", "Adjust").Then("Ready");
    // The desk looks as dead as it is behind the windows, and comes back through "Ready".
    graph.State("Help")
        .Do<Action::ButtonInteractable>(controls.play, false)
        .Do<Action::ButtonInteractable>(controls.button, false)
        .Do<Action::Help>()
        .On("close", "Ready");
    graph.State("Panel")
        .Do<Action::ButtonInteractable>(controls.play, false)
        .Do<Action::ButtonInteractable>(controls.button, false)
        .Do([&controller] { controller.Lock(); })
        .On("close", "Ready");
}

void BuildScene(Builder root)
{
    BuildSounds(root.Child("SlotSoundManager"));
    Builder brain = root.Child("SlotController");
    auto& controller = brain.Add<VarothSlotController>();
    auto& graph = brain.Add<StateGraph>();
    controller.targetFrameRate = 60;
    controller.m_strPathUI = "client_files/slot/texture/ui";

    Builder back = root.Canvas("BackCanvas", 0);
    Builder machine = root.Canvas("SlotCanvas", 1);
    Builder front = root.Canvas("FrontCanvas", 2);
    controller.canvases = {back, machine, front};

    back.Image("Waves", Fill(), Theme::Waves).Tiled().Add<TextureLoop>().speed = {0.002, 0};
    BuildSlotStage(back.Child("Stage", Top(340).Moved(0, -80).Pivoted(Align::Center)), controller);

    // The stage runs from 80 to 420, so the cabinet, on the canvas above it, covers its last 4.
    Builder cabinet = machine.Child("Cabinet", Fill({.top = 416}));
    controller.skin_data_list.push_back(
        {"cabinet_image", cabinet.Image("Skin", Fill(), Theme::RedLacquer)});
    controller.m_feverGauge = BuildGauge(cabinet.Child("FeverGauge", Top(580, 40).Inset(16)));
    Builder window = cabinet.Image("ReelWindow", Top(568, 340).Inset(60), Theme::Plate);
    // A margin of 8 on each side leaves 340 - 16 = 324 of height, exactly three rows of 108.
    controller.slot = BuildSlotMachine(window.Child("Machine", Fill(8)));
    BuildFlow(graph, controller, BuildDesk(cabinet, controller, graph));

    // The header goes in before the panels, which share its canvas and have to lie above it.
    BuildHeader(front, controller, graph);
    BuildSlotPanels(front, controller, graph);
    root.Add<SlotWindows>();
}

} // namespace

void RegisterSlot()
{
    Scenes::RegisterBundled("Slot", BuildScene);
}
