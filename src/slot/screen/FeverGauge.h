#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

/// The bar that fills toward fever.
class FeverGauge : public Component {
public:
    float Value() const { return m_fGauge; }
    void Initialize(float value, float maximum);
    void Set(float value);
    /// Grows over a second.
    void Add(float amount);

    /// Its width uncovers the bar, which stands still beneath it.
    Ref<Object> m_rtMask;
    Ref<Animator> m_animator;
    float m_fDefaultSize = 0;

private:
    void OnStart() override { Show(m_fGauge); }
    void Show(float value);
    void ChooseAnimation();

    float m_fGauge = 0;
    float m_fGaugeMax = 1;
    Tween growth;
};
