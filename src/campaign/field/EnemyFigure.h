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
    static constexpr GaugeColors kNormalHp{Color::Bytes(175, 0, 0), Color::Bytes(254, 0, 0)};

    /// Gives an ordinary enemy the downloaded portrait of that name; a missing one is logged.
    void LoadPortrait(std::string_view img);
    /// Attributes count from 1; any other shows no icon.
    void ShowAttribute(int attribute);
    void ShowTargetCount(int count);
    void ShowPoisoned(bool poisoned) override;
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
