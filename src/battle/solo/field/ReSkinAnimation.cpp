/*
 * Cuts two sprites out of saved textures and puts them on the body and the flash. For the kind
 * "boss" a sprite comes from a one-picture cache slot if the path still matches; other kinds are
 * read afresh on each call. A picture that cannot be read yet gives null, and the fetch callback
 * runs getImage again.
 */
#include "battle/solo/field/ReSkinAnimation.h"

#include "engine/data/Text.h"
#include "foundation/content/SavedPictures.h"
#include "foundation/presentation/SoldierRect.h"
#include "foundation/presentation/SpriteCacheList.h"

namespace {

using KeptPicture = SpriteCacheList::BossPicture;

constexpr float kPixelsPerUnit = 512;

/// A torn picture is shown once it has been fetched again, when `onFetched` runs.
SpritePtr ReadPicture(const std::string& path, const JsonValue& entry,
                      const std::function<void()>& onFetched)
{
    // The entry is wrapped in an array because ReadTable takes a whole table. An empty result
    // means there is no cut to use.
    const std::vector<SoldierRect> cuts = SoldierRect::ReadTable(JsonArray{entry});
    if (cuts.empty()) {
        return nullptr;
    }
    const TexturePtr texture =
        Lumbra::SavedPictures::Read(ReplaceAll(path, "\\", ""), onFetched).texture;
    const SoldierRect& cut = cuts.front();
    return texture ? Sprite::Cut(texture, Rect(cut.rectX, cut.rectY, cut.width, cut.height),
                                 {cut.pivotX, cut.pivotY}, kPixelsPerUnit)
                   : nullptr;
}

SpritePtr PictureOf(const std::string& path, const JsonValue& cut, KeptPicture* kept,
                    const std::function<void()>& onFetched)
{
    if (kept == nullptr) {
        return ReadPicture(path, cut, onFetched);
    }
    // An empty sprite is tried again even under the same path, so a failed read does not stick in
    // the cache.
    if (!kept->sprite || kept->path != path) {
        *kept = {path, ReadPicture(path, cut, onFetched)};
    }
    return kept->sprite;
}

} // namespace

void ReSkinAnimation::getImage(const JsonObject& user, const JsonObject& cuts,
                               const std::string& kind) const
{
    const bool isKept = kind == "boss";
    // Holds copies, since it may run after the caller's objects are gone.
    const auto again = Owned(this, [this, user, cuts, kind] { getImage(user, cuts, kind); });
    body->SetSprite(PictureOf(user.GetString("client_enemy_img"), cuts.Get(kind),
                              isKept ? &SpriteCacheList::BossCache() : nullptr, again));
    flash->SetSprite(PictureOf(user.GetString("client_enemy_red_img"), cuts.Get(kind + "_red"),
                               isKept ? &SpriteCacheList::BossRedCache() : nullptr, again));
}
