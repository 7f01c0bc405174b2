#include "campaign/scene/HudKit.h"
#include "engine/animation/Animator.h"
#include "tutorial/scene/TutorialBuilders.h"
#include "tutorial/screen/NewDirivuvTutorialSkillBt.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"
#include "tutorial/talk/Spotlight.h"
#include "tutorial/talk/TalkBox.h"

namespace Tutorial {

namespace {

using SingleCampaign::Popping;
using SingleCampaign::Pulsing;

constexpr int kGuidanceOrder = Spotlight::kFrontOrder + 10;
constexpr char kClips[] = "Tutorial/Clips/Guidance";

/// The talk keeps to the top right, clear of the allies, who stand down the left of the field,
/// above the name and tag of the one at the top and above the balloon over the player's head. The
/// navigator stands behind its frame, which leaves her face in sight.
constexpr Vec2 kTalkSize{328, 182};
constexpr Vec2 kNavigatorSize{96, 114};
constexpr double kFrameHeight = 106;

TalkBox& BuildTalkBox(Builder parent)
{
    const Builder root =
        parent
            .Child("Talk",
                   TopRight(kTalkSize.x, kTalkSize.y).Inset(4, SingleCampaign::kHeaderHeight + 4))
            .Hidden();
    auto& box = root.Add<TalkBox>();

    const Builder navigator =
        root.Icon("Navigator", TopRight(kNavigatorSize.x, kNavigatorSize.y).Inset(8, 0));
    box.imgSorne = navigator;
    box.animator_sorne = navigator.Add<Animator>(kClips);

    const Builder frame = root.Image("waku", Bottom(kTalkSize.x, kFrameHeight), Theme::Card);
    box.animator_textWindow = frame.Add<Animator>(kClips);
    box.txtSerifu = frame.Label("Serifu", Fill({.left = 16, .right = 14, .top = 10, .bottom = 16}),
                                "", Theme::InkText.Sized(21).Rich().Aligned(Align::Left));
    Pulsing(frame.Icon("Next", BottomRight(24, 24).Inset(12, -8),
                       Theme::Icon::Down.Tinted(Theme::Vermilion)));
    // A tab on the frame's upper edge, beside the navigator.
    frame.Badge("Name", TopRight(92, 34).Moved(-kNavigatorSize.x - 14, 17), "小鈴");

    const Place besideHead = TopLeft(48, 48).Inset(0, 12);
    box.sorneParts = {
        {Feeling::Sweat, Pulsing(navigator.Icon("Sweat", besideHead, "Tutorial/sweat"))},
        {Feeling::Sparkle, Pulsing(navigator.Icon("Sparkle", besideHead, "Campaign/Sparkle"))}};

    // In the sky to the left, which is clear while the navigator shows a picture, as far from the
    // screen's left side as the balloons are.
    box.imgFukidasi = Popping(root.Icon("Picture", TopLeft(292, 120).Moved(-296, -16)));
    return box;
}

/// Where a marker's arrow stands: below its point, pointing up, or above it, pointing down.
enum class Pointing { Up, Down };

/// A frame of that size around the marker's point, by a bobbing arrow that points at it. It points
/// up from below, where the hint at the foot of the screen makes way for it: above the command
/// area's rows lie the figures of the SP and the gauge and the fighters' names, which an arrow from
/// above would cover. The join button in the top row has the gauge beside it and the skill cards
/// below, so its arrow stands over its right end instead, in the strip of field between the boss's
/// name and bar and the screen's side, with its word written downwards.
Builder BuildMarker(Builder parent, std::string name, const Place& around, std::string word,
                    Pointing pointing = Pointing::Up)
{
    const Builder marker = parent.Child(std::move(name)).Hidden();
    const Builder frame = marker.Child("Frame", around);
    Pulsing(frame.Image("Line", Fill(), "Tutorial/highlight"));
    // Each arrow's tip reaches a little into the frame's margin.
    if (pointing == Pointing::Up) {
        const Builder pointer =
            frame.Child("Pointer", Bottom(112, 84).Moved(0, -80)).With<Animator>(kClips, "Bob");
        pointer.Image("Arrow", Fill(), "Tutorial/arrow").Scaled({1.0, -1.0});
        pointer.Label("Text", Bottom(96, 36).Inset(7), std::move(word), Theme::Text);
    } else {
        const Builder pointer = frame.Child("Pointer", TopRight(36, 144).Moved(-6, 140))
                                    .With<Animator>(kClips, "BobAbove");
        pointer.Image("Arrow", Fill(), "Tutorial/arrowTall");
        pointer.Label("Text", Top(30, 104).Inset(3), std::move(word), Theme::Text);
    }
    return marker;
}

Spotlight& BuildSpotlight(Builder parent, Builder commands, NewDirivuvTutorialTalkCtr& runner)
{
    auto& spotlight = parent.Add<Spotlight>();
    spotlight.imgFocus =
        parent.Blocker("Focus", Theme::Veil.WithAlpha(0.5)).Sorted(Spotlight::kShadeOrder).Hidden();

    const Builder buttons = parent.Child("buttonBox", Fill()).Sorted(kGuidanceOrder + 1);
    const auto button = [&](std::string name, const Place& place) {
        return buttons.Child(std::move(name), place)
            .OnClick(runner, &NewDirivuvTutorialTalkCtr::tapWork)
            .Hidden();
    };
    spotlight.screenButton = button("bt_screen", Fill());
    spotlight.hint = commands["Hint"];

    const Builder onSkill = BuildMarker(parent, "SkillMarker", Centered(136, 180), "タップ");
    constexpr std::array kSkills{std::pair{Focus::FirstSkill, "SkillBtns/Skill_1"},
                                 std::pair{Focus::SecondSkill, "SkillBtns/Skill_3"},
                                 std::pair{Focus::ThirdSkill, "SkillBtns/Skill_4"}};
    for (int number = 1; const auto& [focus, path] : kSkills) {
        const Builder skill = commands[path];
        runner.skillBts[focus] = skill;
        spotlight.targets[focus] = {skill,
                                    onSkill,
                                    button(fmt::format("bt_focus{}", number++), Centered(124, 168)),
                                    {skill}};
    }

    const Builder joint = commands["PowerGueageWrapper"];
    const Builder gauge = joint["Row/SA_gauge_root"];
    // The gauge hangs by its left edge.
    spotlight.targets[Focus::Gauge] = {
        .place = gauge,
        .marker = BuildMarker(parent, "GaugeMarker", Left(344, 128).Moved(-8, 0), "注目"),
        .front = {gauge, joint["Socket"]}};
    spotlight.targets[Focus::JoinButton] = {
        joint["SA_btn_bg"],
        BuildMarker(parent, "JoinMarker", Centered(176, 132), "タ\nッ\nプ", Pointing::Down),
        button("bt_focus4", Centered(176, 128)),
        {joint["Halo"], joint["SA_btn_bg"]}};
    const Builder card = joint["CardIcons/SA_busyou_B_root"];
    spotlight.targets[Focus::General] = {
        card,
        BuildMarker(parent, "GeneralMarker", Centered(168, 168), "タップ"),
        button("bt_focus5", Centered(160, 160)),
        {card}};
    return spotlight;
}

Builder BuildQuestClear(Builder parent)
{
    const Builder glory = parent.Image("QuestClear", Fill(), Theme::Veil.WithAlpha(0.35)).Hidden();
    glory.Image("Rays", Centered(1100, 1100).Moved(0, 170), Theme::Rays.Tinted(Theme::Gold))
        .Faded(0.6)
        .With<Spin>(14);
    Popping(glory.Image("Banner", Centered(600, 190).Moved(0, 170),
                        Theme::Stroke.Tinted(Theme::Vermilion)))
        .Label("Text", Fill(48, 20), "討伐成功", Theme::Banner);
    return glory;
}

} // namespace

void BuildGuidance(Builder canvas, Builder commandArea, NewDirivuvTutorialTalkCtr& runner)
{
    const Builder guidance = canvas.Child("Guidance", Fill()).Sorted(kGuidanceOrder);
    runner.spotlight = BuildSpotlight(guidance, commandArea, runner);
    runner.talkBox = BuildTalkBox(guidance);
    runner.animeWin = BuildQuestClear(guidance);
}

} // namespace Tutorial
