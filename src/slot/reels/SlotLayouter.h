#pragma once

#include "engine/ui/Place.h"

namespace Kavrel {

class CustomSlot;

/// Builds the machine's rows, reels and holders from its sizes.
class SlotLayouter {
public:
    explicit SlotLayouter(CustomSlot& slot) : slot(slot) {}

    /// Replaces every row, reel and holder; the strips stay.
    void Refresh();
    void SetActiveLayout(bool on) const;

    Vec2 sizeSymbol{100, 100};
    Vec2 spacingSymbol;
    Margins paddingMainScreen;
    bool linkLineManagerTransformToMainScreen = false;

private:
    void SizeGrids() const;
    void MakeRowsAndReels() const;

    CustomSlot& slot;
};

} // namespace Kavrel
