#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Seconds.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace Kavrel {

class Symbol;

/// A machine's sizes and switches. Rows are numbered from the top, hidden ones included.
struct SlotConfig {
    enum class HolderSortMode { DoNotSort, AppearAsLastSibling, AppearAsFirstSibling };

    struct AdvancedConfig {
        bool disableHiddenRows = true;
        bool skipStartupValidation = false;
        /// The strip entry of the bottom holder; 0 keeps the reel's place, below 0 is random.
        int initialReelPosition = 0;
    };

    int totalRows() const { return rows + hiddenTopRows + hiddenBottomRows; }
    /// Whether the row is a visible one.
    bool isRowValid(int row) const { return row >= hiddenTopRows && row < hiddenTopRows + rows; }

    bool autoActivate = true;
    bool autoStartRound = true;
    bool firstLineAlwaysActive = true;
    /// For ways games: a chain pays once, and only at its full length.
    bool alternativeLineCheck = false;
    int symbolsPerReel = 20;
    /// The number of reels.
    int reelLength = 5;
    int rows = 3;
    int hiddenTopRows = 2;
    int hiddenBottomRows = 1;
    /// How far below its column a stopping holder may go before it wraps to the top.
    float magrinBottomRow = 60;
    HolderSortMode sortSymbolTransform = HolderSortMode::DoNotSort;
    AdvancedConfig advanced;
};

/// Replaces one symbol by another on every strip.
struct SymbolSwapper {
    Ref<Symbol> from;
    Ref<Symbol> to;
};

/// Each reel's strip.
using SymbolMap = std::vector<std::vector<Ref<Symbol>>>;

/// How the machine spins and what it costs, in normal play, free spins or bonus games.
struct SlotMode {
    enum class SpinMode { AutoStop, ManualStopAll, ManualStopOne, ManualStartOne };

    SpinMode spinMode = SpinMode::AutoStop;
    bool forcePlay = false;
    int costPerLine = 5;
    Seconds autoStopTime = 1s;
    Seconds spinStartDelay = 0.3s;
    Seconds spinStopDelay = 0.6s;
    float reelMaxSpeed = 2000;
    Seconds reelAccelerateTime = 0.5s;
    Ease reelAccelerateEase = Ease::InSine;
    Seconds reelStopTime = 0.5s;
    /// The row in which a stop brings the highest holder to rest.
    int reelStopDistance = 1;
    Ease reelStopEase = Ease::OutBack;
    std::vector<SymbolSwapper> symbolSwaps;
};

} // namespace Kavrel
