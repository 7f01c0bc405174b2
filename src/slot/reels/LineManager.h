#pragma once

#include "slot/reels/Line.h"

namespace Kavrel {

/// Keeps the pay lines, which are the objects below it, in order and switches them on and off.
class LineManager : public Component {
public:
    void Validate(CustomSlot& owner);
    void OnStartRound();

    /// Unless forced, it is refused while a round is being played.
    bool SwitchLine(int index, bool on, bool instant, bool force);
    bool EnableNextLine() { return SwitchLine(currentIndex, true, false, false); }
    bool DisableCurrentLine() { return SwitchLine(currentIndex - 1, false, false, false); }
    void SwitchAllLines(bool on, bool instant, bool force);
    void EnableAllLines() { SwitchAllLines(true, false, false); }
    void DisableAllLines() { SwitchAllLines(false, false, false); }
    void EffectSwitchAllLines(std::optional<bool> on, bool instant);
    int activeLines() const { return currentIndex; }

    /// Replaces the lines by one, without an icon, for every way through the visible rows.
    void CreateLinesForWayGame();

    Ref<CustomSlot> slot;
    std::vector<Ref<Line>> lines;
    /// The lines take their colours from this range, by their order.
    std::pair<Color, Color> gradientColor;
    /// The chains accepted in this round, for the alternative line check.
    std::vector<std::vector<Ref<SymbolHolder>>> allHitHolders;

private:
    int currentIndex = 0;
};

} // namespace Kavrel
