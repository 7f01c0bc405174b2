#pragma once

#include "engine/scene/Component.h"

/// Downloads one bundle through AssetBundleManager and opens a scene from it. A derived component
/// overrides the hooks to show how far it has got.
class EasyLoadScene : public Component {
public:
    void Setup(std::string host, std::string bundleName, std::string sceneName);
    void LoadScene();
    /// Like LoadScene, but it downloads even in local mode.
    void auto_startup() { Start(DownloadAndOpen()); }
    /// Loads the bundle without the checked download, then the scene.
    Routine CheckConfig();

    /// Whether LoadScene opens the scene without any download.
    bool m_bIsLocalMode = false;
    /// The URL of the folder that holds the platform's bundle folder, with its closing slash.
    std::string m_strHost;
    std::string m_strAssetbundleName;
    std::string m_strSceneName;

protected:
    virtual void DownloadStart() {}
    virtual void DownloadError() {}
    virtual void DownloadCompleted() {}
    virtual void DownloadProgress(float /*progress*/, int /*fileIndex*/, int /*fileCount*/) {}
    virtual void LoadSceneStart() {}

private:
    Routine DownloadAndOpen();
};
