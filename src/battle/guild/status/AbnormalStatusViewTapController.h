#pragma once

#include "battle/guild/status/AbnormalStatusController.h"
#include "engine/ui/Label.h"

/// A fighter's box in the view of status effects.
class AbnormalStatusViewTapController : public Component {
public:
    void Draw(AbnormalStatusController& controller, int uid, const std::string& name)
    {
        playerName->SetText(name);
        emptyNote->SetActive(!controller.HasEffects(uid));
        controller.Draw(uid, viewList, drawing);
    }

    Ref<Label> playerName;
    /// Says that the member has no effects, where an empty row of slots would look unloaded.
    Ref<Object> emptyNote;
    AbnormalStatusViews viewList;

private:
    AbnormalStatusDrawing drawing;
};
