#pragma once

#include "engine/ui/Builder.h"

namespace SingleCampaign {

class BehaviourController;

/// Builds the disconnect and error pop-ups, and gives them to the controller, whose view
/// must be set already.
void BuildRoomPopups(Builder canvas, BehaviourController& controller);

} // namespace SingleCampaign
