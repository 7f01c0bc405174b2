#pragma once

#include "engine/host/Configuration.h"
#include "engine/host/Folders.h"

#include <functional>

struct Options;

/// Everything that one start of the game needs from outside, read and checked.
struct Launch {
    Configuration configuration;
    Folders folders;
    std::string url;

    /// Reads the configuration, finds the built-in assets and makes the data folder.
    static Result<Launch> Prepare(const Options& options);
};

/// The frame of a `main`: answers the command line or says what is wrong with it, else makes the
/// application object and calls `play`. Returns the exit code.
int RunApplication(int argc, char** argv, const std::function<int(const Launch&)>& play);
