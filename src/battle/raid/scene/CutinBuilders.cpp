/*
 * Builds three overlay cut-ins of the raid (the change of rows, the penalty notice and the stage
 * change) and hands them to the controller and its screen. Each is made hidden, with its component
 * on the object that is hidden, and the component's references are filled in while the children
 * are made. The screen must already be set on the controller, since the penalty popup is stored
 * there.
 */
#include "battle/raid/scene/RaidBuilders.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcPenaltyPopup.h"
#include "battle/raid/screen/GvcPositionChange.h"
#include "battle/raid/screen/GvcSwitchNextStage.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"

namespace {

constexpr char kClips[] = "Raid/Cutins";

// Makes a column of the digits 0 to 9 behind a window one digit high. The strip starts at
// NUMBER_IMAGE_ORIGIN and digit d lies d heights lower, offset by the same origin, so 0 shows
// first. To show 3, the strip must stand three heights above its origin.
Builder BuildDigitStrip(Builder parent, std::string name, float x)
{
    using Cutin = GvcSwitchNextStage;
    const Place cell = Centered(76, Cutin::NUMBER_IMAGE_HEIGHT);
    Builder strip = parent.Child("Window", cell.Moved(x, -70))
                        .Masked()
                        .Child(std::move(name), Vec2{0, Cutin::NUMBER_IMAGE_ORIGIN});
    for (int digit = 0; digit < 10; ++digit) {
        const double y = -Cutin::NUMBER_IMAGE_ORIGIN - digit * Cutin::NUMBER_IMAGE_HEIGHT;
        strip.Label("Digit", cell.Moved(0, y), std::to_string(digit), Theme::Figure.Sized(96));
    }
    return strip;
}

GvcSwitchNextStage& BuildStageCutin(Builder overlay)
{
    Builder root = overlay.Child("NextStage", Fill()).With<Animator>(kClips).Hidden();
    auto& cutin = root.Add<GvcSwitchNextStage>();
    Builder screen = root.Image("Screen", Fill(), Theme::Indigo);
    screen.Image("Waves", Centered(1200, 1400), Theme::Waves).Tiled();
    // High enough to leave the loading wheel below the plate, where it hides no digit.
    Builder middle = screen.Child("Middle", Vec2{0, 250});
    middle.Image("Rays", Centered(900, 900), Theme::Rays.Tinted(Theme::Gold)).With<Spin>(12);
    middle.Image("Plate", Centered(420, 330), Theme::Lacquer);
    // Both titles take this one place and would overlap if shown together.
    const Place title = Centered(340, 130).Moved(0, 64);
    cutin.ImageShinsou = middle.Label("ImageShinsou", title, "深層", Theme::Banner.Sized(110));
    cutin.ImageDegree = middle.Label("ImageDegree", title, "段位", Theme::Banner.Sized(110));
    // The list runs from right to left: the first strip stands at x 34, the second at x -34.
    cutin.strips = {BuildDigitStrip(middle, "NumbersObject01", 34),
                    BuildDigitStrip(middle, "NumbersObject02", -34)};
    return cutin;
}

GvcPositionChange& BuildRowChangeCutin(Builder overlay)
{
    Builder root = overlay.Child("PositionChange", Vec2{0, 230}).With<Animator>(kClips).Hidden();
    root.Image("Sweep", Centered(560, 130), Theme::Stroke)
        .Label("Word", Fill(60, 14), "前後交代", Theme::Banner.Sized(80));
    return root.Add<GvcPositionChange>();
}

GvcPenaltyPopup& BuildPenalty(Builder overlay)
{
    // The anchor holds the offset and stays active, while the popup below it is the part that is
    // hidden and starts at the anchor's own point.
    Builder root = overlay.Child("PenaltyAnchor", Vec2{0, 200}).Child("PenaltyPopup").Hidden();
    auto& popup = root.Add<GvcPenaltyPopup>();
    Builder plate = root.Image("PopupBgImage", Centered(560, 210), Theme::RedLacquer);
    // The chains are 620 wide on a plate of 560, so the mask cuts off their ends.
    Builder chains = plate.Child("Chains", Fill(12, 0)).Masked();
    popup.ChainTopImage = chains.Image("ChainTopImage", Top(620, 28).Inset(18), "Raid/chain");
    popup.ChainBottomImage =
        chains.Image("ChainBottomImage", Bottom(620, 28).Inset(18), "Raid/chain");
    popup.MessageText =
        plate.Label("MessageText", Fill(32, 52), "", Theme::Text.Sized(30).Wrapped());
    return popup;
}

} // namespace

void BuildRaidCutins(Builder overlay, GvcMain& main)
{
    main.PositionChange = BuildRowChangeCutin(overlay);
    main.uiObjects->PenaltyPopup = BuildPenalty(overlay);
    main.SwitchNextStage = BuildStageCutin(overlay);
}
