/*
 * Turns relative paths into full ones inside one of the game's folders, and does the reading,
 * writing and deleting on full paths. The three path getters share ResolveWithin, whose empty
 * result stands for a refused path. ReadBinary and WriteBinary turn that empty path into a
 * failure.
 */
#include "foundation/content/FileManager.h"

#include "engine/core/Services.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>

namespace Orvell::FileManager {
namespace {

namespace fs = std::filesystem;

constexpr char kRefusedPath[] = "the path leads out of the game's folders";

// Works on the text alone, without asking the file system, so links are not followed: "/a/b/../c/"
// becomes "/a/c". The closing slash goes so that ResolveWithin can compare the results.
std::string Normalised(const std::string& path)
{
    std::string normal = fs::path(path).lexically_normal();
    if (normal.ends_with('/')) {
        normal.pop_back();
    }
    return normal;
}

} // namespace

std::string FileManager::GetPersistentDataPath(std::string_view path)
{
    return ResolveWithin(Service<Folders>().files, path);
}

std::string FileManager::GetDataPath(std::string_view path)
{
    return ResolveWithin(Service<Folders>().builtin, path);
}

std::string FileManager::GetCachePath(std::string_view path)
{
    return ResolveWithin(Service<Folders>().cache, path);
}

std::string FileManager::ResolveWithin(const std::string& folder, std::string_view path)
{
    // The system ends a path at a zero byte, so it would open another file than the one checked.
    if (folder.empty() || path.find('\0') != std::string_view::npos) {
        return {};
    }
    const std::string root = Normalised(folder);
    const std::string full = Normalised(fmt::format("{}/{}", root, path));
    // The slash after the root matters: with the root "/d/files", the path "../files2/x" becomes
    // "/d/files2/x", which begins with the root's text but lies outside it. An empty path gives
    // the root itself.
    return full == root || full.starts_with(root + '/') ? full : std::string();
}

bool FileManager::IsFileExists(const std::string& path)
{
    return Files::Exists(path);
}

Result<std::string> FileManager::ReadBinary(const std::string& path)
{
    if (path.empty()) {
        return Failure{kRefusedPath};
    }
    return Files::Read(path);
}

std::int64_t FileManager::GetTimeStamp(const std::string& path)
{
    struct stat status{};
    // A folder counts as missing too and gives -1.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_mtime : -1;
}

std::optional<std::string> FileManager::GetHash(const std::string& path)
{
    const Result<std::string> bytes = ReadBinary(path);
    return bytes ? std::optional(Md5Hex(*bytes)) : std::nullopt;
}

Result<> FileManager::WriteBinary(const std::string& path, std::string_view bytes)
{
    // A file in the folder's own place would be staged beside it, and block every later write.
    if (path.empty() || path == GetPersistentDataPath("")) {
        return Failure{kRefusedPath};
    }
    return Files::Write(path, bytes);
}

Result<> FileManager::CreateDirectory(const std::string& path)
{
    std::error_code error;
    // Folders that already exist are no error.
    fs::create_directories(path, error);
    if (error) {
        return Failure{fmt::format("cannot create {}: {}", path, error.message())};
    }
    return {};
}

Result<> FileManager::DeleteFile(const std::string& path)
{
    return IsFileExists(path) ? Files::Remove(path) : Result<>();
}

Result<> FileManager::DeleteAllFilesInDirectory(const std::string& path)
{
    try {
        if (fs::is_directory(path)) {
            // Subfolders go with all they hold. The first entry that cannot be removed throws and
            // ends the loop, so earlier ones are already gone.
            for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
                fs::remove_all(entry);
            }
        }
        return {};
    } catch (const fs::filesystem_error& error) {
        return Failure{error.what()};
    }
}

} // namespace Orvell::FileManager
