#include "battle/guild/scene/PanelBuilders.h"
#include "battle/guild/status/AbnormalSliderManager.h"
#include "battle/guild/status/AbnormalStatusViewTapController.h"
#include "battle/guild/status/GVGSealViewController.h"

namespace {

/// Where an icon's level stands, from the icon's lower right corner, and how large.
struct LevelPlace {
    Place place;
    float size;
};

/// On the lower right corner of a tray's icon, which is large enough to show most of itself.
constexpr LevelPlace kTrayLevel{BottomRight(24, 22).Moved(2, -4), 20};
/// Below the lower right corner of a box's small icon, on as little of it as reads, and short of
/// the next one.
constexpr LevelPlace kBoxLevel{BottomRight(20, 16).Moved(2, -7), 16};

AbnormalStatusView BuildEffectSlot(Builder parent, const Place& place, const LevelPlace& level)
{
    const Builder icon = parent.Image("Effect", place).Hidden();
    const Builder outline = icon.Image("Outline", Bottom(5).Moved(0, -5), Color::White());
    const TextStyle style =
        Theme::Small.Sized(level.size).Colored(Color::White()).Outlined(Theme::Ink, 2.5);
    return {.image = icon,
            .text = icon.Label("Level", level.place, {}, style.Aligned(Align::Right)),
            .outline = outline};
}

} // namespace

void BuildAbnormalBox(Builder box)
{
    constexpr int kHalf = AbnormalStatusController::PLAYER_VIEW_BUFF_OR_DEBUFF_NUM;
    auto& view = box.Add<AbnormalStatusViewTapController>();
    view.playerName = box["PName"];
    view.emptyNote = box.Label("EmptyNote", Bottom(28).Inset(8, 2), "効果なし",
                               Theme::Small.Colored(Theme::Paper.WithAlpha(0.6)))
                         .Hidden();
    for (int i = 0; i < 2 * kHalf; ++i) {
        // High enough that the edge under each icon stays on the plate, and apart enough for
        // the level beside each.
        view.viewList.push_back(
            BuildEffectSlot(box, BottomLeft(24, 24).Inset(2 + 29 * i, 8), kBoxLevel));
    }
}

void BuildSealBox(Builder box)
{
    constexpr int kSeals = 4;
    const Builder space = box.Image("SealView", Bottom(30).Inset(2));
    auto& view = space.Add<GVGSealViewController>();
    view.space = space;
    view.heroType = space.Image("HeroType", Left(28, 28).Inset(4));
    for (int i = 0; i < kSeals; ++i) {
        view.iconList.push_back(space.Image("Seal", Left(26, 26).Inset(38 + 28 * i)).Hidden());
    }
}

AbnormalSliderManager& BuildEffectSlider(Builder parent, AbnormalStatusController& effects)
{
    using Slider = AbnormalSliderManager;
    // The tray rises from a little above the foot of the field, which the message covers while it
    // shows, so that no row of icons lies under the message; below that line the tray is cut off,
    // and the closed tray shows nothing.
    constexpr float kRise = 20;
    const Builder window = parent.Child("AbnormalSlider", Fill({.bottom = kRise})).Masked();
    auto& manager = window.Add<Slider>();
    effects.abnormalSliderManager = manager;

    const Builder rail = window.Child("Rail", Bottom(640, 0));
    const Builder tray = rail.Panel("EffectTray", Top(628, 240), Theme::Plate);
    manager.slider = tray;
    // Close under the top edge, so that the tray at its tallest stays under the front fighters'
    // bars.
    for (int row = 0; row < Slider::kRows; ++row) {
        for (int column = 0; column < Slider::kEffectsPerRow; ++column) {
            effects.teamViews.push_back(BuildEffectSlot(
                tray, TopLeft(40, 40).Inset(8 + 46 * column, 4 + 50 * row), kTrayLevel));
        }
    }
    // Where the tray rises from, above the message, on the tray's right-hand margin, which no
    // icon takes. It stays there at every height: on any edge of the rising tray but the middle
    // of the top one it would stand on a fighter's box, bar or face, and that middle is where the
    // call to arms and the deck change stand.
    const Place handle = BottomRight(56, 56).Moved(-10, 29).Pivoted(Align::Center);
    manager.button = rail.IconButton("AbnormalSliderButton", handle, Theme::Icon::Fan, {},
                                     Theme::GoldButton.Round())
                         .OnClick(manager, &Slider::OnClick);
    return manager;
}
