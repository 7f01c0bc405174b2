/*
 * Creates, copies and deletes folder trees and reports trouble as a `Result`. Both kinds of copy
 * go through the recursive `CopyTree`, and `Attempt` turns filesystem exceptions from copying and
 * deleting into a `Failure`. `MakeDirectory` leaves resolving the path and creating the folder to
 * `FileManager`.
 */
#include "foundation/util/EditDirectory.h"

#include "engine/core/Services.h"
#include "engine/host/Folders.h"
#include "foundation/content/FileManager.h"

#include <filesystem>

namespace EditDirectory {
namespace {

namespace fs = std::filesystem;
using Orvell::FileManager::FileManager;

template <class Work>
Result<> Attempt(Work work)
{
    try {
        work();
        // Other exceptions, such as `std::bad_alloc`, pass on to the caller.
        return {};
    } catch (const fs::filesystem_error& error) {
        return Failure{error.what()};
    }
}

void CopyTree(const fs::path& source, const fs::path& target, const std::string& suffix)
{
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) {
        fs::path copy = target / entry.path().filename();
        if (entry.is_directory()) {
            CopyTree(entry.path(), copy, suffix);
        } else {
            // The suffix goes after the extension: "a.png" with ".bak" becomes "a.png.bak".
            // Folders keep their names.
            fs::copy_file(entry.path(), copy += suffix, fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace

Result<> MakeDirectory(const std::string& path, const std::string& root)
{
    fs::path folder(path);
    if (folder.filename().string().find('.') != std::string::npos) {
        folder.remove_filename();
    }
    return FileManager::CreateDirectory(root.empty()
                                            ? FileManager::GetPersistentDataPath(folder.string())
                                            : FileManager::ResolveWithin(root, folder.string()));
}

Result<> CopyAndReplace(const std::string& source, const std::string& target)
{
    return Attempt([&] {
        // Throws for a missing source while the target is still whole.
        const fs::path from = fs::canonical(source);
        // `CopyTree` merges into a folder that exists, so the old target has to go first or its
        // extra files would survive.
        fs::remove_all(target);
        CopyTree(from, target, "");
    });
}

Result<> AddCopy(const std::string& source, const std::string& target, const std::string& suffix)
{
    const fs::path above = (fs::path(Service<Folders>().builtin) / "..").lexically_normal();
    // An absolute `target` replaces `above` altogether when the two are joined with `/`.
    return Attempt([&] { CopyTree(source, above / target, suffix); });
}

Result<> Delete(const std::string& folder)
{
    return Attempt([&] { fs::remove_all(folder); });
}

} // namespace EditDirectory
