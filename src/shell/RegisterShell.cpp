#include "shell/RegisterShell.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/defines/GlobalDefine.h"
#include "shell/desktop/CanvasAlertBase.h"
#include "shell/scene/ShellScenes.h"

void Lumbra::RegisterShell()
{
    Scenes::Register(GlobalDefine::NameOf(ESceneNames::Title), BuildTitleScene);
    Scenes::Register(GlobalDefine::NameOf(ESceneNames::Login), BuildLoginScene);
    Scenes::Register(GlobalDefine::NameOf(ESceneNames::Webview), BuildWebviewScene);
    Scenes::Register(GlobalDefine::NameOf(ESceneNames::HostSelector), BuildHostSelectorScene);

    using Desktop::CanvasAlertBase;
    Resources::RegisterTemplate(CanvasAlertBase::PathCanvasAlertCommon, BuildCommonAlert);
    Resources::RegisterTemplate(CanvasAlertBase::PathCanvasAlertSound, BuildSoundAlert);
    Resources::RegisterTemplate(CanvasAlertBase::PathCanvasAlertWindow, BuildWindowAlert);
}
