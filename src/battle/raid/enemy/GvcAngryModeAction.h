/*
 * Mirrors the boss's anger onto a child object in every frame and plays a sound when the anger
 * begins.
 */
#pragma once

#include "battle/raid/screen/GvcMain.h"
#include "engine/scene/Object.h"
#include "foundation/sound/Cue.h"

/// Shows its child "bg_geikou" while the boss rages.
class GvcAngryModeAction : public Component {
public:
    Ref<GvcMain> Main_instance;

private:
    void OnUpdate() override
    {
        Object& rage = *GetObject().FindChild("bg_geikou");
        // The child's old state is tested before SetActive changes it, so the sound plays on the
        // first raging frame and not on those after.
        if (Main_instance->IsAngerMode && !rage.IsActive()) {
            Lumbra::Cue::PlaySE("SE_SOLO_GEKIKOU_01");
        }
        rage.SetActive(Main_instance->IsAngerMode);
    }
};
