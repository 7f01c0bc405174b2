#pragma once

#include "battle/common/scene/HudBuilders.h"

class AfterSoloFinished;
class SoloBtnReceiver;
class SoloFormation;
class SoloJsonHolder;
class SoloMain;

/// The pieces of the scene "Solo".
namespace SoloScene {

void RegisterUnits();
/// Both sides' slots with their status boxes and turn counters. Gives "TurnCount".
Builder BuildField(Builder root, Builder statusScreen, SoloFormation& formation);
/// Gives "AngryMode".
Builder BuildRage(Builder root, SoloJsonHolder& link);

void BuildRetreatPopup(Builder overlay, SoloBtnReceiver& screen);
void BuildFortunes(Builder overlay, SoloBtnReceiver& screen);
/// The victory with its doors and reward, and the defeat.
void BuildEndings(Builder overlay, SoloMain& main, AfterSoloFinished& watcher);

} // namespace SoloScene
