/*
 * Resolves each cue to a sound name through SoundMapper and passes it to the matching call of the
 * sound manager.
 */
#include "foundation/sound/Cue.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"

namespace Lumbra::Cue {

void PlayBGM(std::string_view cue, bool infiniteLoop)
{
    SoundManager::Instance().PlayBGM(SoundMapper::Solve(cue), infiniteLoop);
}

void PlaySE(std::string_view cue)
{
    SoundManager::Instance().PlaySE(SoundMapper::Solve(cue));
}

void PlayPriorSE(std::string_view cue)
{
    SoundManager::Instance().PlayPriorSE(SoundMapper::Solve(cue));
}

void PlayVoice(std::string_view cue)
{
    SoundManager::Instance().PlayVoice(SoundMapper::Solve(cue));
}

void StopBGM(std::string_view cue)
{
    SoundManager::Instance().StopBGM(SoundMapper::Solve(cue));
}

// Reaches the ordinary effects only. A sound begun with PlayPriorSE is on another channel and
// plays on.
void StopSE(std::string_view cue)
{
    SoundManager::Instance().StopSE(SoundMapper::Solve(cue));
}

} // namespace Lumbra::Cue
