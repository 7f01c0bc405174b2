#pragma once

#include "slot/reels/SymbolHolder.h"

namespace Kavrel {

class CustomSlot;

/// A row across the machine: the holder that rests in it on each reel.
struct Row : Component {
    std::vector<Ref<SymbolHolder>> holders;
};

/// A column of holders that show a strip of symbols. It has one holder fewer than there are rows.
class Reel : public Component {
public:
    /// A forced stop: on the symbol when one is given, else on the strip index.
    struct Manipulation {
        int rowOffset = 0;
        int index = 0;
        Ref<Symbol> symbol;
    };

    /// Makes the reel anew as that column, with an empty strip.
    void OnRefreshLayout(CustomSlot& owner, int column);
    void RefreshLayout();
    /// Fills the strip's gaps, deals it to the holders and snaps them to their rows.
    void Validate();
    void RefreshHolders() const;

    void Spin();
    void Stop();
    void StopAt(Manipulation where);
    /// Whether two holders overlap, so that the layout needs a refresh.
    bool CheckNearSymbolHolder() const;

    /// The strip index shown in the first visible row; -1 if there is none.
    int GetTopSymbolIndex() const;
    int GetVisibleSymbolIndexAt(int visibleRow) const { return GetTopSymbolIndex() - visibleRow; }
    int GetNormalizedIndex(int stripIndex) const;
    void SwapSymbolAt(int stripIndex, Ref<Symbol> symbol);

    /// The height of a row.
    float spacing() const;
    /// The column's lower end.
    float maxY() const { return -spacing() * holders.size(); }

    int index = 0;
    Ref<CustomSlot> slot;
    /// The strip index that a holder took last.
    int lastSymbol = -1;
    std::optional<Manipulation> manipulation;
    bool isSpinning = false;
    bool isSearchingForSymbol = false;
    std::vector<Ref<Symbol>> symbols;
    std::vector<Ref<SymbolHolder>> holders;

private:
    enum class Smoothing { Off, On };

    void OnUpdate() override;
    void MakeHolders();
    std::vector<Ref<SymbolHolder>> HoldersFromTop() const;
    Routine SearchForSymbol(Manipulation wanted);
    void Brake(Smoothing smoothing);
};

} // namespace Kavrel
