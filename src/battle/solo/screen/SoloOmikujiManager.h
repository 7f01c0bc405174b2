#pragma once

#include "battle/common/screen/Readouts.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"

class SoloJsonHolder;

/// The pop-up in which a fortune is drawn for skill points, and the slip that shows the result.
class SoloOmikujiManager : public Component {
public:
    void SpRecoverOpen() const;
    /// Draws; a pop-up that is open again by the answer then shows what the draw has left.
    void SpRecoverExecute();
    void SpRecoverClose() const;

    /// Takes the answer to "solo_fortune_info". One without the points changes nothing.
    void OmikujiCount(const JsonObject& info) const;
    /// Takes the answer to a draw.
    void OmikujiImgSet(const JsonObject& data) const;

    Ref<SoloJsonHolder> Connector;
    Ref<Object> SpRecoverPopup;
    Ref<Button> SpRecoverBtn;
    /// Grey while the points are full, on the button's own grey.
    Ref<Label> spRecoverLabel;
    Ref<Object> SpRecoverNothing;
    Ref<Label> tickets;
    PointMeter spMeter;
    Ref<Animator> omikujiCard;
    Ref<Object> omikujiImg;
    /// Where the slip stands, and where it stands above the pop-up while that is open.
    Vec2 slipPlace;
    Vec2 slipPlaceOverPopup;

private:
    Routine ReadAgainAfter(RoutineHandle draw) const;
    /// Keeps the slip clear of an open pop-up.
    void PlaceSlip() const;
};
