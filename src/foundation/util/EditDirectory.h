#pragma once

#include "engine/core/Result.h"

#include <string>

/// Makes, copies and deletes folders.
namespace EditDirectory {

/// Makes the folders of `path` under `root`, by default the downloaded files' folder. A last part
/// with a dot is taken for a file name. Fails for a path that leads out of the root.
Result<> MakeDirectory(const std::string& path, const std::string& root = {});

/// Makes `target` an exact copy of `source`.
Result<> CopyAndReplace(const std::string& source, const std::string& target);
/// Copies every file below `source` into `target` with `suffix` after its name. A relative target
/// counts from the folder above the built-in content.
Result<> AddCopy(const std::string& source, const std::string& target, const std::string& suffix);
/// Deletes a folder with all that is in it. A missing one is no failure.
Result<> Delete(const std::string& folder);

} // namespace EditDirectory
