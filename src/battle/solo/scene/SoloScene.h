#pragma once

/// Adds the scene "Solo" and its templates.
void RegisterSolo();
