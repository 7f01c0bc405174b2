/*
 * Lays out three desktop dialogs: a general alert, the sound switches and a choice of window
 * sizes. A builder adds its alert component to the dialog object first, then has BuildFrame make
 * the canvas, paper, heading and close button, and stores the remaining controls in the
 * component's fields. No clicks are wired here; the components receive references to their widgets
 * and go on from there.
 */
#include "shell/desktop/CanvasAlertCommon.h"
#include "shell/desktop/CanvasAlertSound.h"
#include "shell/desktop/WindowSizeController.h"
#include "shell/scene/ShellScenes.h"

namespace Lumbra {
namespace {

using namespace Desktop;

/// In front of every scene's own canvases.
constexpr int kDialogOrder = 30'000;
/// The general alert places its buttons on a coarse grid; this is one step of it in canvas units.
constexpr double kButtonGridStep = 6.6;

/// What every dialog has: the paper, the heading and the close button.
Builder BuildFrame(Builder dialog, CanvasAlertBase& alert, double height, std::string title)
{
    Builder box = dialog.Canvas("Canvas", kDialogOrder).Popup("Box", Centered(580, height));
    alert._title = box.Title("Title", Top(400, 76).Inset(36), std::move(title));
    alert.m_buttonClose =
        box.IconButton("CloseButton", TopRight(72, 72).Moved(14, 14), Theme::Icon::Close);
    return box;
}

Builder BuildSizeButton(Builder column, std::string name, const char* caption,
                        WindowSizeController::EBrowserSize size)
{
    const auto param = WindowSizeController::GetCurrentSizeParam(size);
    const bool isCurrent = param == WindowSizeController::Instance().CurrentSize();
    return column.Button(std::move(name), Top(84),
                         fmt::format("{}　{} × {}", caption, param.Width, param.Height),
                         isCurrent ? Theme::RedButton : Theme::BlueButton);
}

} // namespace

// The heading, the detail text and the three captions start empty, since they differ from one
// alert to the next.
void BuildCommonAlert(Builder dialog)
{
    auto& alert = dialog.Add<CanvasAlertCommon>();
    Builder box = BuildFrame(dialog, alert, 500, "");

    Builder view =
        box.ScrollView("Detail", Fill({.left = 48, .right = 48, .top = 128, .bottom = 140}));
    alert._scrollRect = view;
    alert._detail = view["Content"].Label("DetailText", Fill(), "", Theme::InkMessage.Sized(23));

    // The grid is enlarged by 6.6 and its buttons are shrunk by 1 / 6.6, so a button keeps its
    // drawn size of 164 × 76 while its position counts in grid steps: 10 steps are 66 canvas
    // units.
    Builder grid = box.Child("Buttons", {0, 108}).Scaled(kButtonGridStep);
    const auto addButton = [grid](std::string name, const ButtonStyle& style) {
        return grid.Button(std::move(name), Centered(164, 76), "", style)
            .Scaled(1 / kButtonGridStep);
    };
    alert.m_buttonNegative = addButton("NegativeButton", Theme::BlueButton);
    alert.m_buttonNeutral = addButton("NeutralButton", Theme::BlueButton);
    alert.m_buttonPositive = addButton("PositiveButton", Theme::RedButton);
    // Comes after the three button fields are filled in, as the layout concerns them.
    alert.ChangeLayout(CanvasAlertCommon::Layout::oneBtn);
}

void BuildSoundAlert(Builder dialog)
{
    auto& alert = dialog.Add<CanvasAlertSound>();
    Builder box = BuildFrame(dialog, alert, 540, "サウンド");

    // Three toggles of 72 and two gaps of 8 make 232, which fits the height of 240.
    Builder column = box.Child("Switches", Top(240, 240).Inset(144)).Column(8);
    constexpr TextStyle kCaption = Theme::InkText.Sized(32);
    alert.m_toggleBGM = column.Toggle("BgmToggle", Top(72), "音楽", kCaption);
    alert.m_toggleSE = column.Toggle("SeToggle", Top(72), "効果音", kCaption);
    alert.m_toggleVOICE = column.Toggle("VoiceToggle", Top(72), "ボイス", kCaption);
    alert.m_buttonPositive =
        box.Button("PositiveButton", Bottom(260, 80).Inset(44), "決定", Theme::RedButton);
}

// The alert's three answers stand for sizes here: negative is small, neutral is middle and
// positive is large.
void BuildWindowAlert(Builder dialog)
{
    using enum WindowSizeController::EBrowserSize;
    auto& alert = dialog.Add<CanvasAlertWindow>();
    Builder box = BuildFrame(dialog, alert, 490, "画面サイズ");

    // Three buttons of 84 and two gaps of 18 make 288, just within the height of 290.
    Builder column = box.Child("Sizes", Top(420, 290).Inset(144)).Column(18);
    alert.m_buttonNegative = BuildSizeButton(column, "SmallButton", "小", Small);
    alert.m_buttonNeutral = BuildSizeButton(column, "MiddleButton", "中", Middle);
    alert.m_buttonPositive = BuildSizeButton(column, "LargeButton", "大", Large);
}

} // namespace Lumbra
