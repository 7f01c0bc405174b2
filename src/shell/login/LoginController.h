#pragma once

#include "engine/scene/Component.h"

class ResourcesDownloadCheck;
class ResourceUIController;

namespace Lumbra {

class ResourceManageOperator;
struct LumbraLoginResponse;

/// Logs the device in, brings the resources up to date, and goes on to the web view.
class LoginController : public Component {
public:
    /// For developers: the next login scene opens the host selector in place of logging in.
    static bool& GotoHostSelector();

    void WebviewButton_OnClicked();
    void GvgButton_OnClicked();

    Ref<ResourceUIController> resourceUIController;
    Ref<ResourcesDownloadCheck> resourcesDownloadCheck;
    /// Shown until the server has answered.
    Ref<Object> connectingSign;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RequestLoginRegister();
    void LoginSuccessCallback(const LumbraLoginResponse& answer);
    void LoginErrorCallback();

    void afterLoginSuccessed();
    void StartDownload();
    void ResourceManager_OnFinish();
    void PlayOpeningMovie();
    void transitionWebviewScene();

    Ref<ResourceManageOperator> resourceManageOperator;
};

} // namespace Lumbra
