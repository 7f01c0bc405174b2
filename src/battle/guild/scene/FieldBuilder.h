#pragma once

struct GuildScene;

/// The ground, the slots, the rear guards' places, the hit effects and the cut-ins.
void BuildField(const GuildScene& scene);
/// The two sides' fighters.
void RegisterFieldTemplates();
