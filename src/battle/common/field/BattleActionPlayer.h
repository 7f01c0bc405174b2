#pragma once

#include "battle/common/field/ActionPlayer.h"

/// An action player that reaches its battle through the battle's main component, where every
/// battle keeps the same three things under the same names: `AllData` is its link, `IsAnimation`
/// its flag that an action is playing, and `playerID` the player.
///
/// `BattleMain` may be incomplete here. The battle's own player includes
/// BattleActionPlayerMembers.h where it is complete, and instantiates the class there once.
template <class BattleMain>
class BattleActionPlayer : public ActionPlayer {
public:
    Ref<BattleMain> MainClass;

protected:
    BattleLink& Link() const override;
    bool& IsAnimation() const override;
    int PlayerId() const override;
};
