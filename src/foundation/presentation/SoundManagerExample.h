#pragma once

#include "engine/core/Seconds.h"
#include "engine/scene/Component.h"

inline namespace Engine {
class Slider;
}

namespace Sonthra::Sound {
class AudioPerformer;
}

/// For finding a piece's loop points: plays it, with a panel for its position, offset and end.
class SoundManagerExample : public Component {
public:
    std::string bgmNo = "65";
    Seconds playbackOffset = 0s;
    Seconds truncateTime = 0.15s;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BuildPanel();
    static Ref<Sonthra::Sound::AudioPerformer> Playing();

    Ref<Object> panel;
    Ref<Slider> position;
    /// The slider has another value than this only when it was dragged.
    float shownPosition = 0;
};
