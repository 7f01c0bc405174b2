#include "slot/SlotPictures.h"

#include "foundation/defines/GlobalDefine.h"

Task<SpritePtr> SlotPictures::Load(Ref<SingleCampaign::TextureLoader> loader, std::string folder,
                                   std::string fileName)
{
    SpritePtr sprite;
    if (!fileName.empty()) {
        co_await loader->LoadTexture(
            Lumbra::GlobalDefine::CreateConnectionUrl(""), folder, fileName,
            [&sprite](const TexturePtr& texture) {
                // The placeholder stands for a picture that could not be had: none at all.
                if (texture != SingleCampaign::TextureLoader::InvisibleSmallTexture()) {
                    sprite = Sprite::Whole(texture);
                }
            });
    }
    co_return sprite;
}
