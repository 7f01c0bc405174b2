#pragma once

#include "battle/guild/status/AbnormalStatusController.h"
#include "engine/ui/Label.h"

/// A fighter's box in the view of status effects.
class AbnormalStatusViewTapController : public Component {
public:
    void Draw(AbnormalStatusController& controller, int uid, const std::string& name) const
    {
        playerName->SetText(name);
        controller.Draw(uid, viewList);
    }

    Ref<Label> playerName;
    AbnormalStatusViews viewList;
};
