#include "slot/SlotPictures.h"

#include "foundation/defines/GlobalDefine.h"

Task<SpritePtr> SlotPictures::Load(Ref<SingleCampaign::TextureLoader> loader, std::string folder,
                                   std::string fileName)
{
    SpritePtr sprite;
    if (!fileName.empty()) {
        co_await loader->LoadTexture(
            Lumbra::GlobalDefine::CreateConnectionUrl(""), folder, fileName,
            [&sprite](TexturePtr texture) { sprite = Sprite::Whole(texture); });
    }
    co_return sprite;
}
