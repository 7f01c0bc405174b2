#include "engine/data/Files.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

inline namespace Engine {
namespace {

constexpr char kUnfinished[] = ".saving";

Failure Cannot(const std::string& verb, const std::string& path, const QFileDevice& file)
{
    return Failure{"cannot " + verb + " " + path + ": " + file.errorString().toStdString()};
}

} // namespace

bool Files::Exists(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isFile();
}

Result<std::string> Files::Read(const std::string& path)
{
    if (!Exists(path)) {
        return Failure{"cannot read " + path + ": no such file"};
    }
    QFile file(QString::fromStdString(path));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        return Cannot("read", path, file);
    }
    return bytes.toStdString();
}

Result<> Files::Write(const std::string& path, std::string_view bytes, Access access)
{
    // One fixed temporary name, so that what a killed write leaves is overwritten by the next
    // write of the same file, or swept by `RemoveUnfinished`.
    const std::string temporary = UnfinishedName(path);
    QFile file(QString::fromStdString(temporary));
    const std::string folder = QFileInfo(file.fileName()).absolutePath().toStdString();
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
        return Failure{"cannot write " + path + ": cannot make the folder " + folder + ": " +
                       error.message()};
    }
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         (access == Access::Everyone ||
                          file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) &&
                         file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
                         file.flush();
    if (!written || ::fsync(file.handle()) != 0) {
        // Named as what could not be written, so that a folder or file in its way can be found.
        Failure failure = written
                              ? Failure{"cannot write " + temporary + ": " + std::strerror(errno)}
                              : Cannot("write", temporary, file);
        file.remove();
        return failure;
    }
    file.close();
    // Unlike QFile::rename, this replaces the earlier file in one step.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        file.remove();
        return Failure{"cannot write " + path + ": " + reason};
    }
    return {};
}

std::string Files::UnfinishedName(const std::string& path)
{
    return path + kUnfinished;
}

Result<> Files::RemoveUnfinished(const std::string& path)
{
    return Remove(UnfinishedName(path));
}

Result<> Files::RemoveAllUnfinished(const std::string& folder)
{
    std::error_code error;
    std::error_code notAFile;
    std::vector<std::string> unfinished;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        if (entry->path().string().ends_with(kUnfinished) && entry->is_regular_file(notAFile)) {
            unfinished.push_back(entry->path());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        return Failure{"cannot look through " + folder + ": " + error.message()};
    }
    for (const std::string& path : unfinished) {
        if (Result<> removed = Remove(path); !removed) {
            return removed;
        }
    }
    return {};
}

Result<> Files::Remove(const std::string& path)
{
    if (QFile file(QString::fromStdString(path)); file.exists() && !file.remove()) {
        return Cannot("remove", path, file);
    }
    return {};
}

Result<std::string> Files::SetAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) {
        aside = path + "." + std::to_string(number) + ".damaged";
    }
    if (QFile file(QString::fromStdString(path)); !file.rename(QString::fromStdString(aside))) {
        return Cannot("set aside", path, file);
    }
    return aside;
}

} // namespace Engine
