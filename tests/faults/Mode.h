#pragma once

#include "engine/core/Seconds.h"

#include <span>
#include <string_view>
#include <vector>

/// A tap at a named object, if it can be reached, and then a wait.
struct Move {
    const char* tap;
    Seconds wait;
};

/// One way into the game from its recorded answers, and what a player does there.
struct Mode {
    const char* name;
    /// Runs in the short set of the hostile answers, and the chance that any one answer is spoilt.
    int runs;
    double chance;
    /// The page's message that opens the mode, after the fixture's parameters; none for the boot.
    const char* scene;
    std::vector<Move> moves;
};

/// Every mode that has a recording, the boot first.
std::span<const Mode> RecordedModes();
/// Throws for a name that no mode has.
const Mode& RecordedMode(std::string_view name);
