/*
 * Shows a figure's attack and defence changes as icons that go out by timer. A `Stat` is used as
 * the index into the icons, the timers and the pack names, so the three arrays must keep the order
 * of the enum. `Show` restarts the timer and has `ShowLevel` fetch the picture; hiding cancels the
 * timer too.
 */
#include "campaign/field/StatIcons.h"

#include "campaign/model/Facts.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/platform/ImagePack.h"

namespace SingleCampaign {

std::optional<Stat> StatOf(int statusEffect)
{
    using Structure::StatusInfo;
    switch (statusEffect) {
    case StatusInfo::StatusEffectCategory_ATTACK_BUFF:
        return Stat::AttackUp;
    case StatusInfo::StatusEffectCategory_ATTACK_DEBUFF:
        return Stat::AttackDown;
    case StatusInfo::StatusEffectCategory_DEFENCE_BUFF:
        return Stat::DefenceUp;
    case StatusInfo::StatusEffectCategory_DEFENCE_DEBUFF:
        return Stat::DefenceDown;
    default:
        return std::nullopt;
    }
}

void StatIcons::ShowLevel(Image& icon, Stat stat, int level)
{
    const char* packName = kPackNames[static_cast<std::size_t>(stat)];
    const Template build = Lumbra::AssetLoader::Instance().GetAsset(kPackBundle, packName, false);
    if (!build) {
        Log::Error("asset bundle load error: {}", packName);
        return;
    }
    // The pack is instantiated just to read one picture and is destroyed before the result is
    // looked at, so `images` must not be used after that.
    Object& pack = Instantiate(packName, build);
    const Ref<Lumbra::ImagePack> images = pack.Get<Lumbra::ImagePack>();
    // A pack without its pictures leaves the icon as it is.
    const std::optional<SpritePtr> found =
        images ? std::optional(images->ForLevel(level)) : std::nullopt;
    pack.DestroyNow();
    if (!found) {
        Log::Error("asset bundle load error: {}", packName);
        return;
    }
    const SpritePtr& picture = *found;

    // Level 0 without a picture is the normal way to hide an icon, so just other levels are
    // logged.
    if (!picture && level != 0) {
        Log::Error("out of range info.level is {}", level);
    }
    icon.SetSprite(picture);
    icon.SetActive(picture != nullptr);
}

void StatIcons::Show(Stat stat, int level, Seconds remaining)
{
    const auto index = static_cast<std::size_t>(stat);
    icons[index]->SetActive(true);
    // Without this, a 10 s buff renewed after 8 s would vanish 2 s later, when the first timer ran
    // out.
    expiries[index].Cancel();
    expiries[index] = After(remaining, [this, index] { Hide(index); });
    ShowLevel(*icons[index], stat, level);
}

void StatIcons::HideOppositeOf(Stat stat)
{
    // Opposites sit side by side in the enum, so flipping the lowest bit swaps them: 0 and 1 for
    // attack, 2 and 3 for defence.
    Hide(static_cast<std::size_t>(stat) ^ 1U);
}

void StatIcons::HideAll()
{
    for (std::size_t index = 0; index < icons.size(); ++index) {
        Hide(index);
    }
}

void StatIcons::Hide(std::size_t index)
{
    expiries[index].Cancel();
    icons[index]->SetActive(false);
}

} // namespace SingleCampaign
