#pragma once

/// Registers the scene "SingleCampaign_tutorial", which the bundle of that name unlocks. Its drops
/// and auras are the templates that the campaign registers.
void RegisterTutorial();
