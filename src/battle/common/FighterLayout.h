#pragma once

#include "engine/scene/Object.h"

#include <array>

/// Fits a fighter's figure into its place on the field.
namespace FighterLayout {

/// Where the own side's five slots stand, in their parent. The enemy's are the mirror image.
inline constexpr std::array<Vec2, 5> kSlotPositions{
    {{-0.34, 0.455}, {-0.41, 0.23}, {-0.46, 0.6}, {-0.57, 0.33}, {-0.61, 0.5}}};

/// The orders of the rear guards' figures; the player's own stands in front.
inline constexpr int kRearOrder = 45;
inline constexpr int kOwnRearOrder = 46;

/// The order of the vanguard in a slot, from 1 to 5.
int OrderOfSlot(int slot);
/// Draws the figure at `order` and its bar just over it.
void SetOrder(Object& fighter, int order);
/// Moves one side's five slots, or their status boxes.
void Place(const std::array<Ref<Object>, 5>& objects, const std::array<Vec2, 5>& positions);
/// For jobs whose figure is tall.
void RaiseHpBar(Object& fighter);

} // namespace FighterLayout
