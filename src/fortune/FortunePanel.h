#pragma once

#include "engine/ui/Builder.h"

class OmikujiManager;

/// Builds the hidden panel on a canvas and the slip that a draw shows on another, which may be the
/// same. The battle is left to set the manager's `Connector` and to listen to `refused`.
void BuildFortunePanel(Builder canvas, OmikujiManager& manager, Builder slipCanvas);
inline void BuildFortunePanel(Builder canvas, OmikujiManager& manager)
{
    BuildFortunePanel(canvas, manager, canvas);
}
