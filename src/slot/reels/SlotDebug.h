#pragma once

namespace Kavrel {

class CustomSlot;

/// Switches and keys for trying a machine out.
struct SlotDebug {
    /// F1 to F5 show a hit of that length, F6 lights the lines, and F11 and F12 give three free
    /// spins or bonus games.
    void OnUpdate(CustomSlot& slot) const;
    static void DebugHitEffect(CustomSlot& slot, int chains);

    bool fastSpin = false;
    bool alwaysMaxLines = false;
    bool skipIntro = false;
    bool useDebugKeys = false;
};

} // namespace Kavrel
