#include "battle/common/field/Cutins.h"
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/DialogMediator.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "fortune/FortunePanel.h"
#include "fortune/OmikujiManager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Orders in the interface layer. The cut-ins lie between the message and the overlay.
constexpr int kScreenOrder = 10;
/// The sign of a command on its way is the chat line's: what opens over the line hides it too.
constexpr int kWaitingOrder = 14;
/// A message gives way to a cut-in, which tells the same story larger.
constexpr int kMessageOrder = 15;
constexpr int kOverlayOrder = 30;
constexpr int kLoadingOrder = 50;

constexpr Vec2 kBarSize{454, 2000};
/// As wide as the chat line, which it hides whole.
constexpr Vec2 kMessageSize{628, 72};
/// How far the message reaches down, over the command area's chat line.
constexpr float kMessageOverlap = 48;
/// Says what a command waits for at the right end of the chat line, which lies 12 under the top
/// of the command area and is 34 high: there it hides no fighter and no figure.
constexpr Place kWaitingSign = BottomRight(150, 34).Inset(8, Hud::kCommandHeight - 12 - 34);

Builder ResultBanner(Builder overlay, std::string name, bool isWon)
{
    Builder banner = overlay.Blocker(std::move(name), Theme::Veil).Hidden();
    Builder middle = banner.Child("Middle", Vec2{0, 90});
    if (isWon) {
        middle.Image("Rays", Centered(900, 900), Theme::Rays.Tinted(Theme::Gold))
            .Additive()
            .With<Spin>(14);
    }
    middle.Image("Emblem", Centered(600, 420), isWon ? "Hud/victory" : "Hud/defeat");
    const TextStyle word = Theme::Banner.Sized(150);
    middle.Label("Word", Centered(420, 190), isWon ? "勝利" : "敗北",
                 isWon ? word : word.Graded(Theme::Paper, Theme::Sky));
    return banner.With<Animator>("Hud/Flourishes", "result");
}

/// How a status box spaces its points, in canvas units.
struct PointsLayout {
    float edge;
    /// None where the figures are told apart by the colours of the player's own meters instead.
    float word;
    /// Between a word and its figure, which would otherwise read as one.
    float gap;
    /// Side by side, between the HP's figure and the SP, a little wider, so that the pairs stay
    /// apart on the smallest screen too.
    float pairGap;
    float row;
    /// Side by side, the least room under the row.
    float bottom;
    TextStyle wordStyle;
    TextStyle figureStyle = Theme::Small;
};

constexpr PointsLayout kRoomy{.edge = 3,
                              .word = 22,
                              .gap = 4,
                              .pairGap = 8,
                              .row = 24,
                              .bottom = 4,
                              .wordStyle = Theme::Caption.Sized(20)};
/// Just clear of the gold edge and its rounded corners. Words beside the figures would leave them
/// too small to read in the smallest window, so the HP is written in the green of the HP gauge at
/// the left and the SP in the blue of the SP gauge at the right, with room between them.
constexpr PointsLayout kCompact{.edge = 6,
                                .word = 0,
                                .gap = 0,
                                .pairGap = 10,
                                .row = 24,
                                .bottom = 5.5,
                                .wordStyle = Theme::Caption,
                                .figureStyle = Theme::Text.Sized(23)};

} // namespace

Hud::Canvases Hud::BuildCanvases(Builder root)
{
    root.Child("Main Camera").With<Camera>();
    Builder screen = root.Canvas("UI_root_Canvas", kScreenOrder);
    const Place column{
        {Align::Bottom, Align::Top, Align::Center, {}, {Screen::kReferenceSize.x, 0}}};
    Builder field =
        screen.Child("OverField", column.Inset({.top = kHeaderHeight, .bottom = kCommandHeight}));

    const Place bar = Centered(kBarSize.x, kBarSize.y);
    const float barX = Screen::kReferenceSize.x / 2 + kBarSize.x / 2;
    screen.Panel("Black_Bg_Left", bar.Moved(-barX, 0), Color::Black());
    screen.Panel("Black_Bg_Right", bar.Moved(barX, 0), Color::Black());
    return {screen, field, root.Canvas("OverUICanvas", kOverlayOrder)};
}

LoadingCover Hud::BuildLoadingCover(Builder root)
{
    // Under the cover, which hides it while the battle loads and turns a wheel of its own.
    Builder sign = root.Canvas("WaitingCanvas", kWaitingOrder)
                       .Image("LoadingIcon", kWaitingSign, Theme::Slate);
    sign.Spinner("Wheel", Left(26, 26).Inset(8));
    sign.Label("Text", Fill({.left = 38, .right = 6}), "通信中", Theme::Small);
    Builder cover =
        root.Canvas("LoadingCanvas", kLoadingOrder).Blocker("OverallCover", Theme::Indigo);
    cover.Image("LoadingBg", Fill(), Theme::Waves).Tiled();
    cover.Spinner("Wheel", Centered(72, 72).Moved(0, 40));
    cover.Image("Emblem", Centered(450, 315).Moved(0, 290), "Hud/victory");
    cover.Label("Word", Centered(320, 140).Moved(0, 290), "出陣", Theme::Banner);
    Builder tips = cover.Panel("LoadingTips", Centered(560, 270).Moved(0, -190), Theme::Scroll);
    tips.Title("Title", Top(340, 60).Inset(24), "軍師の心得");
    return {.OverallCover = cover,
            .LoadingTipsText = tips.Label("LoadingTipsText", Fill({36, 36, 92, 32}), "",
                                          Theme::InkMessage.Sized(24).WrappedByPhrase()),
            .LoadingIcon = sign};
}

void Hud::BuildFortune(Builder overlay, Builder root, OmikujiManager& fortune)
{
    const Builder cutins = root["CutinCanvas"];
    BuildFortunePanel(overlay, fortune, cutins);
    fortune.isCutinShowing = [&stage = cutins.Get<CutinStage>()] { return stage.IsShowing(); };
}

Builder Hud::BuildPopupRoot(Builder overlay, BattleScreen& screen)
{
    Builder popups = overlay.Child("PopupRoot", Fill());
    // Over the chat line and the bare ground below the fighters, so that it hides none of them.
    Builder message =
        popups
            .Image("MessagePopup",
                   Bottom(kMessageSize.x, kMessageSize.y).Inset(kCommandHeight - kMessageOverlap),
                   Theme::Lacquer)
            .Sorted(kMessageOrder);
    screen.messageText =
        message.Label("MessageText", Fill(18, 6), "", Theme::Text.Sized(24).Wrapped());
    screen.MessagePopup = message.Hidden();
    screen.GreyOutObject = popups.Blocker("GreyOutObject", Theme::Veil).Hidden();
    return popups;
}

void Hud::BuildNotices(Builder overlay, BattleScreen& screen)
{
    screen.dialogMediator = screen.GetObject().Add<DialogMediator>();
    Builder error = overlay.Popup("ErrorPopup", Centered(540, 340)).Hidden();
    error.Icon("Mark", Top(52, 52).Inset(30), Theme::Icon::Warning.Tinted(Theme::Vermilion));
    screen.errorText = error.Label("ErrorText", Fill({36, 36, 88, 108}), "", Theme::InkMessage);
    error.Button("ErrorClose", Bottom(220, 68).Inset(32), "閉じる")
        .OnClick(screen, &BattleScreen::errorClose);
    screen.ErrorPopup = error;

    screen.m_goQuestWin = ResultBanner(overlay, "QuestWin", true);
    screen.m_goQuestFail = ResultBanner(overlay, "QuestFail", false);
}

Builder Hud::BuildStatusBox(Builder parent, std::string name, Side side)
{
    Builder box = parent.Image(std::move(name), Centered(190, 72), Theme::Slate);
    const Color tint = side == Side::Own ? Theme::Sky : Theme::Flame;
    box.Label("PName", Top(26).Inset(8, 0), "", Theme::Small.Colored(tint));
    return box;
}

void Hud::AddStatusPoints(Builder box, StatusRows rows)
{
    const PointsLayout& layout = rows == StatusRows::Compact ? kCompact : kRoomy;
    /// Side by side, the HP has the more digits.
    constexpr float kHpShare = 0.62F;
    const Vec2 size = box->Size();
    const bool isStacked = rows == StatusRows::Stacked;
    const float word = layout.word + layout.gap;
    const float figures = isStacked ? size.x - 2 * layout.edge - word
                                    : size.x - 2 * layout.edge - 2 * word - layout.pairGap;
    const float hpFigure = isStacked ? figures : std::round(figures * kHpShare);
    // Under the name, and in a low box as low as it goes.
    Vec2 corner{layout.edge, isStacked ? -layout.row : -(size.y - layout.row - layout.bottom)};
    const bool isNamed = layout.word > 0;
    for (const auto& [text, name, tint] :
         {std::tuple{"HP", "StatusHp", Theme::Leaf}, {"SP", "StatusSp", Theme::Sky}}) {
        const bool isHp = corner.x == layout.edge;
        const float figure = isHp ? hpFigure : figures - hpFigure;
        TextStyle style = layout.figureStyle.Aligned(Align::Right);
        if (isNamed) {
            box.Label(text, TopLeft(layout.word, layout.row).Moved(corner.x, corner.y), text,
                      layout.wordStyle);
        } else {
            style = style.Colored(tint).Aligned(isHp ? Align::Left : Align::Right);
        }
        if (!isNamed && isHp) {
            // A little smaller and higher, clear of the larger figures under it.
            Builder name = box["PName"].Placed(Top(22).Inset(8, 1));
            name.Get<Label>().format.size = 18;
        }
        box.Label(name, TopLeft(figure, layout.row).Moved(corner.x + word, corner.y), "", style);
        corner += isStacked ? Vec2{0, -22} : Vec2{word + figure + layout.pairGap, 0};
    }
}
