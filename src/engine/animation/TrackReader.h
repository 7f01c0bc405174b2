#pragma once

// The parts of the clip-file reader that its two halves share. Faults are thrown as runtime errors.

#include "engine/animation/ClipSet.h"

#include <initializer_list>
#include <stdexcept>

inline namespace Engine {

/// Adds a state's "tracks" to `clip`, lengthening it to their last key, and enters the properties
/// and sprites that they name in `set`.
void ReadTracks(const JsonObject& tracks, Clip& clip, ClipSet& set);

double ReadClipTime(const JsonValue& json);
void ExpectInClip(bool sound, const std::string& fault);
/// Refuses unknown members, so that a misspelling does not go unnoticed.
void ExpectOnlyKeys(const JsonObject& json, std::initializer_list<std::string_view> known);

/// Calls `read` and puts `place` before the text of any fault that it finds.
template <class Read>
auto Within(std::string_view place, Read read)
{
    try {
        return read();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(place) + ": " + error.what());
    }
}

} // namespace Engine
