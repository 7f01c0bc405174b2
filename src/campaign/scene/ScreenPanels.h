#pragma once

#include "engine/ui/Builder.h"

/// The parts of the screen, for BuildScreen. Each lies over those built before it.
namespace SingleCampaign {

class BehaviourController;
class ChatViewManager;
class MainUI;
class UAttackPopUpManager;
class VarothAttackManager;
class ViewManager;

/// What the parts are wired to.
struct ScreenWiring {
    Builder canvas;
    BehaviourController& controller;
    ViewManager& view;
    MainUI& hud;
    VarothAttackManager& jointAttack;
};

/// The chat row, and the windows of the log, the presets and the stamps.
ChatViewManager& BuildMessageAreas(const ScreenWiring& screen);

void BuildInfoArea(const ScreenWiring& screen);
void BuildInfoPanel(Builder root);

/// The pop-ups of a skill and of a card.
UAttackPopUpManager& BuildDetailPopups(const ScreenWiring& screen);
void BuildResignDialog(const ScreenWiring& screen);
Builder BuildContinueDialog(const ScreenWiring& screen);
void BuildSuspendPopup(const ScreenWiring& screen);

} // namespace SingleCampaign
