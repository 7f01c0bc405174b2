#include "foundation/content/TextureLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/SavedPictures.h"
#include "foundation/net/WWWClient.h"

namespace SingleCampaign {
namespace {

using Orvell::FileManager::FileManager;

/// Joins like a file path: a part that begins with a slash replaces all before it.
std::string JoinUrl(std::initializer_list<std::string_view> parts)
{
    std::string url;
    for (const std::string_view part : parts) {
        if (part.starts_with('/')) {
            url.clear();
        } else if (!url.empty() && !url.ends_with('/')) {
            url += '/';
        }
        url += part;
    }
    return url;
}

/// The copy of a picture in the files folder; empty when the name is not that of a file in `path`.
/// A name that begins with a slash would put itself in the place of the host too, and one that
/// climbs out of `path` would show another folder's picture in its place.
std::string SavedPath(std::string_view path, std::string_view fileName)
{
    if (fileName.starts_with('/')) {
        return {};
    }
    const std::string folder = FileManager::GetPersistentDataPath(path);
    const std::string file = FileManager::ResolveWithin(folder, fileName);
    return file == folder ? std::string() : file;
}

/// Where SavedPictures finds the copy of `fileName`, which SavedPath has let through.
std::string SavedSource(std::string_view path, std::string_view fileName)
{
    return fmt::format("{}/{}", path, fileName);
}

} // namespace

TextureLoader::TextureLoader(int capacity) : cachedTextureList(std::max(capacity, 1)) {}

TextureLoader& TextureLoader::Create(std::string name, int capacity)
{
    return Instantiate(std::move(name)).Add<TextureLoader>(capacity);
}

const TexturePtr& TextureLoader::InvisibleSmallTexture()
{
    static const TexturePtr texture = std::make_shared<Texture>(2, 2);
    return texture;
}

const SpritePtr& TextureLoader::InvisibleSmallSprite()
{
    static const SpritePtr sprite = Sprite::Whole(InvisibleSmallTexture());
    return sprite;
}

Routine TextureLoader::LoadTexture(std::string host, std::string path, std::string fileName,
                                   OnTexture onLoad, OnError onError)
{
    const std::string url = JoinUrl({host, path, fileName});
    if (const TexturePtr cached = cachedTextureList.Find(url)) {
        onLoad(cached);
        co_return;
    }
    const std::string savePath = SavedPath(path, fileName);
    const std::string source = SavedSource(path, fileName);
    if (savePath.empty()) {
        Log::Error("refused the picture {}: it is no file of {}", fileName, path);
        onLoad(InvisibleSmallTexture());
    } else if (const Lumbra::SavedPictures::Found saved =
                   decodesAside ? co_await DecodeSaved(url, source, savePath)
                                : Lumbra::SavedPictures::ReadOrDiscard(source);
               saved.texture) {
        onLoad(Remember(url, saved.texture));
    } else if (saved.cannotBeShown) {
        // A download would bring the same picture.
        onLoad(InvisibleSmallTexture());
    } else {
        // A torn copy is gone by now, and is downloaded as a missing one; a copy that holds no
        // picture is needed elsewhere, and is not replaced.
        const bool isLeft = FileManager::IsFileExists(savePath);
        co_await Download(url, isLeft ? "" : savePath, std::move(onLoad), std::move(onError));
    }
    co_await NextFrame();
}

Task<Lumbra::SavedPictures::Found> TextureLoader::DecodeSaved(std::string url, std::string source,
                                                              std::string savePath)
{
    TexturePtr texture;
    if (const auto decoding = decodingAside_.find(url); decoding != decodingAside_.end()) {
        texture = decoding->second;
    } else if (Result<std::string> bytes = FileManager::ReadBinary(savePath); !bytes) {
        co_return {};
    } else if (Result<TexturePtr> aside = Texture::DecodeAside(std::move(*bytes))) {
        texture = *aside;
        decodingAside_.emplace(url, texture);
    } else {
        // Its header tells; what it is, torn or whole, is told as if it were read in the frame.
        co_return Lumbra::SavedPictures::ReadOrDiscard(source);
    }
    // In a later frame in any case, as with anything that comes from outside the frame.
    do {
        co_await NextFrame();
    } while (!texture->HasDecoded());
    if (const auto decoding = decodingAside_.find(url);
        decoding != decodingAside_.end() && decoding->second == texture) {
        decodingAside_.erase(decoding);
    }
    // Its beginning was that of a picture of a size that is shown, or it would not be decoding.
    if (texture->IsDamaged()) {
        Lumbra::SavedPictures::Discard(savePath, "it does not decode");
        co_return Lumbra::SavedPictures::Found{nullptr, true};
    }
    co_return Lumbra::SavedPictures::Found{texture};
}

Routine TextureLoader::LoadTextureAsync(std::string url, OnTexture onLoad, OnError onError)
{
    if (url.empty() || !onLoad) {
        co_return;
    }
    if (const TexturePtr cached = cachedTextureList.Find(url)) {
        onLoad(cached);
    } else {
        co_await Download(url, "", std::move(onLoad), std::move(onError));
    }
}

void TextureLoader::LoadTexture(std::string url, const Owner& owner, OnTexture onLoad,
                                OnError onError)
{
    if (onLoad) {
        Start(LoadTextureAsync(std::move(url), Owned(owner, std::move(onLoad)),
                               onError ? Owned(owner, onError) : OnError()));
    }
}

void TextureLoader::LoadSprite(std::string_view host, std::string_view path,
                               std::string_view fileName, const Owner& owner,
                               const std::function<void(SpritePtr)>& onLoad)
{
    const std::string url = JoinUrl({host, path, fileName});
    if (const TexturePtr cached = cachedTextureList.Find(url)) {
        onLoad(Sprite::Whole(cached));
        return;
    }
    if (SavedPath(path, fileName).empty()) {
        return;
    }
    // A torn copy comes once it has been fetched again, if whoever shows it is still there.
    const auto again = [self = Ref(this), owner, host = std::string(host), path = std::string(path),
                        fileName = std::string(fileName), onLoad] {
        if (self && owner) {
            self->LoadSprite(host, path, fileName, owner, onLoad);
        }
    };
    if (const TexturePtr saved =
            Lumbra::SavedPictures::Read(SavedSource(path, fileName), again).texture) {
        onLoad(Sprite::Whole(Remember(url, saved)));
    }
}

TexturePtr TextureLoader::LoadTextureLocal(std::string_view path, std::string_view fileName)
{
    return SavedPath(path, fileName).empty()
               ? nullptr
               : Lumbra::SavedPictures::Read(SavedSource(path, fileName)).texture;
}

TexturePtr TextureLoader::LoadTexturePackagedAsset(std::string_view path)
{
    const Result<std::string> bytes = FileManager::ReadBinary(FileManager::GetDataPath(path));
    return bytes ? Texture::Decode(*bytes).ValueOr(nullptr) : nullptr;
}

Routine TextureLoader::Download(std::string url, std::string savePath, OnTexture onLoad,
                                OnError onError)
{
    const Transfer answer = co_await WWWClient::Get(url);
    if (!answer.Succeeded()) {
        if (onError) {
            onError(answer);
        }
        co_return;
    }
    const Result<TexturePtr> texture = Texture::Decode(answer.Text());
    if (texture && !savePath.empty()) {
        // A picture in hand is shown though its copy cannot be kept; the next start fetches it.
        if (const Result<> saved = FileManager::WriteBinary(savePath, answer.Text()); !saved) {
            Log::Write(saved.Error());
        }
    }
    onLoad(Remember(url, texture.ValueOr(InvisibleSmallTexture())));
}

TexturePtr TextureLoader::Remember(const std::string& url, TexturePtr texture)
{
    if (!cachedTextureList.Find(url)) {
        cachedTextureList.Add(url, texture);
    }
    return texture;
}

} // namespace SingleCampaign
