#pragma once

#include "engine/data/Json.h"

#include <vector>

/// Where one frame lies on every soldier's sheet: pixels from the sheet's lower left corner, and a
/// pivot in fractions of the frame.
struct SoldierRect {
    /// The entries of a "sol_rect" table; an entry's index is its frame number.
    static std::vector<SoldierRect> ReadTable(const JsonArray& table);

    int rectX = 0;
    int rectY = 0;
    float pivotX = 0;
    float pivotY = 0;
    int width = 0;
    int height = 0;
};
