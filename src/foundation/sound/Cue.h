#pragma once

#include <string_view>

/// The sound manager's calls by cue: `Cue::PlaySE("SE_TAP_04")`. An unknown cue does nothing.
namespace Lumbra::Cue {

void PlayBGM(std::string_view cue, bool infiniteLoop = true);
void PlaySE(std::string_view cue);
void PlayPriorSE(std::string_view cue);
void PlayVoice(std::string_view cue);
void StopBGM(std::string_view cue);
void StopSE(std::string_view cue);

} // namespace Lumbra::Cue
