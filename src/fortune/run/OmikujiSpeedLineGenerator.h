#pragma once

#include "engine/scene/Object.h"

class OmikujiCollect;

/// Streaks the course with wind while the runner is at top speed.
class OmikujiSpeedLineGenerator : public Component {
public:
    Ref<OmikujiCollect> Omicolle;
    /// Gives its object a drawable.
    Template effSpeedLine;
    Ref<Object> effBgSpeedLine;

private:
    void OnUpdate() override;
    void AddLine();

    Seconds passTime{};
};
