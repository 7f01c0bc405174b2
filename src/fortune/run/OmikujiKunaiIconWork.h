#pragma once

#include "engine/scene/Object.h"

#include <array>

/// The marker that slides along the run meter as the next chest comes nearer.
class OmikujiKunaiIconWork : public Component {
public:
    /// Where it stands at the start and at each chest.
    static constexpr std::array<float, 7> iconPos{-234, -156, -76, 4, 84, 163, 289};

    /// Sets out from stop `index` toward `point`, which is now at its farthest.
    void SetGoal(int index, const Ref<Object>& point)
    {
        stop = index;
        goal = point;
        goalPosX = point->WorldPosition().x;
    }

private:
    void OnUpdate() override
    {
        if (goal) {
            const float remaining = Ratio(goal->WorldPosition().x, goalPosX);
            GetObject().SetX(Lerp(iconPos[stop + 1], iconPos[stop], remaining));
        }
    }

    int stop = 0;
    Ref<Object> goal;
    float goalPosX = 0;
};
