#pragma once

#include "engine/ui/Builder.h"

namespace SingleCampaign {

class ChatViewManager;
class LoadingTipsText;
class MainUI;
class VarothAttackManager;
class VarothAttackViewManager;

/// What the room and the battlefield need of the screen.
struct ScreenParts {
    Ref<MainUI> hud;
    Ref<ChatViewManager> chat;
    Ref<VarothAttackManager> jointAttack;
    Ref<VarothAttackViewManager> jointAttackView;
    /// It carries the ContinueViewManager.
    Ref<Object> continuePopup;
};

/// Fills the interface canvas with the HUD, the message areas, the dialogs and the joint attack.
/// The HUD's components go on the canvas's parent, and the joint attack's on `gameManager`, which
/// must have its BehaviourController and ViewManager already.
ScreenParts BuildScreen(Builder canvas, Builder gameManager);

/// Registers the templates of the bundles that the screen uses.
void RegisterScreenTemplates();

/// Gives a member's figure its balloon template and the place where balloons are shown.
void BuildChatBalloon(Builder figure);

/// Fills the loading cover. Returns its label "loading_tips_text", with the built-in tips.
LoadingTipsText& BuildLoadingCover(Builder cover);

} // namespace SingleCampaign
