#pragma once

#include "engine/scene/Object.h"

/// Keeps its object to the right of another.
class obj_align : public Component {
public:
    Ref<Object> baseObj;
    float xSpace = 0;

private:
    void OnUpdate() override
    {
        if (baseObj) {
            GetObject().SetX(baseObj->Position().x + RoundToInt(baseObj->Size().x) + xSpace);
        }
    }
};
