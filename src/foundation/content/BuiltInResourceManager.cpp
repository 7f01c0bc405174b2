/*
 * Finds built-in files that the files folder lacks and copies them there, a few per frame. Scan
 * fills the list and Transfer hands Copy its own copy of it, so a later Scan does not disturb a
 * running transfer.
 */
#include "foundation/content/BuiltInResourceManager.h"

#include "engine/data/Text.h"
#include "engine/scene/Object.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/GZipUtil.h"
#include "foundation/content/ResourceManageOperator.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Orvell::FileManager::FileManager;

constexpr char PATH_BUILT_IN[] = "BuiltIn";
constexpr int kFilesPerFrame = 10;

} // namespace

BuiltInResourceManager& BuiltInResourceManager::Instance()
{
    const auto found = FindOfType<BuiltInResourceManager>();
    return found ? *found : Instantiate("BuiltInResourceManager").Add<BuiltInResourceManager>();
}

bool BuiltInResourceManager::Scan()
{
    pathBuiltInList.clear();
    const std::string folder = FileManager::GetDataPath(PATH_BUILT_IN);
    // With the error code a missing folder gives an empty walk instead of an exception, so Scan
    // returns false.
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
        // Cutting off the folder leaves the slash in front: "<folder>/a/b.bin" becomes "/a/b.bin",
        // which Copy can append straight to the folder's name.
        const std::string path = entry.path().string().substr(folder.size());
        if (entry.is_regular_file() && !Contains(path, "meta") && !FileExist(path)) {
            pathBuiltInList.push_back(path);
        }
    }
    return !pathBuiltInList.empty();
}

bool BuiltInResourceManager::FileExist(std::string_view path)
{
    // Counted as present, so that Scan never lists it.
    return path.ends_with(".DS_Store") ||
           FileManager::IsFileExists(
               FileManager::GetPersistentDataPath(Lumbra::GZipUtil::UnpackedPath(path)));
}

Result<> BuiltInResourceManager::SaveLocalStorage(std::string_view path, std::string_view bytes)
{
    return Lumbra::ResourceManageOperator::SaveResource(path, bytes);
}

Routine BuiltInResourceManager::Copy(std::vector<std::string> paths)
{
    int copied = 0;
    for (const std::string& path : paths) {
        const auto bytes = FileManager::ReadBinary(FileManager::GetDataPath(PATH_BUILT_IN + path));
        const Result<> saved = bytes ? SaveLocalStorage(path, *bytes) : Failure{bytes.Error()};
        if (!saved) {
            Log::Error("cannot copy the built-in file {}: {}", path, saved.Error());
            // The first failure ends the run. Files copied before it stay, and a new Scan leaves
            // them out.
            co_return;
        }
        if (++copied % kFilesPerFrame == 0) {
            co_await NextFrame();
        }
    }
}
