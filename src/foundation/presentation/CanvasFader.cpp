#include "foundation/presentation/CanvasFader.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

CanvasFader& CanvasFader::Begin(Object& target, bool fadeOut, Seconds duration,
                                bool ignoreTimeScale, std::function<void()> onFinished)
{
    auto& fader = target.GetOrAdd<CanvasFader>();
    fader.Play(fadeOut, duration, ignoreTimeScale, std::move(onFinished));
    return fader;
}

void CanvasFader::Play(bool fadeOut, Seconds duration, bool ignoreTimeScale,
                       std::function<void()> onFinished)
{
    SetEnabled(true);
    if (!_canvasGroup) {
        _canvasGroup = GetObject().GetOrAdd<AlphaGroup>();
    }
    _canvasGroup->alpha = fadeOut ? 1 : 0;
    _fadeState = fadeOut ? FadeState::FadeOut : FadeState::FadeIn;
    _duration = duration;
    _ignoreTimeScale = ignoreTimeScale;
    _onFinished = std::move(onFinished);
}

void CanvasFader::OnUpdate()
{
    if (_fadeState == FadeState::None) {
        return;
    }
    const bool fadingIn = _fadeState == FadeState::FadeIn;
    const Seconds frame = _ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    const double step = _duration > 0s ? frame / _duration : 1;
    float& alpha = _canvasGroup->alpha;
    alpha = Clamp01(alpha + (fadingIn ? step : -step));
    if (fadingIn ? alpha < 1 : alpha > 0) {
        return;
    }
    // The callback comes last, so that it can start the next fade.
    _fadeState = FadeState::None;
    SetEnabled(false);
    if (const auto onFinished = std::exchange(_onFinished, nullptr)) {
        onFinished();
    }
}
