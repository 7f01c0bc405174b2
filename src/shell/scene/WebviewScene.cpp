#include "engine/host/WebView.h"
#include "shell/scene/ShellScenes.h"
#include "shell/webview/WebviewController.h"

namespace Lumbra {

void BuildWebviewScene(Builder scene)
{
    // Seen only while the page is away: behind a desktop dialog, and while a battle loads.
    BuildBackdrop(scene);

    auto& controller = scene.Child(WebviewController::kObjectName).Add<WebviewController>();
    controller.webview = scene.Child("Webview").Add<WebView>();
}

} // namespace Lumbra
