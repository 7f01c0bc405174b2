#pragma once

#include "engine/scene/Object.h"
#include "foundation/defines/GlobalDefine.h"

namespace Lumbra {

/// Leaves the host selector's scene as soon as it starts. A developer who wants to stay there
/// disables this component.
class HostSelectLoader : public Component {
public:
    /// The developer panel and the host selector take turns on the screen.
    void TogglePanel()
    {
        const bool isVisiblePanel = !debugPanel->IsActive();
        debugPanel->SetActive(isVisiblePanel);
        hostSelector->SetActive(!isVisiblePanel);
    }

    Ref<Object> debugPanel;
    Ref<Object> hostSelector;

private:
    void OnStart() override { LoadScene(ESceneNames::Webview); }
};

} // namespace Lumbra
