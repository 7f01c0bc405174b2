/*
 * Builds the title scene and hands its widgets to the TitleController, which runs the fades, the
 * taps and the way to the login. Several parts are built visible although the player should not
 * see them at first: the controller's start hides the developer controls, the delete button and
 * its dialog. A new part of that kind must either be hidden here or be added there.
 */
#include "foundation/platform/NativeUtilitiesPluginInterface.h"
#include "shell/scene/ShellScenes.h"
#include "shell/title/FadeSprite.h"
#include "shell/title/TitleController.h"

namespace Lumbra {
namespace {

void BuildFooter(Builder canvas, TitleController& title)
{
    Builder invitation = canvas.Title("Invitation", Bottom(460, 84).Inset(72), "タップで出陣");
    canvas.Label("Keys", BottomLeft(380, 32).Inset(20, 16), "F1 画面サイズ　F2 サウンド",
                 Theme::Small.Aligned(Align::Left));

    // The pivot at the bottom and a height that follows the content make the block grow upwards,
    // so added lines don't run off the lower edge.
    Builder info =
        canvas.Child("InfoRoot", BottomRight(220, 32).Inset(20, 16).Pivoted(Align::Bottom))
            .Column();
    info.Get<ListLayout>().fitsContent = true;
    title.m_goInfoRoot = info;
    // The pattern from which the controller copies its info lines; it carries the style and stays
    // empty itself.
    title.infoLabelTemplate =
        info.Label("InfoLabel", Top(220, 32), "", Theme::Small.Aligned(Align::Right).Rich());

    title.invitation = invitation;
    // The invitation and the transfer title have the same place and size, so the controller must
    // show one and hide the other.
    title.hideTransferObjectList = {invitation};
    title.showTrasferObject =
        canvas.Title("Transfer", Bottom(460, 84).Inset(72), "準備中").Hidden();
}

void BuildDeveloperControls(Builder canvas, TitleController& title)
{
    title.HostSelectorButton =
        canvas.Button("HostSelectorButton", TopLeft(220, 64).Inset(16), "接続先");

    Builder panel = canvas.Panel("DebugRoot", Centered(480, 200), Theme::Card);
    title.m_goDebugRoot = panel;
    title.m_tgUseDebugTime = panel.Toggle("UseDebugTime", Top(56).Inset(28), "時刻を指定する");
    title.m_ifDebugTime = panel.TextInput("DebugTime", Bottom(64).Inset(28), "時刻");
}

void BuildDeleteAccount(Builder canvas, TitleController& title)
{
    title.m_btnDeleteAccount = canvas.Button("DeleteAccountButton", TopRight(260, 64).Inset(16),
                                             "アカウント削除", Theme::BlackButton);

    Builder box = canvas.Popup("DeleteAccountDialog", Centered(560, 380));
    box.Title("Title", Top(420, 72).Inset(32), "アカウント削除");
    box.Label("Message", Across(100), "アカウントを削除しますか？", Theme::InkMessage);
    title.m_goDeleteAccountDialog = box;
    title.m_btnDeleteAccountNo =
        box.Button("DeleteAccountNo", BottomLeft(230, 76).Inset(40), "いいえ");
    title.m_btnDeleteAccountYes =
        box.Button("DeleteAccountYes", BottomRight(230, 76).Inset(40), "はい", Theme::RedButton);
}

} // namespace

void BuildTitleScene(Builder scene)
{
    namespace Device = Orvell::NativeInterfaces::NativeUtilitiesPluginInterface;
    auto& title = scene.Child("TitleController").Add<TitleController>();
    // Has to be set before the controller starts, because its start shows this text and copies it
    // to GlobalDefine::appVersion.
    title.versionHolder.version = "Ver. " + Device::GetVersionName();

    Builder canvas = scene.Canvas("Canvas");
    canvas.Image("TitlePicture", Fill(), "Title/title");
    title.ScreenButton = canvas.Child("ScreenButton", Fill()).Tappable();
    BuildFooter(canvas, title);
    BuildDeveloperControls(canvas, title);
    // Built after the picture, the footer and the developer controls but before the delete button,
    // its dialog and the loading sign, so the black cover belongs between these two groups.
    title.BlackScreenCover =
        canvas.Image("BlackScreenCover", Fill(), Color::Black()).Add<FadeSprite>();
    BuildDeleteAccount(canvas, title);
    // Where the invitation stood, on the dark sea, since over the picture it would be lost.
    title.loadingSign = canvas.Spinner("Loading", Bottom(96, 96).Inset(66)).Hidden();
}

} // namespace Lumbra
