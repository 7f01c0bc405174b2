#pragma once

#include "engine/ui/Input.h"

/// The game's name for a Qt key code.
Key KeyOf(int qtKey);

inline bool IsFunctionKey(Key key)
{
    return key >= Key::F1 && key <= Key::F12;
}
