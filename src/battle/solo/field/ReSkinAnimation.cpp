#include "battle/solo/field/ReSkinAnimation.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "foundation/content/FileManager.h"
#include "foundation/presentation/SoldierRect.h"
#include "foundation/presentation/SpriteCacheList.h"

namespace {

using KeptPicture = SpriteCacheList::BossPicture;

constexpr float kPixelsPerUnit = 512;

SpritePtr ReadPicture(const std::string& path, const JsonValue& entry)
{
    const auto bytes = Files::Read(
        Orvell::FileManager::FileManager::GetPersistentDataPath(ReplaceAll(path, "\\", "")));
    const std::vector<SoldierRect> cuts = SoldierRect::ReadTable(JsonArray{entry});
    if (!bytes || cuts.empty()) {
        return nullptr;
    }
    const Result<TexturePtr> texture = Texture::Decode(*bytes);
    const SoldierRect& cut = cuts.front();
    return Sprite::Cut(texture ? *texture : nullptr,
                       Rect(cut.rectX, cut.rectY, cut.width, cut.height), {cut.pivotX, cut.pivotY},
                       kPixelsPerUnit);
}

SpritePtr PictureOf(const std::string& path, const JsonValue& cut, KeptPicture* kept)
{
    if (kept == nullptr) {
        return ReadPicture(path, cut);
    }
    if (!kept->sprite || kept->path != path) {
        *kept = {path, ReadPicture(path, cut)};
    }
    return kept->sprite;
}

} // namespace

void ReSkinAnimation::getImage(const JsonObject& user, const JsonObject& cuts,
                               const std::string& kind) const
{
    const bool isKept = kind == "boss";
    body->SetSprite(PictureOf(user.GetString("client_enemy_img"), cuts.Get(kind),
                              isKept ? &SpriteCacheList::BossCache() : nullptr));
    flash->SetSprite(PictureOf(user.GetString("client_enemy_red_img"), cuts.Get(kind + "_red"),
                               isKept ? &SpriteCacheList::BossRedCache() : nullptr));
}
