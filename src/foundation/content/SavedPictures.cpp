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

/// The server names the file, and a table, sound or bundle named in a picture's place is whole
/// and needed elsewhere: only a picture's file that does not decode is taken for a torn one.
bool IsPictureFile(std::string_view path)
{
    const std::string name = ToLower(path);
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

void LogNoPicture(std::string_view path)
{
    Log::Error("the saved file {} is no picture, so it is left as it is", path);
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
    if (const auto unsaved = Instance().unsaved_.find(fullPath);
        unsaved != Instance().unsaved_.end()) {
        return {unsaved->second};
    }
    const Result<std::string> bytes = FileManager::ReadBinary(fullPath);
    return bytes ? Decode(path, *bytes, std::move(onFetched)) : Found{};
}

SavedPictures::Found SavedPictures::Decode(std::string_view path, std::string_view bytes,
                                           std::function<void()> onFetched)
{
    SavedPictures& self = Instance();
    const std::string fullPath = FileManager::GetPersistentDataPath(path);
    const Found found = self.DecodeOrDiscard(fullPath, bytes);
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
    return bytes ? Instance().DecodeOrDiscard(fullPath, *bytes) : Found{};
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
    Discard(fullPath, texture.Error());
    return {nullptr, IsPictureFile(fullPath)};
}

void SavedPictures::Discard(const std::string& fullPath, std::string_view damage)
{
    if (!IsPictureFile(fullPath)) {
        LogNoPicture(fullPath);
        return;
    }
    Log::Error("the saved picture {} is damaged ({}), so it is fetched again", fullPath, damage);
    if (const Result<> deleted = FileManager::DeleteFile(fullPath); !deleted) {
        Log::Write(deleted.Error());
    }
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
    unsaved_.erase(path);
}

} // namespace Lumbra
