#pragma once

#include "engine/ui/Builder.h"

class GvcMain;

/// The enemies' slots and boxes, the boss's gauge in `header`, and the rage.
void BuildEnemySide(Builder root, Builder header, GvcMain& main);
void RegisterEnemyModels();

/// The cut-ins of a stage change and of a change of rows, and the penalty's notice.
void BuildRaidCutins(Builder overlay, GvcMain& main);
