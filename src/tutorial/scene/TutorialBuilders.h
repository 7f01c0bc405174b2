#pragma once

#include "engine/ui/Builder.h"

class NewDirivuvTutorialTalkCtr;

namespace Tutorial {

// The templates of the field.
void BuildUnit(Builder root);
void BuildFootSoldier(Builder root);
void BuildBoss(Builder root);
/// The unison attack: ten seconds of meteors, which fall on the boss below the root.
void BuildMeteorShower(Builder root);

/// The navigator's talk box, the markers on the command area's parts, and the closing banner.
void BuildGuidance(Builder canvas, Builder commandArea, NewDirivuvTutorialTalkCtr& runner);

} // namespace Tutorial
