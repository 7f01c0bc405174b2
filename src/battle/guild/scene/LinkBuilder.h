#pragma once

struct GuildScene;

/// Gives the server link its partners and the graph that plays the battle by itself.
void BuildLink(const GuildScene& scene);
