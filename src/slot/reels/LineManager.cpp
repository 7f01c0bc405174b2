/*
 * Switches the pay lines on and off and keeps `currentIndex` as the number of lines in play, which
 * assumes that they are switched in order from the first. Validate has to run before the rest,
 * since it sets the slot and the sorted list that the other methods use. Single and bulk switches
 * both go through SwitchLine, which checks the slot's state and raises the callback. For a ways
 * game the lines are generated and then collected by the same Validate.
 */
#include "slot/reels/LineManager.h"

#include "slot/reels/CustomSlot.h"

#include <algorithm>

namespace Kavrel {

void LineManager::Validate(CustomSlot& owner)
{
    slot = owner;
    lines = GetObject().GetAllBelow<Line>();
    std::ranges::sort(lines, {}, [](const Ref<Line>& line) { return line->order; });
    for (const Ref<Line>& line : lines) {
        line->lineManager = this;
        line->SetPaths();
    }
}

void LineManager::OnStartRound()
{
    for (const Ref<Line>& line : lines) {
        line->OnStartRound();
    }
}

bool LineManager::SwitchLine(int index, bool on, bool instant, bool force)
{
    const bool isAtRest = slot->state() <= CustomSlot::State::Idle && !slot->isLocked();
    if (index < 0 || index >= std::ssize(lines) || !(force || isAtRest)) {
        return false;
    }
    Line& line = *lines[index];
    const bool mustStayOn = index == 0 && slot->config.firstLineAlwaysActive;
    // Only a first line that is already on refuses; one that is off gets switched on, whatever
    // `on` says.
    if (mustStayOn && line.isLineEnabled) {
        return false;
    }
    line.SwitchLine(on || mustStayOn || slot->debug.alwaysMaxLines, instant);
    // Counts as if the lines were switched in sequence: turning on index 2 gives 3, and turning it
    // off gives 2, which is then the next line to enable.
    currentIndex = line.isLineEnabled ? index + 1 : index;
    slot->callbacks.onLineSwitch.Raise({line});
    return true;
}

void LineManager::SwitchAllLines(bool on, bool instant, bool force)
{
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        SwitchLine(on ? i : count - 1 - i, on, instant, force);
    }
    // Counted, so that a refused switch cannot change what a round costs.
    currentIndex = static_cast<int>(
        std::ranges::count_if(lines, [](const Ref<Line>& line) { return line->isLineEnabled; }));
}

void LineManager::EffectSwitchAllLines(std::optional<bool> on, bool instant)
{
    for (const Ref<Line>& line : lines) {
        line->EffectSwitchLine(on, instant);
    }
}

void LineManager::CreateLinesForWayGame()
{
    const int rows = slot->config.rows;
    int ways = 1;
    for (int reel = 1; reel < slot->config.reelLength; ++reel) {
        ways *= rows;
    }
    GetObject().DestroyChildrenNow();
    for (int order = 0; order < rows * ways; ++order) {
        Line& line = *GetObject().AddChild("Line", slot->skin.line).Get<Line>();
        line.order = order;
        line.row = order / ways;
        line.image->SetActive(false);
        if (line.textIndex) {
            line.textIndex->SetActive(false);
        }
        // In base `rows`, the digits of the order are the line's rows.
        line._path.clear();
        // Each step is the next digit minus this one. With 3 rows and 5 reels, order 100 has the
        // digits 1, 0, 2, 0, 1, so `row` is 1 and the path is "-1,2,-2,1,".
        for (int weight = ways; weight > 1; weight /= rows) {
            line._path += fmt::format("{},", order * rows / weight % rows - order / weight % rows);
        }
    }
    Validate(*slot);
}

} // namespace Kavrel
