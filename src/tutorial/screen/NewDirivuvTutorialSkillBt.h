#pragma once

#include "campaign/screen/HudViews.h"

/// A skill button that only shows its cost and, when told to, its cool-down.
class NewDirivuvTutorialSkillBt : public Component {
public:
    void StartTimer();
    void usePtDraw() const;

    SingleCampaign::SkillButtonView view;
    double SP = 0;
    Seconds WaitTime = 1s;
    bool IsMovingTimer = false;

private:
    void OnStart() override { usePtDraw(); }
};
