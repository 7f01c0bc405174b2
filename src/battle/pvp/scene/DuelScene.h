#pragma once

/// Adds the scene "PVP" and its templates.
void RegisterDuel();
