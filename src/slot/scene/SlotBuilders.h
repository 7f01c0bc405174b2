#pragma once

#include "engine/graph/StateGraph.h"
#include "engine/ui/Builder.h"
#include "slot/VarothSlotController.h"

/// The scenery, the characters, the magic circle and the doors, within `stage`.
void BuildSlotStage(Builder stage, VarothSlotController& controller);
/// The three reels, within `window`.
Kavrel::CustomSlot& BuildSlotMachine(Builder window);
/// The side menu and everything that opens over the machine.
void BuildSlotPanels(Builder canvas, VarothSlotController& controller, StateGraph& graph);
