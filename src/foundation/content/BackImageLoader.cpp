/*
 * Puts a built-in picture on the object's Drawable a frame after Load, and takes it off in
 * Release. OnCreate has to run first, since both use the Drawable it finds.
 */
#include "foundation/content/BackImageLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/content/TextureLoader.h"

void BackImageLoader::OnCreate()
{
    uiTexture = GetObject().Get<Drawable>();
    uiTexture->SetEnabled(false);
}

void BackImageLoader::Load()
{
    Release();
    uiTexture->SetEnabled(true);
    loading = Start(ShowPicture());
}

void BackImageLoader::Release()
{
    // Stopped first, or a waiting ShowPicture could still set its picture after the release.
    loading.Stop();
    uiTexture->SetSprite(nullptr);
    uiTexture->SetEnabled(false);
}

Routine BackImageLoader::ShowPicture()
{
    co_await NextFrame();
    const TexturePtr texture = SingleCampaign::TextureLoader::LoadTexturePackagedAsset(imagePath);
    if (!texture) {
        Log::Error("cannot read the built-in picture {}", imagePath);
    }
    uiTexture->SetSprite(Sprite::Whole(texture));
}
