/*
 * Reads bundle files from the files folder and keeps the loaded bundles in a map by name, which
 * the scene opening and asset lookups draw on. The asynchronous loads all pass through
 * LoadAndCache, which asks LoadBundle for a bundle that is not in the map yet; LoadBundle waits a
 * frame and hands over to SyncLoadBundle for the blocking read. GetAsset and GetLoadedAssetBundle
 * load nothing, so a bundle has to be kept before they can find it.
 */
#include "foundation/content/AssetLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "engine/scene/Scenes.h"
#include "foundation/content/FileManager.h"
#include "foundation/defines/GlobalDefine.h"

namespace Lumbra {

using Orvell::FileManager::FileManager;

AssetLoader& AssetLoader::Instance()
{
    // A reference to the service slot, not a copy: OnCreate fills the slot while the component is
    // added below, and the return then reads the new value through the same reference.
    const auto& instance = Service<Ref<AssetLoader>>();
    if (!instance) {
        Object& object = Instantiate("AssetLoader");
        // The kept bundles live in this component, so its object has to outlast a change of scene.
        object.KeepAcrossScenes();
        object.Add<AssetLoader>();
    }
    return *instance;
}

void AssetLoader::OnCreate()
{
    Service<Ref<AssetLoader>>() = this;
}

std::string AssetLoader::BundlePath(std::string_view name)
{
    return FileManager::GetPersistentDataPath(fmt::format("client_files/{}/{}/{}",
                                                          GlobalDefine::ASSETBUNDLE_DIRNAME,
                                                          GetActiveTargetPlatform(), name));
}

void AssetLoader::LoadBundleScene(std::string sceneName, std::vector<std::string> dependencies,
                                  std::function<void()> onFailed)
{
    Start(OpenScene(std::move(sceneName), std::move(dependencies), std::move(onFailed)));
}

Routine AssetLoader::OpenScene(std::string sceneName, std::vector<std::string> dependencies,
                               std::function<void()> onFailed)
{
    // Bundles are kept under the lower-case name, while Scenes::Load gets the name as it was
    // given: "Stage01" looks for the bundle "stage01" and opens the scene "Stage01".
    const std::string bundleName = ToLower(sceneName);
    // A scene bundle that is already kept skips its dependencies as well; they are not checked
    // again.
    if (!loadedAssets.contains(bundleName)) {
        co_await LoadAndCacheBundles(std::move(dependencies));
    }
    const BundlePtr bundle = co_await LoadAndCache(bundleName);
    // Without the bundle the scene is not tried at all, and both kinds of failure end in the one
    // onFailed call.
    const bool opened = bundle && Scenes::Load(sceneName);
    if (!opened && onFailed) {
        onFailed();
    }
}

Task<AssetLoader::Bundles> AssetLoader::LoadAndCacheBundles(std::vector<std::string> names)
{
    Bundles bundles;
    for (const std::string& name : names) {
        // The result holds just the bundles that loaded, so it can be shorter than the names and
        // its positions need not match theirs.
        if (BundlePtr bundle = co_await LoadAndCache(name)) {
            bundles.push_back(std::move(bundle));
        }
    }
    co_return bundles;
}

void AssetLoader::LoadAndCacheBundles(std::vector<std::string> names, Owner owner,
                                      std::function<void(const Bundles&)> onLoaded)
{
    Start(LoadThenCall(std::move(names), Owned(std::move(owner), std::move(onLoaded))));
}

Routine AssetLoader::LoadThenCall(std::vector<std::string> names,
                                  std::function<void(const Bundles&)> onLoaded)
{
    onLoaded(co_await LoadAndCacheBundles(std::move(names)));
}

Task<BundlePtr> AssetLoader::LoadAndCache(std::string name)
{
    if (!loadedAssets.contains(name)) {
        const BundlePtr bundle = co_await LoadBundle(name);
        if (!bundle) {
            co_return nullptr;
        }
        // Another routine may have stored the same name during the wait. emplace then leaves that
        // entry alone, and the lookup below gives both callers the same bundle.
        loadedAssets.emplace(name, bundle);
    }
    co_return loadedAssets.at(name);
}

Task<BundlePtr> AssetLoader::LoadBundle(std::string name)
{
    co_await NextFrame();
    co_return SyncLoadBundle(name);
}

BundlePtr AssetLoader::SyncLoadBundle(const std::string& name)
{
    Result<std::string> bytes = FileManager::ReadBinary(BundlePath(name));
    if (!bytes) {
        Log::Error("cannot load the bundle {}: {}", name, bytes.Error());
        return nullptr;
    }
    const Result<BundlePtr> bundle = Bundle::Load(name, *std::move(bytes));
    if (!bundle) {
        Log::Write(bundle.Error());
    }
    return bundle.ValueOr(nullptr);
}

Template AssetLoader::GetAsset(const std::string& bundleName, std::string_view name,
                               bool logsMissing) const
{
    const auto bundle = loadedAssets.find(bundleName);
    // A bundle that is not kept and a template that is not in it both end as an empty result, with
    // the same log line.
    Template found = bundle == loadedAssets.end() ? nullptr : bundle->second->FindTemplate(name);
    if (!found && logsMissing) {
        Log::Error("asset bundle({})にname({})のObjectはありませんでした", bundleName, name);
    }
    return found;
}

BundlePtr AssetLoader::GetLoadedAssetBundle(const std::string& name) const
{
    const auto bundle = loadedAssets.find(name);
    if (bundle == loadedAssets.end()) {
        Log::Error("not loaded asset category{}", name);
        return nullptr;
    }
    return bundle->second;
}

} // namespace Lumbra
