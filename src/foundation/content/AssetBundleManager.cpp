/*
 * Downloads bundles or reads them from the disk cache, and keeps them by name in one shared State
 * that the static methods use. Both DownloadAssetBundle and LoadAssetBundle go through Obtain,
 * which tries the cache and then the URL, and Admit, which checks and stores the bundle.
 * Initialize must come first, as it sets the address and the version, and an asset can be found
 * once its bundle is loaded.
 */
#include "foundation/content/AssetBundleManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/data/Compression.h"
#include "engine/data/Text.h"
#include "engine/net/Transfer.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/content/FileManager.h"

namespace {

using Orvell::FileManager::FileManager;
using Checksum = std::optional<std::int64_t>;

// Kept as a service, apart from the component, so the static methods work without an instance.
struct State {
    bool isEnabled = false;
    std::string baseURL;
    int ver = -1;
    std::map<std::string, BundlePtr> bundleDic;
};

// Takes the number between "CRC: " and the end of that line. A value such as 2864434397 doesn't
// fit a signed 32-bit integer, hence the 64-bit type. If the manifest can't be fetched there is no
// checksum, and Admit skips the comparison.
Checksum ChecksumIn(const Transfer& manifest)
{
    const std::string afterLabel = SplitOnce(manifest.Text(), "CRC: ").second;
    return manifest.Succeeded() ? ParseLong(SplitOnce(afterLabel, "\n").first) : std::nullopt;
}

// The checksum is compared before the bytes are parsed, and a bundle enters the dictionary only
// after both steps succeed. One with the same name is replaced.
Result<> Admit(const std::string& name, const std::string& bytes, Checksum checksum)
{
    if (checksum && *checksum != Crc32(bytes)) {
        return Failure{fmt::format("the bundle {} has the wrong checksum", name)};
    }
    const Result<BundlePtr> bundle = Bundle::Load(name, bytes);
    if (!bundle) {
        return Failure{bundle.Error()};
    }
    Service<State>().bundleDic[name] = *bundle;
    return {};
}

/// Loads a bundle from the cache on disk or else from its URL.
Task<Result<>> Obtain(std::string name, Checksum checksum, std::function<void(float)> onProgress)
{
    const State& state = Service<State>();
    // The version is part of the path, so going from 3 to 4 makes the files under bundles/3 go
    // unused and fetches the bundles anew.
    const std::string path =
        FileManager::GetCachePath(fmt::format("bundles/{}/{}", state.ver, name));
    // A cached file that fails the check or doesn't load is no error: the code goes on to download
    // it, and the new copy is written to the same path.
    if (const auto kept = FileManager::ReadBinary(path); kept && Admit(name, *kept, checksum)) {
        co_return {};
    }
    const Transfer transfer({state.baseURL + name});
    while (!transfer.IsDone()) {
        onProgress(transfer.Progress());
        co_await NextFrame();
    }
    if (!transfer.Succeeded()) {
        co_return Failure{transfer.Error()};
    }
    // Written to disk only once admitted, so a bad download never enters the cache. A failed write
    // is returned as a failure, though the bundle is already loaded by then.
    const Result<> admitted = Admit(name, transfer.Text(), checksum);
    co_return admitted ? FileManager::WriteBinary(path, transfer.Text()) : admitted;
}

} // namespace

AssetBundleManager& AssetBundleManager::Instance()
{
    auto& instance = Service<Ref<AssetBundleManager>>();
    if (!instance) {
        instance = Instantiate("AssetBundleManager").Add<AssetBundleManager>();
    }
    return *instance;
}

void AssetBundleManager::Initialize(const std::string& folderUrl, int version)
{
    State& state = Service<State>();
    state.isEnabled = true;
    // The platform name is appended directly, so folderUrl must end with a slash.
    state.baseURL = folderUrl + Lumbra::AssetLoader::GetActiveTargetPlatform() + "/";
    state.ver = version;
}

bool AssetBundleManager::IsEnabled()
{
    return Service<State>().isEnabled;
}

std::string& AssetBundleManager::AssetBundleDirectoryURL()
{
    return Service<State>().baseURL;
}

int& AssetBundleManager::Version()
{
    return Service<State>().ver;
}

Routine AssetBundleManager::DownloadAssetBundle(std::vector<std::string> names,
                                                OnDownloadProgressUpdate onProgress)
{
    // When not enabled, it ends without calling the handler.
    if (!IsEnabled()) {
        co_return;
    }
    int fileIndex = 0;
    float progress = 0;
    // Remembers the latest value, so a failure can be reported at the progress reached. Progress
    // is that of the current file, while fileIndex tells which one it is.
    const auto report = [&](float now) { onProgress(progress = now, fileIndex, false, ""); };
    for (const std::string& name : names) {
        const std::string url = AssetBundleDirectoryURL() + name;
        // The manifest is fetched even for a cached bundle, so that the file on disk is checked
        // too.
        const Checksum checksum = ChecksumIn(co_await Fetch({url + ".manifest"}));
        if (const Result<> obtained = co_await Obtain(name, checksum, report); !obtained) {
            onProgress(progress, fileIndex, false, obtained.Error());
            throw std::runtime_error(fmt::format("{} : {}", url, obtained.Error()));
        }
        ++fileIndex;
    }
    // By now fileIndex equals the number of names: three bundles report 0, 1 and 2, then 3 with
    // complete set.
    onProgress(1, fileIndex, true, "");
}

Routine AssetBundleManager::LoadAssetBundle(std::vector<std::string> names,
                                            OnLoadComplete onComplete)
{
    if (!IsEnabled()) {
        co_return;
    }
    for (const std::string& name : names) {
        if (Service<State>().bundleDic.contains(name)) {
            continue;
        }
        // An empty checksum means that Admit compares nothing. Bundles loaded before a failure
        // stay loaded.
        if (const Result<> obtained = co_await Obtain(name, {}, [](float) {}); !obtained) {
            onComplete(false, obtained.Error());
            throw std::runtime_error("error : " + obtained.Error());
        }
    }
    onComplete(true, "");
}

Template AssetBundleManager::GetAsset(const std::string& bundleName, std::string_view name)
{
    const auto& bundles = Service<State>().bundleDic;
    if (const auto bundle = bundles.find(bundleName); bundle != bundles.end()) {
        return bundle->second->FindTemplate(name);
    }
    // Logged only when enabled, because without Initialize no bundle is expected to be there.
    if (IsEnabled()) {
        Log::Error("Could not load {}. because {} has not loaded.", name, bundleName);
    }
    return nullptr;
}

void AssetBundleManager::GetAssetAsync(const std::string& bundleName, std::string_view name,
                                       const OnAsyncLoadAssetComplete& onComplete)
{
    if (Service<State>().bundleDic.contains(bundleName)) {
        // The asset is looked up now and only its delivery waits. Success means that the bundle is
        // loaded, whatever the lookup gave.
        After(0s, [onComplete, asset = GetAsset(bundleName, name)] { onComplete(asset, true); });
    } else {
        onComplete(nullptr, false);
    }
}

std::vector<std::string> AssetBundleManager::GetAllAssetBundleName()
{
    std::vector<std::string> names;
    for (const auto& [name, bundle] : Service<State>().bundleDic) {
        names.push_back(name);
    }
    return names;
}

void AssetBundleManager::Unload()
{
    // The settings and the files on disk stay, so LoadAssetBundle can bring the bundles back from
    // the cache.
    Service<State>().bundleDic.clear();
}

void AssetBundleManager::Unload(const std::string& bundleName)
{
    Service<State>().bundleDic.erase(bundleName);
}
