/*
 * Loads pictures and files in routines, so callers do not wait. Skill icons go straight into their
 * image, while a background's transfer is handed to the callback as it came.
 */
#include "campaign/screen/GetImageFromWeb.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"

namespace SingleCampaign {

void GetImageFromWeb::GetSkillIcon(Ref<Image> icon, std::string_view id)
{
    std::string url = Lumbra::GlobalDefine::CreateConnectionUrl("img/uskill/" + std::string(id));
    const SpritePtr shown = icon->GetSprite();
    if (!shown || shown->name != url) {
        Start(LoadIcon(std::move(icon), std::move(url)));
    }
}

void GetImageFromWeb::GetBG(const std::string& path, OnFile onRead)
{
    Start(ReadFile(path, std::move(onRead)));
}

Routine GetImageFromWeb::LoadIcon(Ref<Image> icon, std::string url)
{
    const Transfer answer = co_await WWWClient::Get(url);
    const Result<TexturePtr> texture = Texture::Decode(answer.Text());
    // A picture that cannot be decoded, or an image gone by now, ends the routine without a
    // change.
    if (texture && icon) {
        Sprite named = *Sprite::Whole(*texture);
        // GetSkillIcon compares this name with the address; without it each call would fetch the
        // icon again.
        named.name = std::move(url);
        icon->SetSprite(std::make_shared<const Sprite>(std::move(named)));
    }
}

Routine GetImageFromWeb::ReadFile(std::string path, OnFile onRead)
{
    onRead(co_await WWWClient::Get("file://" + path));
}

} // namespace SingleCampaign
