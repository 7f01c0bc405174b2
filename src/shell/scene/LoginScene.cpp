/*
 * Builds the login scene: the backdrop with the logo, a connecting sign, the download's progress,
 * the download prompt and a row of developer buttons. The LoginController is created first, since
 * the developer buttons are tied to its methods and the other parts are stored in its fields. The
 * progress panel, the prompt and the developer row start hidden, and showing them is left to the
 * controllers. BuildBackdrop also serves the host selector and the web view scene.
 */
#include "shell/login/LoginController.h"
#include "shell/login/ResourceUIController.h"
#include "shell/login/ResourcesDownloadCheck.h"
#include "shell/scene/ShellScenes.h"

namespace Lumbra {
namespace {

Builder BuildConnectingSign(Builder canvas)
{
    Builder sign = canvas.Child("Connecting", Bottom(320, 160).Inset(200));
    sign.Spinner("Spinner", Top(96, 96));
    sign.Label("Text", Bottom(48), "接続中", Theme::Caption.Sized(30));
    return sign;
}

Builder BuildProgress(Builder canvas)
{
    // The controller hears of the download's end even when its panel was never shown.
    Builder holder = canvas.Child("ResourceUI", Fill());
    auto& progress = holder.Add<ResourceUIController>();

    Builder panel = holder.Panel("ResourceUiRoot", Bottom(560, 200).Inset(140)).Hidden();
    progress.ResourceUiRoot = panel;
    // Text and gauge both start at zero, so the panel is consistent if it is shown before the
    // first progress arrives.
    progress.proNum = panel.Label("Percent", Top(56).Inset(40, 38), "準備中 0%", Theme::Figure);
    progress.ProgressBar =
        panel.Gauge("ProgressBar", Bottom(32).Inset(48, 50), Theme::Gold).Filled(0);
    return holder;
}

// Unlike the progress controller, this component sits on the hidden box itself, so it is inactive
// until the box is shown. The size text starts empty and has to be filled in through
// m_txtFileSize.
Builder BuildDownloadPrompt(Builder canvas)
{
    Builder box = canvas.Popup("DownloadPrompt", Centered(560, 500).Moved(0, -90)).Hidden();
    auto& prompt = box.Add<ResourcesDownloadCheck>();

    box.Title("Title", Top(420, 76).Inset(36), "ダウンロード");
    box.Label("Message", Top(480, 96).Inset(128),
              "新しいデータがあります。\nダウンロードしますか？", Theme::InkMessage);
    Builder well = box.Image("Size", Top(320, 84).Inset(246), Theme::PaperWell);
    prompt.m_txtFileSize = well.Label("FileSize", Fill(8), "", Theme::InkFigure.Sized(44));
    // Two buttons of 230 and two insets of 40 take 540 of the box's 560, which leaves a gap of 20
    // between them.
    prompt.m_btnNo = box.Button("NoButton", BottomLeft(230, 80).Inset(40, 44), "いいえ");
    prompt.m_btnYes =
        box.Button("YesButton", BottomRight(230, 80).Inset(40, 44), "はい", Theme::RedButton);
    return box;
}

// Hidden as a whole row, so one switch on the row's object brings up both buttons.
void BuildDeveloperButtons(Builder canvas, LoginController& login)
{
    Builder row = canvas.Child("DeveloperButtons", Bottom(72).Inset(24)).Row(16).Hidden();
    row.Button("WebviewButton", Left(200), "Webview")
        .OnClick(login, &LoginController::WebviewButton_OnClicked);
    row.Button("GvgButton", Left(200), "GVG").OnClick(login, &LoginController::GvgButton_OnClicked);
}

} // namespace

Builder BuildBackdrop(Builder scene)
{
    Builder canvas = scene.Canvas("Canvas");
    canvas.Image("Backdrop", Fill(), "Title/backdrop");
    return canvas;
}

void BuildLoginScene(Builder scene)
{
    auto& login = scene.Child("LoginController").Add<LoginController>();

    Builder canvas = BuildBackdrop(scene);
    canvas.Icon("Logo", Top(560, 240).Inset(110), "Title/logo");
    login.connectingSign = BuildConnectingSign(canvas);
    login.resourceUIController = BuildProgress(canvas);
    BuildDeveloperButtons(canvas, login);
    login.resourcesDownloadCheck = BuildDownloadPrompt(canvas);
}

} // namespace Lumbra
