/*
 * Builds the scene in which a developer picks the host to connect to, together with a debug panel.
 * The window's controls go into the HostSelectorController's fields, and its two buttons merely
 * raise that controller's events. The debug panel acts directly instead: its buttons write or
 * remove stored settings, or open the tutorial scene. HostSelectLoader holds both parts and
 * toggles the panel, so it has to exist before the panel's buttons are tied to it.
 */
#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "shell/Navigation.h"
#include "shell/hostselector/HostSelectLoader.h"
#include "shell/hostselector/HostSelectorController.h"
#include "shell/scene/ShellScenes.h"

namespace Lumbra {
namespace {

using Orvell::DebugUtilities::HostSelectorController;

constexpr ButtonStyle kPlainButton = Theme::BlackButton.Sized(24);

/// The developer panel counts from the screen's upper left corner, downwards.
constexpr Place At(double x, double y, double width, double height)
{
    // Moved counts upwards, hence the minus sign: a y of 310 becomes a move of -310 from the top
    // edge.
    return TopLeft(width, height).Moved(x, -y);
}

/// A stored setting that is either "ON" or absent.
struct DebugSwitch {
    // Also names the switch's row object, so two switches must not share a key.
    const char* key;
    const char* caption;
    // Both heights are distances from the top of the screen, as At takes them.
    double captionY;
    double buttonsY;
};

constexpr DebugSwitch kDebugSwitches[] = {
    {"DEBUG_ALLOC_VIEWER", "Alloc Viewer(FPS)", 270, 310},
    {"SINGLECAMPAIGN_DEBUG_MENU", "新進軍デバッグメニュー", 500, 530},
};

// "Off" removes the key instead of storing "OFF", which keeps the setting either "ON" or absent.
// The handlers copy the pointer `key`, which stays valid because it points to a literal in
// kDebugSwitches.
void BuildSwitch(Builder panel, const DebugSwitch& setting, HostSelectLoader& loader)
{
    const char* key = setting.key;
    Builder row = panel.Child(key, Fill());
    row.Label("Caption", At(50, setting.captionY, 450, 60), setting.caption,
              Theme::Small.Aligned(Align::TopLeft));
    row.Button("On", At(50, setting.buttonsY, 200, 60), "ON", kPlainButton).OnClick(loader, [key] {
        Service<StoredSettings>().SetString(key, "ON");
    });
    row.Button("Off", At(300, setting.buttonsY, 200, 60), "OFF", kPlainButton)
        .OnClick(loader, [key] { Service<StoredSettings>().Remove(key); });
}

Builder BuildDebugPanel(Builder canvas, HostSelectLoader& loader)
{
    Builder panel = canvas.Child("DebugPanel", Fill()).Hidden();
    panel.Panel("Box", At(40, 70, 500, 840), Theme::Plate)
        .Label("Title", Top(64).Inset(16), "client debug panel", Theme::Caption);
    for (const DebugSwitch& setting : kDebugSwitches) {
        BuildSwitch(panel, setting, loader);
    }
    // Clears the whole store, not just the two switches above.
    panel.Button("DeleteSettings", At(50, 390, 310, 60), "設定をすべて削除", kPlainButton)
        .OnClick(loader, [] { Service<StoredSettings>().Clear(); });
    panel.Button("Tutorial", At(50, 640, 310, 60), "チュートリアル", kPlainButton)
        .OnClick(loader, [] {
            Navigation::OpenScene(
                GlobalDefine::NameOf(EAssetBundleSceneNames::SingleCampaign_tutorial));
        });
    return panel;
}

Builder BuildHostSelector(Builder canvas)
{
    // The controller sits on the holder and not on the window, so it stays active while the window
    // is hidden.
    Builder holder = canvas.Child("HostSelector", Fill());
    auto& selector = holder.Add<HostSelectorController>();

    Builder box = holder.Panel("HostSelectWindow", Centered(580, 860), Theme::Scroll).Hidden();
    selector.HostSelectWindow = box;
    box.Title("Title", Top(420, 76).Inset(36), "接続先");
    box.Label("Uuid", Top(36).Inset(40, 120), "", Theme::InkSmall);

    Builder list =
        box.ScrollView("HostList", Fill({.left = 44, .right = 44, .top = 168, .bottom = 144}));
    selector.HostListRoot = list["Content"].Column(4);
    // Both line widgets are made hidden and outside the list's content; the controller gets them
    // beside the list's root.
    selector.HostListHeaderBase =
        box.Label("GroupLine", Top(56), "", Theme::InkFigure.Sized(28).Aligned(Align::Left))
            .Hidden();
    selector.HostListContentBase = box.Toggle("HostLine", Top(56), "").Hidden();

    // The controller is the handler's owner as well as its target, and what cancelling or saving
    // means is left to those who listen to its events.
    box.Button("CancelButton", BottomLeft(230, 80).Inset(44), "キャンセル")
        .OnClick(selector, [&selector] { selector.OnCancelClicked.Raise(); });
    box.Button("SaveButton", BottomRight(230, 80).Inset(44), "保存", Theme::RedButton)
        .OnClick(selector, [&selector] { selector.OnSaveClicked.Raise(); });
    return holder;
}

} // namespace

void BuildHostSelectorScene(Builder scene)
{
    auto& loader = scene.Child("HostSelectLoader").Add<HostSelectLoader>();

    Builder canvas = BuildBackdrop(scene);
    loader.hostSelector = BuildHostSelector(canvas);
    loader.debugPanel = BuildDebugPanel(canvas, loader);
    // Lies on the canvas and not in the panel, so that it can be reached while the panel is
    // hidden. It is 40 high and the panel's box starts at 70, so the two don't overlap.
    canvas.Button("ShowDebugPanel", At(0, 0, 200, 40), "show debug panel", kPlainButton.Sized(20))
        .OnClick(loader, &HostSelectLoader::TogglePanel);
}

} // namespace Lumbra
