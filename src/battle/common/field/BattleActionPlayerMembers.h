/*
 * Reads the link, the flag and the player's id through `MainClass`, which must therefore be set
 * before the player starts or updates.
 */
#pragma once

#include "battle/common/field/BattleActionPlayer.h"

template <class BattleMain>
BattleLink& BattleActionPlayer<BattleMain>::Link() const
{
    return *MainClass->AllData;
}

template <class BattleMain>
bool& BattleActionPlayer<BattleMain>::IsAnimation() const
{
    return MainClass->IsAnimation;
}

template <class BattleMain>
int BattleActionPlayer<BattleMain>::PlayerId() const
{
    return MainClass->playerID;
}
