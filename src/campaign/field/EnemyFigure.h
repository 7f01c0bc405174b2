#pragma once

#include "campaign/field/Figure.h"

inline namespace Engine {
class Drawable;
}

namespace SingleCampaign {

/// A monster with its gauges. A boss's object counts in canvas units, any other's in world units.
class EnemyFigure : public Figure {
public:
    static constexpr float kMinionScale = 507;
    /// The part of its square that a monster's picture fills, from its lower left corner: the rest
    /// is the air around it and the shadow at its feet.
    static constexpr Rect kMinionFill{0.13, 0.04, 0.71, 0.82};
    static constexpr Rect kBossFill{0.02, 0.04, 0.94, 0.92};
    static constexpr GaugeColors kNormalHp{Color::Bytes(175, 0, 0), Color::Bytes(254, 0, 0)};

    /// Gives an ordinary enemy the downloaded portrait of that name; a missing one is logged.
    void LoadPortrait(std::string_view img);
    /// Attributes count from 1; any other shows no icon.
    void ShowAttribute(int attribute);
    void ShowTargetCount(int count);
    void ShowPoisoned(bool poisoned) override;
    /// Adds his body as his picture draws it, and his name, bar and attribute while they show.
    void KeepClearIn(BalloonRoom& room) const;
    /// Hides the bars, the name, the target count and the attribute.
    void HideInformation() { information->SetActive(false); }

    bool isBoss = false;
    Ref<Drawable> body;
    /// Plays the blows, buffs and cures that land on it.
    Ref<Animator> effects;
    /// Where an attacker runs to.
    Ref<Object> targetSight;
    Ref<Object> information;
    Ref<Image> attributeIcon;
    Ref<Object> targetIcon;
    Ref<Label> targetCount;
};

} // namespace SingleCampaign
