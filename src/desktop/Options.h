#pragma once

#include "engine/core/Result.h"

#include <span>
#include <string>

/// What the command line asks for.
struct Options {
    enum class Action { Play, ShowHelp, ShowVersion };

    Action action = Action::Play;
    std::string configFile;
    /// Absolute.
    std::string dataFolder;
    std::string launchUrl;

    /// `arguments` begins with the program's name. What is left out gets its XDG default.
    static Result<Options> Parse(std::span<const char* const> arguments);
    static std::string Help();
};
