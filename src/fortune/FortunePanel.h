#pragma once

#include "engine/ui/Builder.h"

class OmikujiManager;

/// Builds the hidden panel and the slip that a draw shows, on a canvas. The battle is left to set
/// the manager's `Connector` and to listen to `refused`.
void BuildFortunePanel(Builder canvas, OmikujiManager& manager);
