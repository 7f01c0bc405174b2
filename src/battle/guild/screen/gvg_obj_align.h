#pragma once

#include "engine/scene/Object.h"

/// Keeps its object to the right of a widget, without rounding that widget's width.
class gvg_obj_align : public Component {
public:
    Ref<Object> baseObj;
    float xSpace = 0;

private:
    void OnUpdate() override
    {
        GetObject().SetX(baseObj->Position().x + baseObj->Size().x + xSpace);
    }
};
