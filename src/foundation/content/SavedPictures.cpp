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

/// Whether a copy that does not decode was a picture cut short: what a write cut short leaves of
/// one still begins as one, or holds nothing at all. A picture too large to show stays so however
/// often it is fetched.
bool IsTorn(std::string_view bytes)
{
    return Texture::BeginsAsPicture(bytes) && !Texture::IsTooLarge(bytes);
}

void LogDamaged(std::string_view path, std::string_view damage)
{
    Log::Error("the saved picture {} is damaged ({}), so it is fetched again", path, damage);
}

/// The server names its files, often without an ending, so a whole copy is a picture by its name
/// or by its beginning; a table, sound or bundle named in a picture's place is needed elsewhere.
void LogKept(std::string_view fullPath, bool isPicture, std::string_view reason, bool isDownloaded)
{
    if (isPicture) {
        Log::Error("the saved picture {} cannot be shown ({}), so it is left as it is and shown as "
                   "missing",
                   fullPath, reason);
    } else if (isDownloaded) {
        Log::Error("the saved file {} is no picture, so it is left as it is and the picture is "
                   "downloaded without a copy",
                   fullPath);
    } else {
        Log::Error("the saved file {} is no picture, so it is left as it is and shown as missing",
                   fullPath);
    }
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
    const Found found = self.DecodeOrDiscard(fullPath, bytes, false);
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
    return Instance().DecodeOrDiscard(fullPath, *bytes, true);
}

SavedPictures::Found SavedPictures::DecodeOrDiscard(const std::string& fullPath,
                                                    std::string_view bytes, bool isDownloaded)
{
    std::erase_if(shown_, [](const auto& entry) { return entry.second.texture.expired(); });
    // A copy saved anew is another picture under the same name.
    const std::size_t fileHash = HashOf(bytes);
    if (const auto shown = shown_.find(fullPath);
        shown != shown_.end() && shown->second.fileHash == fileHash) {
        return {shown->second.texture.lock()};
    }
    if (const auto kept = kept_.find(fullPath);
        kept != kept_.end() && kept->second.fileHash == fileHash) {
        return {nullptr, false, kept->second.isPicture};
    }
    const Result<TexturePtr> texture = Texture::Decode(bytes);
    if (texture) {
        kept_.erase(fullPath);
        shown_[fullPath] = {fileHash, *texture};
        return {*texture};
    }
    if (IsTorn(bytes)) {
        LogDamaged(fullPath, texture.Error());
        DeleteTorn(fullPath);
        return {nullptr, true};
    }
    const bool isPicture = IsPictureFile(fullPath) || Texture::BeginsAsPicture(bytes);
    LogKept(fullPath, isPicture, texture.Error(), isDownloaded);
    kept_[fullPath] = {fileHash, isPicture};
    return {nullptr, false, isPicture};
}

void SavedPictures::Discard(const std::string& fullPath, std::string_view damage)
{
    LogDamaged(fullPath, damage);
    DeleteTorn(fullPath);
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
