#include "shell/Navigation.h"

#include "engine/core/Log.h"
#include "engine/data/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/WebviewSchedule.h"
#include "shell/desktop/DesktopEdition.h"
#include "shell/history/HistoryManager.h"

namespace Lumbra::Navigation {
namespace {

/// A bundle scene's name is also the name of its file.
bool IsPlainName(std::string_view name)
{
    return name.find_first_of("/\\") == std::string_view::npos && !Contains(name, "..");
}

void FallBackToWebview()
{
    LoadScene(ESceneNames::Webview);
}

} // namespace

void PushCurrentScene()
{
    HistoryManager::Instance().PushSceneHistory(Scenes::Current());
}

void PopCurrentScene()
{
    HistoryManager::Instance().PopRemoveInHistoryStack(Scenes::Current());
}

void GoBack()
{
    HistoryManager::Instance().HistoryBack();
}

bool IsBackKeyDown()
{
    return Service<Input>().KeyDown(Key::Back) &&
           !Desktop::DesktopEdition::Instance().IsDialogOpen();
}

void GoBackOnBackKey()
{
    if (IsBackKeyDown()) {
        GoBack();
    }
}

void OpenPage(std::string_view path)
{
    OpenWebview(GlobalDefine::CreateConnectionUrl(path));
}

void LeaveForPage(std::string_view path)
{
    PopCurrentScene();
    OpenPage(path);
}

void OpenScene(const std::string& sceneName)
{
    if (!IsPlainName(sceneName)) {
        Log::Error("refused the scene name \"{}\"", sceneName);
        FallBackToWebview();
    } else if (!GlobalDefine::IsBuiltInScene(sceneName)) {
        AssetLoader::Instance().LoadBundleScene(sceneName, {GlobalDefine::kSharedBundle},
                                                FallBackToWebview);
    } else if (!Scenes::Load(sceneName)) {
        FallBackToWebview();
    }
}

} // namespace Lumbra::Navigation
