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
/// Makes missing folders, writes under a temporary name and renames. After a failure the earlier
/// file is whole and no temporary file is left.
Result<> Write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);
/// A missing file is no failure.
Result<> Remove(const std::string& path);
/// Renames a damaged file to a free name ending in ".damaged", and gives that name.
Result<std::string> SetAside(const std::string& path);

} // namespace Files
} // namespace Engine
