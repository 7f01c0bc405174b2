#pragma once

#include "engine/scene/Component.h"

class UIBtnObjects;

/// The attack buttons: they attack the enemy or, in a siege, the castle.
class AttackActions : public Component {
public:
    void FrontAttackPush() const;
    void RearAttackPush() const { FrontAttackPush(); }

    Ref<UIBtnObjects> uiObjects;
};
