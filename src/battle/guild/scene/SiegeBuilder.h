#pragma once

struct GuildScene;

/// The enemy's castle with the cannon, the own castle of dead mode, and the panels of both.
void BuildSiege(const GuildScene& scene);
