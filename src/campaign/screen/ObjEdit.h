#pragma once

#include "engine/scene/Object.h"

/// Fits the fifty boss objects "BossAnim_001" to "BossAnim_050" with the parts that they share.
/// Those that are missing, or lack the child that is needed, are passed over.
class ObjEdit : public Component {
public:
    /// Puts a copy of `StatuIcons` beside each one's name.
    void Iconset() const;
    /// Puts a trailing bar behind each one's HP gauge.
    static void SecondHPSet();

    Ref<Object> StatuIcons;

private:
    void OnStart() override { Iconset(); }
};
