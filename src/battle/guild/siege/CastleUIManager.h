#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

#include <optional>

class JsonHolder;
class SetSiegeData;

/// Draws a besieged castle's hit points and the time left, for as long as its panel is shown.
class CastleUIManager : public Component {
public:
    Ref<SetSiegeData> siegeData;
    /// Tells whether a shot awaits its answer, until which the cannon rests.
    Ref<JsonHolder> link;
    Ref<Image> castleTimeBar;
    Ref<Image> castleHPBar;
    /// Absent for the own castle, in dead mode.
    Ref<Button> CannonBtn;

private:
    void OnUpdate() override;

    std::optional<int> shownHp;
};
