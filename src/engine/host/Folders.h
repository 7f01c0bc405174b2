#pragma once

#include <string>

inline namespace Engine {

/// Where the game's files lie, as absolute paths with no closing slash: `Service<Folders>()`.
struct Folders {
    /// What is kept between runs: the stored settings, the device identity and `files`.
    std::string data;
    /// Everything downloaded.
    std::string files;
    /// What may vanish between runs.
    std::string cache;
    /// The read-only assets that travel with the executable.
    std::string builtin;

    /// Where the build puts the built-in assets, seen from the running executable.
    static std::string BuiltinBesideExecutable();

    /// The usual layout under one data folder. Creates nothing.
    static Folders Under(const std::string& data, const std::string& builtin)
    {
        return {data, data + "/files", data + "/cache", builtin};
    }
};

} // namespace Engine
