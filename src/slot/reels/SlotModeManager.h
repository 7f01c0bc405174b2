#pragma once

#include "slot/reels/SlotConfig.h"

namespace Kavrel {

class CustomSlot;

/// Chooses between normal play, free spins and bonus games.
class SlotModeManager {
public:
    explicit SlotModeManager(CustomSlot& slot) : slot(slot) {}

    void Initialize();
    /// Without a mode it goes by the games that remain; a mode of the caller's own then stays.
    void SwitchMode(const SlotMode* mode = nullptr);

    SlotMode defaultMode;
    SlotMode freeSpinMode;
    SlotMode bonusMode;
    const SlotMode* current = &defaultMode;

private:
    const SlotMode* ModeThatIsDue() const;

    CustomSlot& slot;
    /// The strips as they were built, before any swap.
    SymbolMap cleanMap;
};

} // namespace Kavrel
