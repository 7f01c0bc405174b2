/*
 * Draws one enemy's picture, attribute, target count and poison colours, and tells the speech
 * balloons which areas it takes up. It keeps no battle state: the values come in with each call.
 */
#include "campaign/field/EnemyFigure.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/SavedPictures.h"

namespace SingleCampaign {

namespace {

constexpr Rect kPortraitArea{0, 0, 256, 256};
constexpr float kPortraitPixelsPerUnit = 512;

} // namespace

void EnemyFigure::LoadPortrait(std::string_view img)
{
    // The number is padded to four digits: "7" gives "ene0007". An empty one gives plain "ene".
    const std::string folder = img.empty() ? "ene" : fmt::format("ene{:0>4}", img);
    // A torn picture is shown once it has been fetched again.
    const auto saved = Lumbra::SavedPictures::Read(
        fmt::format("client_files/solo/enemy/{}/enemy.png", folder),
        Owned(this, [this, img = std::string(img)] { LoadPortrait(img); }));
    if (!saved.texture) {
        // A picture that is being fetched is no error, because the callback will load it again.
        if (!saved.isComing) {
            Log::Error("The enemy picture {} cannot be read", folder);
        }
        return;
    }
    body->SetSprite(
        Sprite::Cut(saved.texture, kPortraitArea, Sprite::kCenter, kPortraitPixelsPerUnit));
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

void EnemyFigure::KeepClearIn(BalloonRoom& room) const
{
    const Object& picture = body->GetObject();
    const auto* sprite = picture.Get<SpriteRenderer>().Get();
    const Rect square = sprite ? sprite->Bounds() : picture.LocalRect();
    const Rect fill = isBoss ? kBossFill : kMinionFill;
    // The fill is a share of the picture's square. A fill that starts at 0.25 and is 0.5 wide
    // reserves the middle half, so balloons may overlap the empty margins.
    room.Add(BalloonRoom::EnemyBody,
             picture.LocalToWorld().Bounds({square.At(fill.Min()), square.Size() * fill.Size()}));
    // While the information is hidden, only the body takes up room.
    if (!information->IsShown()) {
        return;
    }
    room.Add(BalloonRoom::Never, TextBoundsOf(*name));
    for (const Object* part : {information->FindChild("HP").Get(), &attributeIcon->GetObject()}) {
        room.Add(BalloonRoom::Never, part->LocalToWorld().Bounds(part->LocalRect()));
    }
}

} // namespace SingleCampaign
