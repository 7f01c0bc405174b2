#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

inline namespace Engine {
class Animator;
}

/// The boss's panel: its bar, its picture, its attribute, and the two signs of its art.
///
/// The signs are "ready", while the boss's art is announced, and "start", while it runs. The
/// panel's animator brings each in and out; a sign can be tapped only while it is on.
class GvcBossHpGage : public Component {
public:
    /// The sprites of the raid's attributes: `prefix` and 01 to 03. None for another number.
    static SpritePtr AttributeSprite(std::string_view prefix, int attribute);

    /// Takes the path of a downloaded file; a missing one shows nothing.
    void SetBossIcon(std::string_view filePath) const;
    void SetBossAttribute(int attribute) const;
    void UpdateHpBar(std::int64_t current, std::int64_t max) const;
    void HideInfo();
    void ReleaseInfo() const { info->SetActive(true); }

    /// Puts both signs away at once.
    void ResetArt() { ShowArt("GvcBossLifeBase", false, false); }
    void StartArtReady() { ShowArt("ArtReadyOn", true, false); }
    void StopArtReady() { ShowArt("ArtReadyOff", false, false); }
    /// Also takes the ready sign away, if it was there.
    void StartArt();
    void StopArt() { ShowArt("ArtStop", false, false); }
    bool IsArtReady() const { return isArtReady; }
    bool IsArtStart() const { return isArtStart; }

    /// These lock both signs against taps, and unlock the one that is on; neither hides a sign.
    void DisableArtButtons() const;
    void EnableArtButtons() const;

    Ref<Animator> GvcBossHpBar;
    /// Holds the three images.
    Ref<Object> info;
    Ref<Image> ImageBossIcon;
    Ref<Image> ImageBossAttribute;
    Ref<Image> ImageBossHpBar;
    Ref<Button> ArtReadyButton;
    Ref<Button> ArtStartButton;

private:
    void ShowArt(std::string_view state, bool isReady, bool isStart);

    bool isArtReady = false;
    bool isArtStart = false;
    /// The icon of the boss now, which one fetched again has to be to be shown.
    mutable std::string iconPath;
};
