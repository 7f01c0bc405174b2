#include "foundation/content/SavedPictures.h"

#include "engine/core/Log.h"
#include "engine/data/Text.h"
#include "engine/net/Transfer.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/ResourceManageOperator.h"
#include "foundation/net/WWWClient.h"

#include <fmt/core.h>

namespace Lumbra {
namespace {

using Orvell::FileManager::FileManager;

std::size_t HashOf(std::string_view bytes)
{
    return std::hash<std::string_view>()(bytes);
}

bool IsPictureFile(std::string_view path)
{
    const std::string name = ToLower(path);
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

/// Whether a copy that does not decode was a picture cut short. The server names its files, often
/// without an ending, so what the copy holds tells as much as its name: a picture's beginning, or
/// nothing at all. A table, sound or bundle named in a picture's place is whole and needed
/// elsewhere.
bool IsTornPicture(std::string_view path, std::string_view bytes)
{
    return IsPictureFile(path) || Texture::BeginsAsPicture(bytes);
}

void LogDamaged(std::string_view path, std::string_view damage)
{
    Log::Error("the saved picture {} is damaged ({}), so it is fetched again", path, damage);
}

void LogLeftForDownload(std::string_view fullPath)
{
    Log::Error("the saved file {} is no picture, so it is left as it is and the picture is "
               "downloaded without a copy",
               fullPath);
}

void DeleteTorn(const std::string& fullPath)
{
    if (const Result<> deleted = FileManager::DeleteFile(fullPath); !deleted) {
        Log::Write(deleted.Error());
    }
}

} // namespace

SavedPictures::Found SavedPictures::Read(std::string_view path, std::function<void()> onFetched)
{
    const std::string fullPath = FileManager::GetPersistentDataPath(path);
    // Deleted meanwhile, but coming.
    if (const auto coming = Instance().fetching_.find(fullPath);
        coming != Instance().fetching_.end()) {
        if (onFetched) {
            coming->second.push_back(std::move(onFetched));
        }
        return {nullptr, true};
    }
    const Result<std::string> bytes = FileManager::ReadBinary(fullPath);
    // Until its copy is saved after all, as by the next resource download.
    if (const auto unsaved = Instance().unsaved_.find(fullPath);
        unsaved != Instance().unsaved_.end()) {
        if (!bytes) {
            return {unsaved->second};
        }
        Instance().unsaved_.erase(unsaved);
    }
    return bytes ? Decode(path, *bytes, std::move(onFetched)) : Found{};
}

SavedPictures::Found SavedPictures::Decode(std::string_view path, std::string_view bytes,
                                           std::function<void()> onFetched)
{
    SavedPictures& self = Instance();
    const std::string fullPath = FileManager::GetPersistentDataPath(path);
    const Found found = self.DecodeOrDiscard(fullPath, bytes);
    if (!found.texture && !found.isComing) {
        Log::Error("the saved file {} is no picture, so it is left as it is and shown as missing",
                   fullPath);
    }
    if (!found.isComing) {
        return found;
    }
    const auto [waiting, isFirst] = self.fetching_.try_emplace(fullPath);
    if (onFetched) {
        waiting->second.push_back(std::move(onFetched));
    }
    if (isFirst) {
        const std::string source = fmt::format("{}{}", path.starts_with('/') ? "" : "/", path);
        self.Start(self.FetchAgain(fullPath, ResourceManageOperator::UrlOf(source)));
    }
    return found;
}

SavedPictures::Found SavedPictures::ReadOrDiscard(std::string_view path)
{
    const std::string fullPath = FileManager::GetPersistentDataPath(path);
    const Result<std::string> bytes = FileManager::ReadBinary(fullPath);
    if (!bytes) {
        return {};
    }
    const Found found = Instance().DecodeOrDiscard(fullPath, *bytes);
    if (!found.texture && !found.isComing) {
        LogLeftForDownload(fullPath);
    }
    return found;
}

SavedPictures::Found SavedPictures::DecodeOrDiscard(const std::string& fullPath,
                                                    std::string_view bytes)
{
    std::erase_if(shown_, [](const auto& entry) { return entry.second.texture.expired(); });
    // A copy saved anew is another picture under the same name.
    const std::size_t fileHash = HashOf(bytes);
    if (const auto shown = shown_.find(fullPath);
        shown != shown_.end() && shown->second.fileHash == fileHash) {
        return {shown->second.texture.lock()};
    }
    const Result<TexturePtr> texture = Texture::Decode(bytes);
    if (texture) {
        shown_[fullPath] = {fileHash, *texture};
        return {*texture};
    }
    if (!IsTornPicture(fullPath, bytes)) {
        return {};
    }
    LogDamaged(fullPath, texture.Error());
    DeleteTorn(fullPath);
    return {nullptr, true};
}

bool SavedPictures::Discard(const std::string& fullPath, std::string_view beginning,
                            std::string_view damage)
{
    if (!IsTornPicture(fullPath, beginning)) {
        LogLeftForDownload(fullPath);
        return false;
    }
    LogDamaged(fullPath, damage);
    DeleteTorn(fullPath);
    return true;
}

Routine SavedPictures::FetchAgain(std::string path, std::string url)
{
    // As the resource download asks, with no session: the pictures may come from another host.
    const Transfer answer = co_await Fetch({url, {{"User-Agent", WWWClient::GetUserAgent()}}},
                                           WWWClient::DEFAULT_TIMEOUT_SEC);
    // Kept until everybody who waits has read it again, so that it is decoded once.
    Result<TexturePtr> fresh = Failure{"no answer in time"};
    if (answer.IsDone()) {
        fresh = answer.Error().empty() ? Texture::Decode(answer.Text()) : Failure{answer.Error()};
    }
    if (!fresh) {
        Log::Error("the damaged picture {} cannot be fetched again from {}: {}", path, url,
                   fresh.Error());
    } else if (const Result<> saved = FileManager::WriteBinary(path, answer.Text()); !saved) {
        // A picture in hand is shown to those who wait, though its copy cannot be kept.
        Log::Write(saved.Error());
        unsaved_[path] = *fresh;
    } else {
        shown_[path] = {HashOf(answer.Text()), *fresh};
    }
    auto waiting = fetching_.extract(path);
    for (const std::function<void()>& onFetched : waiting.mapped()) {
        Guarded(onFetched);
    }
}

} // namespace Lumbra
