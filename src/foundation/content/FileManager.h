#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvell::FileManager {

/// The game's files. Every path that holds text from a server or a page is made here.
///
/// A path that would leave its folder comes back empty, and every operation takes the empty path
/// as a file that is missing and cannot be written. Never append to a path; ask for the whole.
class FileManager {
public:
    FileManager() = delete;

    /// The full path of a downloaded file. A leading slash makes no difference.
    static std::string GetPersistentDataPath(std::string_view path);
    /// The full path of a built-in asset.
    static std::string GetDataPath(std::string_view path);
    static std::string GetCachePath(std::string_view path);
    /// The normalised full path of `path` within `folder`; empty if it leads out of the folder.
    static std::string ResolveWithin(const std::string& folder, std::string_view path);

    static bool IsFileExists(const std::string& path);
    static Result<std::string> ReadBinary(const std::string& path);
    /// When the file was last written, in whole Unix seconds; -1 if it is missing.
    static std::int64_t GetTimeStamp(const std::string& path);
    /// The MD5 of the file as 32 lower-case hexadecimal digits.
    static std::optional<std::string> GetHash(const std::string& path);

    /// Makes missing folders. After a failure the earlier file is still whole.
    static Result<> WriteBinary(const std::string& path, std::string_view bytes);
    static Result<> CreateDirectory(const std::string& path);
    /// A missing file is no failure.
    static Result<> DeleteFile(const std::string& path);
    /// Empties the folder, which itself stays. A missing folder is no failure.
    static Result<> DeleteAllFilesInDirectory(const std::string& path);
};

} // namespace Orvell::FileManager
