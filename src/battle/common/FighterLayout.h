#pragma once

#include "engine/scene/Object.h"

/// Fits a fighter's figure into its place on the field.
namespace FighterLayout {

/// The orders of the rear guards' figures; the player's own stands in front.
inline constexpr int kRearOrder = 45;
inline constexpr int kOwnRearOrder = 46;

/// The order of the vanguard in a slot, from 1 to 5.
int OrderOfSlot(int slot);
/// Draws the figure at `order` and its bar just over it.
void SetOrder(Object& fighter, int order);
/// For jobs whose figure is tall.
void RaiseHpBar(Object& fighter);

} // namespace FighterLayout
