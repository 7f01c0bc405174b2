/*
 * Sizes two overlaid grids, one of rows and one of reels, and fills them anew. Refresh is the way
 * in, and its order matters: the grids are sized before anything is placed in them, and the strips
 * are saved before their reels are destroyed, then put back on the new ones. The second validation
 * deals those strips to the new holders, and the grids are switched off once everything is in
 * place.
 */
#include "slot/reels/SlotLayouter.h"

#include "slot/reels/CustomSlot.h"

namespace Kavrel {

void SlotLayouter::Refresh()
{
    SetActiveLayout(true);
    slot.Validate();
    // A strip needs at least one entry for each row, hidden ones included; otherwise the old rows
    // and reels stay.
    if (slot.config.symbolsPerReel < slot.config.totalRows()) {
        return;
    }
    SizeGrids();
    const SymbolMap strips = slot.symbolManager->GetSymbolMap();
    MakeRowsAndReels();
    slot.symbolManager->ApplySymbolMap(strips);
    if (linkLineManagerTransformToMainScreen) {
        slot.lineManager->GetObject().SetSize(slot.mainScreen->Size());
        slot.lineManager->GetObject().SetWorldPosition(slot.mainScreen->WorldPosition());
    }
    slot.Validate();
    SetActiveLayout(false);
}

void SlotLayouter::SetActiveLayout(bool on) const
{
    slot.layoutReel->SetEnabled(on);
    slot.layoutRow->SetEnabled(on);
    for (int row = 0; row < std::ssize(slot.rows); ++row) {
        if (slot.config.advanced.disableHiddenRows && !slot.config.isRowValid(row)) {
            slot.rows[row]->SetActive(false);
        }
    }
}

void SlotLayouter::SizeGrids() const
{
    const SlotConfig& config = slot.config;
    const Margins& padding = paddingMainScreen;
    const Vec2 step = sizeSymbol + spacingSymbol;

    GridLayout& reels = *slot.layoutReel;
    reels.cell = sizeSymbol;
    reels.spacing = spacingSymbol;
    // Half a gap at each edge makes both grids equally wide: with symbols of 100, gaps of 10 and 5
    // reels, 5 + 500 + 40 + 5 is the 550 of `rows.cell.x`.
    reels.padding = Margins::Of(ToInt(spacingSymbol.x / 2), ToInt(spacingSymbol.y / 2));
    reels.columns = config.reelLength;

    GridLayout& rows = *slot.layoutRow;
    rows.cell = {step.x * config.reelLength, step.y};
    rows.spacing = {};
    rows.columns = 1;

    slot.mainScreen->SetSize({rows.cell.x + padding.left + padding.right,
                              step.y * config.rows + padding.top + padding.bottom});
    // The hidden top rows lie above the screen.
    const Place place = TopLeft(rows.cell.x, step.y * config.totalRows())
                            .Moved(padding.left, step.y * config.hiddenTopRows - padding.top);
    // Both grids share one place, so that reels and rows line up. With 2 hidden top rows of 110
    // and no padding, they are moved up by 220.
    reels.GetObject().SetAnchoring(place);
    rows.GetObject().SetAnchoring(place);
}

void SlotLayouter::MakeRowsAndReels() const
{
    slot.layoutRow->GetObject().DestroyChildrenNow();
    slot.rows.clear();
    for (int i = 0; i < slot.config.totalRows(); ++i) {
        Row& row = slot.layoutRow->GetObject().AddChild("Row", slot.skin.row).GetOrAdd<Row>();
        row.holders.resize(slot.config.reelLength);
        slot.rows.emplace_back(row);
    }
    slot.layoutReel->GetObject().DestroyChildrenNow();
    slot.reels.clear();
    for (int i = 0; i < slot.config.reelLength; ++i) {
        Reel& reel = slot.layoutReel->GetObject().AddChild("Reel", slot.skin.reel).GetOrAdd<Reel>();
        reel.OnRefreshLayout(slot, i);
        slot.reels.emplace_back(reel);
    }
    // Arranged explicitly, because Refresh switches both layouts off soon after.
    slot.layoutRow->Arrange();
    slot.layoutReel->Arrange();
}

} // namespace Kavrel
