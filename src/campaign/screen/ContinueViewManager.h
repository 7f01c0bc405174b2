#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

namespace Structure {
struct ContinueInfo;
}

class BehaviourController;
class ViewManager;

/// The dialog that offers a fallen player to go on, and gives up when its countdown runs out. It
/// closes by itself when the others finish the quest or it fails.
class ContinueViewManager : public Component {
public:
    /// The dialog's object must be shown first.
    void ShowContinueDialog(const Structure::ContinueInfo& offer);
    void ContinueDialog_ContinueButton_OnClicked();
    void ContiunueDialog_ResignButton_OnClicked();

    Ref<BehaviourController> Controller;
    Ref<ViewManager> GameViewManager;
    Ref<Label> ContinueMessageText;
    Ref<Button> ContinueButton;
    Ref<Label> ContinueButtonText;
    Ref<Label> ContinueCountDownTimerText;

private:
    void OnUpdate() override;
    Routine CountDown(double remaining);

    RoutineHandle countdownRoutine;
};

} // namespace SingleCampaign
