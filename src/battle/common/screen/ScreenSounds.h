#pragma once

#include "foundation/sound/Cue.h"

inline void PlayTapSound()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
}

/// For closing a pop-up or a list.
inline void PlayCloseSound()
{
    Lumbra::Cue::PlaySE("SE_POPUP_01");
}
