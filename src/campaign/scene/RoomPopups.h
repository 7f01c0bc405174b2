#pragma once

#include "engine/ui/Builder.h"

namespace SingleCampaign {

class BehaviourController;

/// Builds the disconnect, error and suspend pop-ups, and gives them to the controller, whose view
/// must be set already.
void BuildRoomPopups(Builder canvas, BehaviourController& controller);

} // namespace SingleCampaign
