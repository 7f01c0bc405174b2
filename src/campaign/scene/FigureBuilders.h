#pragma once

#include "engine/ui/Builder.h"

namespace SingleCampaign {

class EnemyFigure;
class MemberFigure;

// Figures without their actors. Their pictures and clips are built in.

/// A soldier, who is blank until his sheet is loaded. Put him in a slot at MemberFigure::kPlace.
MemberFigure& BuildMemberFigure(Builder root);
/// An ordinary enemy with its feet on the root, blank until its portrait is loaded.
EnemyFigure& BuildMinionFigure(Builder root);
/// A boss with its feet on the root.
EnemyFigure& BuildBossFigure(Builder root, SpritePtr picture);

} // namespace SingleCampaign
