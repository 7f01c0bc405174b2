#include "shell/history/HistoryInfo.h"

#include "engine/host/WebView.h"
#include "engine/scene/Scenes.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/WebviewSchedule.h"
#include "shell/Navigation.h"
#include "shell/webview/WebviewController.h"

namespace Lumbra {

void WebviewHistoryInfo::Go() const
{
    if (Scenes::Current() != GlobalDefine::NameOf(ESceneNames::Webview)) {
        OpenWebview(Url);
    } else if (const Ref<WebView> view = WebviewController::FindView()) {
        view->Load(Url);
    }
}

void SceneHistoryInfo::Go() const
{
    Navigation::OpenScene(SceneName);
    if (const Ref<WebView> view = WebviewController::FindView()) {
        view->Hide();
    }
}

} // namespace Lumbra
