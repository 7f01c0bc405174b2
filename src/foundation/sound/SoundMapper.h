#pragma once

#include <string>
#include <string_view>

namespace Lumbra {

/// Turns the name of a cue ("SE_TAP_04") into the catalog name of its sound ("4").
class SoundMapper {
public:
    SoundMapper() = delete;

    /// The downloaded map, read on first use.
    static constexpr std::string_view kFile = "client_files/json/sound_mapper.json";

    /// Empty, which plays nothing, for an unknown cue.
    static std::string Solve(std::string_view cue);
    static std::string SolveIf(std::string_view cue, bool condition);
    /// Points a cue at the sound file of that path. A path without a number changes nothing.
    static void AddOrReplace(std::string_view cue, std::string_view path);
    /// The first run of digits between a slash and a dot; empty if there is none.
    static std::string PathToNumber(std::string_view path);
    /// Forgets the added cues, and reads the file again on the next use.
    static void Reset();
};

} // namespace Lumbra
