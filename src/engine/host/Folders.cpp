#include "engine/host/Folders.h"

#include <filesystem>

inline namespace Engine {

std::string Folders::BuiltinBesideExecutable()
{
    std::error_code ignored;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return executable.parent_path().parent_path() / "content/builtin";
}

} // namespace Engine
