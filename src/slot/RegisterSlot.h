#pragma once

/// Registers the scene "Slot", which the bundle "slot" unlocks.
void RegisterSlot();
