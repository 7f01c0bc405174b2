#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace SingleCampaign {

/// A place for an enemy's feet on the right side of the field.
struct EnemyPosition {
    Vec2 place;
    bool isBoss = false;
};

/// The places for a wave of that make-up; none for a mix that has no formation.
std::vector<EnemyPosition> EnemyPattern(int minionCount, int bossCount);

} // namespace SingleCampaign
