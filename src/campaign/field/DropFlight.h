#pragma once

#include "engine/scene/Object.h"

namespace SingleCampaign {

class EnemyFigure;

/// A treasure, coins or experience that springs from a defeated enemy and flies to the header.
/// Each routine gives true when the drop has arrived, and false if its template is missing.
namespace DropFlight {

inline constexpr char kBundle[] = "singlecampaign_obtain_effect";

/// "ObtainItemEffect_R", "_SR" or "_SSR"; empty for an unknown rarity.
std::string TreasureName(int rarity);

/// Later treasures of an enemy, by `index`, appear later and off its centre.
Task<bool> Treasure(Ref<EnemyFigure> from, int rarity, int index);
Task<bool> Money(Ref<EnemyFigure> from);
Task<bool> Experience(Ref<EnemyFigure> from);

} // namespace DropFlight

} // namespace SingleCampaign
