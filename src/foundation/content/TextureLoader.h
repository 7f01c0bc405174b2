#pragma once

#include "engine/net/Transfer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/content/SavedPictures.h"
#include "foundation/util/InsertionCache.h"

#include <unordered_map>

namespace SingleCampaign {

/// Turns the game server's pictures into textures: from its own small cache, from a copy in the
/// files folder, or from the network. What is not a picture comes as the invisible placeholder.
class TextureLoader : public Component {
public:
    static constexpr int CapacityDefault = 10;

    using OnTexture = std::function<void(TexturePtr)>;
    using OnError = std::function<void(const Transfer&)>;

    /// Keeps at most `capacity` textures, and at least one.
    explicit TextureLoader(int capacity = CapacityDefault);

    /// A loader on a new object of the current scene.
    static TextureLoader& Create(std::string name, int capacity = CapacityDefault);

    static const TexturePtr& InvisibleSmallTexture();
    static const SpritePtr& InvisibleSmallSprite();

    /// From the cache, else from `path/fileName` in the files folder, else from the host, saving it
    /// there, unless a file that holds no picture stands in its place. Unless it was cached, the
    /// routine ends a frame after the handler's call. A name that begins with a slash or leads out
    /// of `path` is asked for nowhere: it gives the placeholder.
    Routine LoadTexture(std::string host, std::string path, std::string fileName, OnTexture onLoad,
                        OnError onError = {});
    /// From the cache, else from the network; nothing is saved. An empty URL does nothing.
    Routine LoadTextureAsync(std::string url, OnTexture onLoad, OnError onError = {});
    /// LoadTextureAsync, run by the loader. The handlers are dropped if their owner is gone.
    void LoadTexture(std::string url, const Owner& owner, OnTexture onLoad, OnError onError = {});

    /// From the cache or the files folder, at once; with neither, the handler is not called. As
    /// this never downloads, a copy came with the resource list, and a torn one is fetched again
    /// where the resource download got it: the handler gets it then, unless `owner` is gone.
    void LoadSprite(std::string_view host, std::string_view path, std::string_view fileName,
                    const Owner& owner, const std::function<void(SpritePtr)>& onLoad);

    /// A picture in the files folder; none if it is missing or damaged.
    static TexturePtr LoadTextureLocal(std::string_view path, std::string_view fileName);
    /// A picture among the built-in files; none if it is missing or damaged.
    static TexturePtr LoadTexturePackagedAsset(std::string_view path);

    /// Whether LoadTexture decodes a picture from the files folder on another thread and calls the
    /// handler in the first frame after that is done, so that even a large one costs no frame.
    bool decodesAside = false;

    /// Empties the cache. Whoever shows one of its textures keeps it.
    void Clear() { cachedTextureList.Clear(); }

private:
    /// The saved copy at `source` in the files folder, once it has decoded on another thread; none
    /// if it is missing, damaged or cannot be shown.
    Task<Lumbra::SavedPictures::Found> DecodeSaved(std::string url, std::string source,
                                                   std::string savePath);
    /// Saves the picture too when there is a path; one that cannot be saved is logged and shown.
    Routine Download(std::string url, std::string savePath, OnTexture onLoad, OnError onError);
    TexturePtr Remember(const std::string& url, TexturePtr texture);

    Lumbra::InsertionCache<TexturePtr> cachedTextureList;
    /// Saved copies that are decoding, by URL, for whoever else asks for one meanwhile.
    std::unordered_map<std::string, TexturePtr> decodingAside_;
};

} // namespace SingleCampaign
