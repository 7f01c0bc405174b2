#pragma once

struct GuildScene;

/// The header, the status views, the command area, and the pop-ups of skills, arts and messages.
void BuildScreen(const GuildScene& scene);
