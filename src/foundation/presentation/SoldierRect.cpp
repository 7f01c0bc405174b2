/*
 * Turns a JSON table of frame entries into a list in the table's own order, so that a frame number
 * stays a valid index into the result.
 */
#include "foundation/presentation/SoldierRect.h"

std::vector<SoldierRect> SoldierRect::ReadTable(const JsonArray& table)
{
    std::vector<SoldierRect> rects;
    for (const JsonObject& entry : table.Objects()) {
        const JsonObject rect = entry.GetObject("rect");
        const JsonObject pivot = entry.GetObject("pivot");
        rects.push_back({rect.GetInt("x"), rect.GetInt("y"), pivot.GetFloat("x"),
                         pivot.GetFloat("y"), entry.GetInt("width"), entry.GetInt("height")});
    }
    return rects;
}
