#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>

inline namespace Engine {
/// Whole-file operations on paths that the caller has already vetted.
namespace Files {

enum class Access { Everyone, OwnerOnly };

/// Whether a regular file is there.
bool Exists(const std::string& path);
Result<std::string> Read(const std::string& path);
/// Makes missing folders, writes under the temporary name `UnfinishedName(path)`, flushes it to the
/// disk and renames it over `path`. After a failure the earlier file is whole and no temporary file
/// is left; after a kill, the earlier file or the new one is whole.
Result<> Write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);
/// Where `Write` keeps a file's bytes until they are whole.
std::string UnfinishedName(const std::string& path);
/// Removes what a write that was cut short left of `path`; a missing file is no failure.
Result<> RemoveUnfinished(const std::string& path);
/// The same for every file in a folder and its subfolders, for when nothing is writing there; a
/// missing folder is no failure.
Result<> RemoveAllUnfinished(const std::string& folder);
/// A missing file is no failure.
Result<> Remove(const std::string& path);
/// Renames a damaged file to a free name ending in ".damaged", and gives that name.
Result<std::string> SetAside(const std::string& path);

} // namespace Files
} // namespace Engine
