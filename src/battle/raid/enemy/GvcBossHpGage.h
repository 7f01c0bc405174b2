#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

/// The boss's panel: its bar, its picture, its attribute, and the two signs of its art.
class GvcBossHpGage : public Component {
public:
    /// The sprites of the raid's attributes: `prefix` and 01 to 03. None for another number.
    static SpritePtr AttributeSprite(std::string_view prefix, int attribute);

    /// Takes the path of a downloaded file; a missing one shows nothing.
    void SetBossIcon(std::string_view filePath) const;
    void SetBossAttribute(int attribute) const;
    void UpdateHpBar(std::int64_t current, std::int64_t max) const;
    void HideInfo() const;
    void ReleaseInfo() const { info->SetActive(true); }

    void ResetArt() const;
    void DisableArtButtons() const { SetArtButtonsUsable(false); }
    void EnableArtButtons() const { SetArtButtonsUsable(true); }

    /// Holds the three images.
    Ref<Object> info;
    Ref<Image> ImageBossIcon;
    Ref<Image> ImageBossAttribute;
    Ref<Image> ImageBossHpBar;
    /// The art panel shows each of these while it applies.
    Ref<Button> ArtReadyButton;
    Ref<Button> ArtStartButton;

private:
    void SetArtButtonsUsable(bool isUsable) const;
};
