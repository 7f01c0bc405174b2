/*
 * Lays out the header, the command area and the SP gauge and skill buttons inside it, and returns
 * views that refer to the parts to be updated later. The header's helpers each fill their share of
 * one HeaderView. The result of BuildCommandArea is what BuildSpGauge and BuildSkillButtons expect
 * as their parent. Texts start with neutral values such as "0" or "-:--", and nothing here reacts
 * to a tap.
 */
#include "campaign/scene/HudKit.h"

#include "engine/animation/Animator.h"

namespace SingleCampaign {

namespace {

void BuildWave(Builder bar, HeaderView& header)
{
    const Builder info = bar.Image("WaveInfo", Left(116, 82).Inset(8), Theme::Well);
    info.Label("Caption", Top(30).Inset(3), "WAVE", Theme::Caption.Sized(20));
    const Builder wave = info.Child("Wave", Bottom(50).Inset(2));
    // Kept as a whole because "RARE" takes the same place: one is to be hidden when the other is
    // shown.
    header.wave = wave;
    header.waveNumerator = wave.Label("numerator", Left(46, 48).Inset(6), "1", Theme::Figure);
    wave.Label("slash", Centered(20, 44), "/", Theme::Text);
    header.waveDeno = wave.Label("denomi", Right(46, 48).Inset(6), "1", Theme::Figure.Sized(28));
    header.WaveRareText =
        info.Label("Rare", Bottom(50).Inset(2), "RARE", Theme::Figure.Sized(30)).Hidden();
}

void BuildClock(Builder bar, HeaderView& header)
{
    const Builder clock =
        bar.Image("TimeInfo", Left(88, 88).Inset(132), Theme::Ring.Tinted(Color::Black()));
    // A full ring over a black one of the same size, so that the black shows wherever the fill has
    // run down.
    header.TimeImage = clock.Image("Ring", Fill(), Theme::Ring.Tinted(Theme::Leaf))
                           .Filled(1, FillFrom::Counterclockwise);
    header.TimeText = clock.Label("Text", Centered(64, 36), "-:--", Theme::Text);
}

Builder BuildCounter(Builder bar, std::string name, double y)
{
    const Builder counter =
        bar.Image(std::move(name), Left(196, 39).Inset(228).Moved(0, y), Theme::Well);
    // The 56 at the left leave room for the icon: the coin ends at 42 and "EXP" at 54.
    counter.Label("Text", Fill({.left = 56, .right = 10}), "0", Theme::Text.Aligned(Align::Right));
    return counter;
}

void BuildSpoils(Builder bar, HeaderView& header)
{
    // At 21.5 above and below the middle, two counters 39 high leave a gap of 4 and together take
    // up 82, the height of the wells beside them.
    const Builder money = BuildCounter(bar, "MoneyInfo", 21.5);
    header.money = money["Text"];
    money.Icon("Icon", Left(28, 28).Inset(14), Theme::Icon::Coin.Tinted(Theme::Gold));
    const Builder exp = BuildCounter(bar, "EXInfo", -21.5);
    header.exp = exp["Text"];
    exp.Label("Icon", Left(48, 32).Inset(6), "EXP", Theme::Small.Colored(Theme::Sky));
    const Builder more = exp.Image("ExpMore", BottomLeft(96, 32).Moved(4, -30), Theme::Badge);
    header.ExpMore = more.Hidden();
    header.ExpMoreText = more.Label("Text", Fill(6, 2), "", Theme::Text.Sized(22).Rich());

    // Points without a size. The 256 is the middle of the coin: 228 for the counter, 14 for the
    // inset and half of 28.
    const Builder drops = bar.Child("DropArea", Fill());
    drops.Child("MoneyDrop", Left(0, 0).Moved(256, 21.5));
    drops.Child("EXPDrop", Left(0, 0).Moved(256, -21.5));
}

void BuildTreasures(Builder bar, HeaderView& header)
{
    constexpr std::array kChests{std::pair{"Bronz", "Campaign/ChestBronze"},
                                 std::pair{"Silver", "Campaign/ChestSilver"},
                                 std::pair{"Gold", "Campaign/ChestGold"}};
    const Builder shelf = bar.Image("Treasures", Right(200, 82).Inset(8), Theme::Well);
    // The index gives -64, 0 and 64 for the places and 1 to 3 for the drop points. It advances
    // only in the last statement of the body, after its other uses.
    for (int index = 0; const auto& [name, picture] : kChests) {
        const Builder chest = shelf.Child(name, Centered(64, 82).Moved((index - 1) * 64, 0));
        chest.Icon("Icon", Top(46, 46).Inset(3), picture)
            .Child(fmt::format("ToDrop_{}", index + 1));
        header.treasures.at(index++) = chest.Label("num", Bottom(32).Inset(3), "0", Theme::Text);
    }
}

SkillButtonView BuildSkillButton(Builder row, int slot)
{
    constexpr float kSide = 116;
    constexpr float kPitch = 125;
    // Slots 0 to 4 lie at -250 to 250, and with a side of 116 the row takes 616 of its 620. The 2
    // is the middle of five slots, so another kSkillSlotCount needs another offset.
    const Builder root = row.Child(fmt::format("Skill_{}", slot + 1),
                                   Centered(kSide, 160).Moved((slot - 2) * kPitch, 0));
    const Place face = Top(kSide, kSide);
    const Builder button = root.Image("Btn", face, Theme::Well).Tappable();
    const Builder cost = root.Image("Cost", Bottom(kSide, 38), Theme::Plate);
    cost.Label("Caption", Left(40, 32).Inset(10), "SP", Theme::Small.Colored(Theme::Sky));

    SkillButtonView view{
        .root = root,
        .Btn = button,
        .Icon = button.Image("Icon", Fill()),
        .SPValue = cost.Label("SPValue", Right(56, 36).Inset(12), "",
                              Theme::Text.Rich().Aligned(Align::Right)),
    };
    // Both blocks cover the face exactly and leave the cost readable. They are made after the
    // button, so that they lie over its icon. This one can be filled in part, while Block2 covers
    // the whole face.
    root.Image("Block", face, Theme::Ink.WithAlpha(0.78))
        .Filled(1, FillFrom::Counterclockwise)
        .Hidden();
    view.Block2 = root.Image("Block2", face, Theme::Ink.WithAlpha(0.6)).Hidden();
    // Binds the "fill" track of the clips to an image's fill amount.
    view.timer = root.Add<Animator>("Campaign/Clips/SkillButton")
                     .Bind("fill", &Image::FillAmount, &Image::SetFillAmount);
    return view;
}

} // namespace

HeaderView BuildHeader(Builder canvas)
{
    // The row keeps a width of 640 on wider screens, so the distances hold: wave 8 to 124, clock
    // 132 to 220, counters 228 to 424, treasures 432 to 632, each 8 apart.
    const Builder bar = canvas.Panel("Header", Top(kHeaderHeight), Theme::Bar)
                            .Child("Row", Centered(640, kHeaderHeight));
    HeaderView header;
    BuildWave(bar, header);
    BuildClock(bar, header);
    BuildSpoils(bar, header);
    BuildTreasures(bar, header);
    return header;
}

Builder BuildCommandArea(Builder canvas)
{
    // BuildField lays its floor at this same height, so the two have to change together.
    const Builder area =
        canvas.Panel("CommandArea", Bottom(kCommandAreaHeight), Theme::Bar).Faded(1);
    area.Image("Pattern", Fill(0, 10), Theme::Waves.Tinted(Color::Grey(0.62))).Tiled();
    return area;
}

SpGaugeView BuildSpGauge(Builder commandArea)
{
    constexpr Vec2 kWindow{96, SpGaugeView::kDepth};
    const Builder vessel =
        commandArea.Child("SPInfo", kGaugeRow).Image("Vessel", Left(116, 112), Theme::Plate);
    vessel.Label("Caption", Top(28).Inset(2), "SP", Theme::Caption.Sized(20));
    const Builder window =
        vessel.Image("Window", Bottom(kWindow.x, kWindow.y).Inset(9), Color::Black()).Masked();
    // The two offsets cancel out, so the level is built filling the window. Its own height is thus
    // counted from the floor: at kFullLevel it fits the window, at 0 it is lower by that amount,
    // and the mask cuts off what sticks out.
    const Builder level =
        window.Child("Floor", Centered(0, 0).Moved(0, -SpGaugeView::kFullLevel))
            .Image("SPguege", Centered(kWindow.x, kWindow.y).Moved(0, SpGaugeView::kFullLevel),
                   Theme::GaugeFill.Tinted(Color::Hex(0x3f8fd6)));
    return {level, window.Label("SpValueText", Fill(4), "0", Theme::Text.Sized(38))};
}

std::array<SkillButtonView, kSkillSlotCount> BuildSkillButtons(Builder commandArea)
{
    const Builder row = commandArea.Child("SkillBtns", kSkillRow);
    std::array<SkillButtonView, kSkillSlotCount> buttons;
    for (int slot = 0; slot < kSkillSlotCount; ++slot) {
        buttons.at(slot) = BuildSkillButton(row, slot);
    }
    return buttons;
}

Builder Popping(Builder object)
{
    // Popping and Pulsing use the same clips and differ in the name they pass. Both return the
    // builder, so the call can wrap an object in the midst of a chain.
    return object.With<Animator>("Campaign/Clips/Hud", "Pop");
}

Builder Pulsing(Builder object)
{
    return object.With<Animator>("Campaign/Clips/Hud", "Pulse");
}

} // namespace SingleCampaign
