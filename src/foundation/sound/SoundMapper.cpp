/*
 * Resolves cue names through one map held by the `CueState` service. The first lookup of a
 * non-empty cue, or the first accepted `AddOrReplace`, fills it from the sound table, and later
 * calls share it until `Reset` empties the optional. Added cues live in that map alone and are not
 * written to the file.
 */
#include "foundation/sound/SoundMapper.h"

#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "foundation/sound/SoundTable.h"

#include <map>

namespace Lumbra {
namespace {

using SoundMap = std::map<std::string, std::string, std::less<>>;

struct CueState {
    std::optional<SoundMap> soundMap;
};

SoundMap& LoadedMap()
{
    std::optional<SoundMap>& map = Service<CueState>().soundMap;
    // The map exists even when the table gave no entries, so a missing file is not read again on
    // each lookup.
    if (!map) {
        map.emplace();
        // A cue with a number in several sections keeps the last one, so "voice" wins over "se",
        // and "se" over "bgm".
        for (const auto& [cue, number] : ReadSoundTable(SoundMapper::kFile)) {
            if (number.IsNumber()) {
                (*map)[cue] = NumberText(number.AsNumber());
            }
        }
    }
    return *map;
}

} // namespace

std::string SoundMapper::Solve(std::string_view cue)
{
    if (cue.empty()) {
        return {};
    }
    const SoundMap& map = LoadedMap();
    const auto found = map.find(cue);
    return found == map.end() ? std::string() : found->second;
}

std::string SoundMapper::SolveIf(std::string_view cue, bool condition)
{
    return condition ? Solve(cue) : std::string();
}

void SoundMapper::AddOrReplace(std::string_view cue, std::string_view path)
{
    if (std::string number = PathToNumber(path); !cue.empty() && !number.empty()) {
        // Loading comes before the assignment, so the file's own entry cannot overwrite the added
        // one later.
        LoadedMap()[std::string(cue)] = std::move(number);
    }
}

std::string SoundMapper::PathToNumber(std::string_view path)
{
    // In "a/12b/34.x" the digits after the first slash end at "b", so the search moves on to the
    // next slash and returns "34".
    for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        const std::size_t start = slash + 1;
        const std::size_t end = path.find_first_not_of("0123456789", start);
        if (end != path.npos && end > start && path[end] == '.') {
            return std::string(path.substr(start, end - start));
        }
    }
    return {};
}

void SoundMapper::Reset()
{
    Service<CueState>().soundMap.reset();
}

} // namespace Lumbra
