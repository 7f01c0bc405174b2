/*
 * Shows the raid boss's icon, attribute and HP, and steps its art display from ready to started.
 * ShowArt sets the animation and both flags together, and the buttons follow those flags.
 */
#include "battle/raid/enemy/GvcBossHpGage.h"

#include "engine/animation/Animator.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"
#include "foundation/content/SavedPictures.h"
#include "foundation/util/ImageUtil.h"

#include <fmt/format.h>

// The zero is part of the name and not padding: attribute 3 gives "GvcBossAttribute03", but 12
// would give "GvcBossAttribute012".
SpritePtr GvcBossHpGage::AttributeSprite(std::string_view prefix, int attribute)
{
    return ImageUtil::GetSprite("Image/uiAtlas/gvc", fmt::format("{}0{}", prefix, attribute));
}

void GvcBossHpGage::SetBossIcon(std::string_view filePath) const
{
    // Stored before the read, so that a late refetch can tell whether its picture is still the
    // wanted one.
    iconPath = filePath;
    // A torn icon is shown once it has been fetched again, unless another boss has come.
    const auto again = Owned(this, [this, path = iconPath] {
        if (iconPath == path) {
            SetBossIcon(path);
        }
    });
    const TexturePtr icon =
        Lumbra::SavedPictures::Read(ReplaceAll(filePath, "\\", ""), again).texture;
    ImageBossIcon->SetActive(bool(icon));
    if (icon) {
        ImageBossIcon->SetSprite(Sprite::Whole(icon));
    }
}

void GvcBossHpGage::SetBossAttribute(int attribute) const
{
    const SpritePtr mark = AttributeSprite("GvcBossAttribute", attribute);
    ImageBossAttribute->SetSprite(mark);
    ImageBossAttribute->SetActive(bool(mark));
}

void GvcBossHpGage::UpdateHpBar(std::int64_t current, std::int64_t max) const
{
    // A maximum of 0 or less shows an empty bar instead of dividing by it; 1200 of 4800 fills a
    // quarter.
    ImageBossHpBar->SetFillAmount(
        max > 0 ? Ratio(static_cast<double>(current), static_cast<double>(max)) : 0);
}

void GvcBossHpGage::HideInfo()
{
    ResetArt();
    info->SetActive(false);
}

void GvcBossHpGage::StartArt()
{
    // A player who joins while the art runs never saw it announced.
    if (isArtReady) {
        GvcBossHpBar->Play("ArtReadyLeaves");
    }
    ShowArt("ArtStart", false, true);
}

void GvcBossHpGage::DisableArtButtons() const
{
    ArtReadyButton->SetInteractable(false);
    ArtStartButton->SetInteractable(false);
}

void GvcBossHpGage::EnableArtButtons() const
{
    // Gives back only what the current state allows, so it can follow DisableArtButtons at any
    // time.
    ArtReadyButton->SetInteractable(isArtReady);
    ArtStartButton->SetInteractable(isArtStart);
}

void GvcBossHpGage::ShowArt(std::string_view state, bool isReady, bool isStart)
{
    GvcBossHpBar->Play(state);
    isArtReady = isReady;
    isArtStart = isStart;
    EnableArtButtons();
}
