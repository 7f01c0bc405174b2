#pragma once

#include "engine/render/Groups.h"

#include <functional>

/// Fades its object, with all beneath it, fully in or out.
class CanvasFader : public Component {
public:
    /// Plays the target's fader, adding one if it has none.
    static CanvasFader& Begin(Object& target, bool fadeOut, Seconds duration,
                              bool ignoreTimeScale = true, std::function<void()> onFinished = {});

    /// Starts from fully shown or fully clear, also in the middle of another fade.
    void Play(bool fadeOut, Seconds duration, bool ignoreTimeScale = true,
              std::function<void()> onFinished = {});

private:
    enum class FadeState { None, FadeIn, FadeOut };

    void OnUpdate() override;

    Ref<AlphaGroup> _canvasGroup;
    FadeState _fadeState = FadeState::None;
    Seconds _duration{};
    bool _ignoreTimeScale = true;
    std::function<void()> _onFinished;
};
