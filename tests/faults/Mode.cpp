/*
 * Keeps the table of recorded modes and gives access to it, whole or by name. The longer tap lists
 * are built ahead of the table, which copies them into its rows, so they must stay defined above
 * it. Both lookups hand out the table's own rows, not copies, and the one-at-a-time walk makes a
 * test row of each mode but the boot and the tutorial.
 */
#include "faults/Mode.h"

#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

/// Taps through the talk, on the highlighted button where there is one, all the way to the end.
std::vector<Move> TutorialMoves()
{
    std::vector<Move> moves;
    // Each of the 45 rounds adds six moves, 270 in all. Only the screen tap waits, so the waits
    // add up to 45 * 1.5 = 67.5 s.
    for (int line = 0; line < 45; ++line) {
        moves.push_back({"bt_screen", 1.5s});
        for (const char* focus :
             {"bt_focus1", "bt_focus2", "bt_focus3", "bt_focus4", "bt_focus5"}) {
            moves.push_back({focus, 0s});
        }
    }
    return moves;
}

/// What a player does in a guild battle, with its commands polled or relayed.
const std::vector<Move> kGuildMoves{{nullptr, 3s},           {"FrontAttackBtn", 3s},
                                    {"FrontSkillBtn", 0.5s}, {"Card1/CardListener", 0.5s},
                                    {"SkillStart", 3s},      {"FrontAttackBtn", 3s},
                                    {"AutoPlayBtn", 8s}};

// Fields go by position: name, runs, chance, scene, moves. The boot must stay first, and the
// walk's test finds rows by these names.
const Mode kModes[] = {
    {"home", 6, 0.03, nullptr, {{"ScreenButton", 4s}, {"YesButton", 10s}, {"ScreenButton", 5s}}},
    {"guild", 2, 0.3, "GVG", kGuildMoves},
    {"realtime", 2, 0.3, "GVG", kGuildMoves},
    {"raid",
     4,
     0.3,
     "GVC",
     {{nullptr, 3s},
      {"Target3", 0.5s},
      {"FrontAttackBtn", 3s},
      {"FrontSkillBtn", 0.5s},
      {"Card1/CardListener", 0.5s},
      {"SkillStart", 3s},
      {"FrontAttackBtn", 3s}}},
    {"duel",
     4,
     0.3,
     "PVP",
     {{nullptr, 3s},
      {"FrontAttackBtn", 5s},
      {"FrontSkillBtn", 0.5s},
      {"Card1/CardListener", 0.5s},
      {"SkillStart", 5s},
      {"FrontAttackBtn", 5s}}},
    {"solo",
     3,
     0.3,
     "Solo",
     {{nullptr, 3s},
      {"FrontAttackBtn", 4s},
      {"FrontSkillBtn", 0.5s},
      {"Card1/CardListener", 0.5s},
      {"SkillStart", 4s},
      {"SpRecoverOpenBtn", 0.5s},
      {"SpRecoverBtn", 3s},
      {"FrontAttackBtn", 4s}}},
    {"campaign",
     4,
     0.2,
     "SingleCampaign",
     {{nullptr, 4s}, {"Skill_1/Btn", 3s}, {"Skill_2/Btn", 3s}, {"Skill_1/Btn", 3s}}},
    {"tutorial", 4, 1.0, "SingleCampaign_tutorial", TutorialMoves()},
    {"slot",
     5,
     0.6,
     "Slot",
     {{nullptr, 2s},
      {"PlayButton", 1s},
      {"StopLeft", 0.3s},
      {"StopCenter", 0.3s},
      {"StopRight", 3s},
      {"PlayButton", 1s},
      {"StopLeft", 0.3s},
      {"StopCenter", 0.3s},
      {"StopRight", 3s},
      {"BetButton", 0.5s},
      {"PlayButton", 1s},
      {"StopRight", 0.3s},
      {"StopLeft", 0.3s},
      {"StopCenter", 3s}}},
    {"fortune", 10, 0.6, "Omikuji", {{nullptr, 2s}, {"btGo", 0.3s}, {"btGo", 0.3s}, {"btGo", 5s}}},
};

} // namespace

std::span<const Mode> RecordedModes()
{
    return kModes;
}

const Mode& RecordedMode(std::string_view name)
{
    for (const Mode& mode : kModes) {
        // Compares the characters, not the pointers, so case counts.
        if (mode.name == name) {
            return mode;
        }
    }
    // The view need not end in a null, so it is copied into a string to be joined.
    throw std::invalid_argument("no recorded mode " + std::string(name));
}
