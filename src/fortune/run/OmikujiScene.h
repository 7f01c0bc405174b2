#pragma once

/// Registers the built-in scene "Omikuji", the fortune-collect run.
void RegisterFortuneRun();
