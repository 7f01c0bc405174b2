/*
 * Opens a scene either directly or after fetching its bundle, and tells a derived component about
 * each stage through the hooks. The download reports through one lambda, and CheckConfig then
 * loads the bundle and opens the scene.
 */
#include "foundation/content/EasyLoadScene.h"

#include "engine/scene/Scenes.h"
#include "foundation/content/AssetBundleManager.h"

void EasyLoadScene::Setup(std::string host, std::string bundleName, std::string sceneName)
{
    m_strHost = std::move(host);
    m_strAssetbundleName = std::move(bundleName);
    m_strSceneName = std::move(sceneName);
}

void EasyLoadScene::LoadScene()
{
    if (m_bIsLocalMode) {
        Scenes::Load(m_strSceneName);
    } else {
        auto_startup();
    }
}

Routine EasyLoadScene::DownloadAndOpen()
{
    const auto report = [this](float progress, int index, bool complete, const std::string& error) {
        // The error is looked at first, so a report that is both complete and failed calls
        // DownloadError alone.
        if (!error.empty()) {
            DownloadError();
        } else if (complete) {
            DownloadCompleted();
        } else {
            // The file count is fixed at 1 because one bundle is requested.
            DownloadProgress(progress, index, 1);
        }
    };
    DownloadStart();
    AssetBundleManager::Initialize(m_strHost, 0);
    co_await AssetBundleManager::DownloadAssetBundle({m_strAssetbundleName}, report);
    co_await CheckConfig();
}

Routine EasyLoadScene::CheckConfig()
{
    co_await AssetBundleManager::LoadAssetBundle({m_strAssetbundleName},
                                                 [](bool, const std::string&) {});
    LoadSceneStart();
    Scenes::Load(m_strSceneName);
}
