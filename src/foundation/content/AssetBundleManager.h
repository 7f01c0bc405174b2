#pragma once

#include "engine/resources/Bundle.h"

/// Fetches bundles straight from a URL, through a cache on disk that goes by a version number. Its
/// settings and bundles outlive the component. Before Initialize nothing happens.
class AssetBundleManager : public Component {
public:
    /// The error text is empty unless the download failed.
    using OnDownloadProgressUpdate =
        std::function<void(float progress, int fileIndex, bool complete, const std::string& error)>;
    using OnLoadComplete = std::function<void(bool success, const std::string& error)>;
    using OnAsyncLoadAssetComplete = std::function<void(Template asset, bool success)>;

    static AssetBundleManager& Instance();

    /// Bundles that are already loaded stay.
    static void Initialize(const std::string& folderUrl, int version);
    static bool IsEnabled();
    static std::string& AssetBundleDirectoryURL();
    static int& Version();

    /// Fetches and loads the bundles, each checked against the CRC in its manifest if it has one.
    /// A failure is told to the handler and then thrown.
    static Routine DownloadAssetBundle(std::vector<std::string> names,
                                       OnDownloadProgressUpdate onProgress);
    /// Loads those that are not loaded yet, unchecked. A failure is told and then thrown.
    static Routine LoadAssetBundle(std::vector<std::string> names, OnLoadComplete onComplete);

    static Template GetAsset(const std::string& bundleName, std::string_view name);
    /// Answers in the next frame, or at once when the bundle is not loaded.
    void GetAssetAsync(const std::string& bundleName, std::string_view name,
                       const OnAsyncLoadAssetComplete& onComplete);
    static std::vector<std::string> GetAllAssetBundleName();

    static void Unload();
    static void Unload(const std::string& bundleName);
};
