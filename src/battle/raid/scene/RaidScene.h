#pragma once

/// Adds the scene "GVC" and its templates.
void RegisterRaid();
