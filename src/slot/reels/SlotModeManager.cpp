/*
 * Switches the slot between modes and rebuilds its strips each time from the map that Initialize
 * saved, so that one mode's swaps do not carry over into the next; Initialize must therefore run
 * first.
 */
#include "slot/reels/SlotModeManager.h"

#include "slot/reels/CustomSlot.h"

namespace Kavrel {

void SlotModeManager::Initialize()
{
    cleanMap = slot.symbolManager->GetSymbolMap();
    current = &defaultMode;
}

void SlotModeManager::SwitchMode(const SlotMode* mode)
{
    const SlotMode* next = mode ? mode : ModeThatIsDue();
    if (next != current) {
        slot.symbolManager->ApplySymbolMap(cleanMap, next->symbolSwaps);
        slot.callbacks.onSlotModeChange.Raise({std::exchange(current, next)});
    }
}

const SlotMode* SlotModeManager::ModeThatIsDue() const
{
    if (current != &defaultMode && current != &freeSpinMode && current != &bonusMode) {
        // A mode other than these three stays until another is passed in explicitly.
        return current;
    }
    if (slot.gameInfo.bonuses > 0) {
        return &bonusMode;
    }
    return slot.gameInfo.freeSpins > 0 ? &freeSpinMode : &defaultMode;
}

} // namespace Kavrel
