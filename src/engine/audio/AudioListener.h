#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Services.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// The player's ears: sources are heard only while a listener is enabled.
class AudioListener : public Component {
protected:
    void OnEnable() override { ++Service<AudioMixer>().listenerCount_; }
    void OnDisable() override { --Service<AudioMixer>().listenerCount_; }
};

} // namespace Engine
