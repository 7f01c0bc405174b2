#pragma once

#include "engine/core/Services.h"
#include "engine/physics/HitArea.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Input.h"

#include <vector>

/// Lifts the tapped card of a hand that lies in the world. Each card has a child with a hit area.
class CardSelector : public Component {
public:
    void targetSelect(Object& wrapper) const
    {
        for (const Ref<Object>& card : cards) {
            card->SetY(0);
        }
        wrapper.SetY(kLift);
    }

    Ref<Camera> S_Camera;
    std::vector<Ref<Object>> cards;

private:
    static constexpr double kLift = 0.1;

    void OnUpdate() override
    {
        const Input& input = Service<Input>();
        if (!input.TouchBegan()) {
            return;
        }
        const Ref<Object> hit = HitArea::Pick(S_Camera->ScreenToWorld(input.PointerPosition()));
        if (hit && hit->Parent()) {
            targetSelect(*hit->Parent());
        }
    }
};
