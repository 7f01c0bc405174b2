#pragma once

#include "engine/resources/Bundle.h"

namespace Lumbra {

/// Loads downloaded bundles from their files, keeps them by name and opens the scenes in them.
class AssetLoader : public Component {
public:
    using Bundles = std::vector<BundlePtr>;

    static AssetLoader& Instance();
    static constexpr const char* GetActiveTargetPlatform() { return "Android"; }
    /// The full path of a bundle's file.
    static std::string BundlePath(std::string_view name);

    /// Loads the dependencies, the bundle named like the scene in lower case, and then the scene.
    /// If the scene cannot be had, that is logged, `onFailed` is called and the current one stays.
    void LoadBundleScene(std::string sceneName, std::vector<std::string> dependencies,
                         std::function<void()> onFailed = {});

    /// Loads and keeps the bundles, one after another. One that fails is logged and left out.
    Task<Bundles> LoadAndCacheBundles(std::vector<std::string> names);
    /// The same, run by the loader. `onLoaded` is dropped if its owner is gone by then.
    void LoadAndCacheBundles(std::vector<std::string> names, Owner owner,
                             std::function<void(const Bundles&)> onLoaded);

    /// Loads a bundle in the next frame, without keeping it. A failure is logged and gives none.
    static Task<BundlePtr> LoadBundle(std::string name);
    /// Like LoadBundle, at once.
    static BundlePtr SyncLoadBundle(const std::string& name);

    /// A template of a kept bundle; empty when either is missing.
    Template GetAsset(const std::string& bundleName, std::string_view name,
                      bool logsMissing = true) const;
    /// None, with an error log, when it is not kept.
    BundlePtr GetLoadedAssetBundle(const std::string& name) const;
    /// Unloads a kept bundle. What the current scene has taken from it goes on working.
    void DisposeLoadedAsset(const std::string& name) { loadedAssets.erase(name); }

private:
    void OnCreate() override;

    Routine OpenScene(std::string sceneName, std::vector<std::string> dependencies,
                      std::function<void()> onFailed);
    Routine LoadThenCall(std::vector<std::string> names,
                         std::function<void(const Bundles&)> onLoaded);
    Task<BundlePtr> LoadAndCache(std::string name);

    std::map<std::string, BundlePtr> loadedAssets;
};

} // namespace Lumbra
