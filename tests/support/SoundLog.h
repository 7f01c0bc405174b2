#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

/// Notes every sound that the game asks for from now on. Make it a member of a scene's fixture.
/// It installs the built cue map if the files folder has none; no sound file is needed.
class SoundLog : public Tracked {
public:
    SoundLog();

    /// How often the cue's sound was asked for. A cue that the map lacks fails the test.
    int Count(std::string_view cue) const;
    bool Played(std::string_view cue) const { return Count(cue) > 0; }

    /// The catalog names, oldest first. Clear it to start counting afresh.
    std::vector<std::string> names;
};
