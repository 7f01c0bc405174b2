#include "campaign/field/EnemyFigure.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/FileManager.h"
#include "foundation/util/ImageUtil.h"

namespace SingleCampaign {

namespace {

constexpr Rect kPortraitArea{0, 0, 256, 256};
constexpr float kPortraitPixelsPerUnit = 512;

} // namespace

void EnemyFigure::LoadPortrait(std::string_view img)
{
    const std::string folder = img.empty() ? "ene" : fmt::format("ene{:0>4}", img);
    const auto texture =
        ImageUtil::ReadTexture(Orvell::FileManager::FileManager::GetPersistentDataPath(
            fmt::format("client_files/solo/enemy/{}/enemy.png", folder)));
    if (!texture) {
        Log::Error("The enemy picture {} cannot be read: {}", folder, texture.Error());
        return;
    }
    body->SetSprite(Sprite::Cut(*texture, kPortraitArea, Sprite::kCenter, kPortraitPixelsPerUnit));
}

void EnemyFigure::ShowAttribute(int attribute)
{
    attributeIcon->SetSprite(
        Resources::FindSprite(fmt::format("Campaign/Field/attribute_{}", attribute)));
}

void EnemyFigure::ShowTargetCount(int count)
{
    targetIcon->SetActive(count > 0);
    targetCount->SetActive(count > 0);
    targetCount->SetText(std::to_string(count));
}

void EnemyFigure::ShowPoisoned(bool poisoned)
{
    const char* sick = isBoss ? "BossColorPoison" : "NowMinionIsPoison";
    animator->Play(poisoned ? sick : "no_color");
    (poisoned ? kPoisonedHp : kNormalHp).ApplyTo(*hpBar);
}

} // namespace SingleCampaign
