#pragma once

#include "engine/scene/Component.h"

/// Plays a figure's slash, blow or arrow, with its sound, over the other side.
class AttackEffectPlayer : public Component {
public:
    /// Takes an action's "attack_effect". An unknown code leaves the last kind, and so does the
    /// code for none unless the action is a skill.
    void Choose(std::string_view code, bool isSkill);
    void SelectEffect() const;

    bool isOwnSide = true;

private:
    /// Counted from 1; 0 is none.
    int kind = 0;
};
