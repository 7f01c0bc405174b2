/*
 * Listens to the sound manager's requests and keeps their names, which Count compares with the
 * name that a cue maps to.
 */
#include "support/SoundLog.h"

#include "engine/core/Services.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"

#include <gtest/gtest.h>

#include <algorithm>

using Lumbra::SoundMapper;

SoundLog::SoundLog()
{
    const Folders& folders = Service<Folders>();
    const std::string file = "/" + std::string(SoundMapper::kFile);
    if (!Files::Exists(folders.files + file)) {
        const auto built = Files::Read(folders.builtin + "/../served" + file);
        EXPECT_TRUE(built && Files::Write(folders.files + file, *built)) << built.Error();
        // Comes after the write, so that the mapper does not go on with what it held before the
        // file existed.
        SoundMapper::Reset();
    }
    Lumbra::SoundManager::Instance().Requested.Add(
        this, [this](const std::string& name) { names.push_back(name); });
}

int SoundLog::Count(std::string_view cue) const
{
    // Two cues that map to one catalog name share a count.
    const std::string name = SoundMapper::Solve(cue);
    EXPECT_FALSE(name.empty()) << "the cue map lacks " << cue;
    return static_cast<int>(std::ranges::count(names, name));
}
