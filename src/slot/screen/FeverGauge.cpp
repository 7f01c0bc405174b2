/*
 * Keeps a value and shows it as the width of a mask, at once through Set or over a second through
 * Add. Both end in ChooseAnimation, which goes by the value reached.
 */
#include "slot/screen/FeverGauge.h"

#include "slot/SlotSoundManager.h"

void FeverGauge::Initialize(float value, float maximum)
{
    // Set needs the new maximum, both for the width and for the test whether the gauge is full.
    m_fGaugeMax = maximum;
    Set(value);
}

void FeverGauge::Set(float value)
{
    growth.Kill();
    Show(value);
    ChooseAnimation();
}

void FeverGauge::Add(float amount)
{
    // m_fGauge follows the growth step by step, so one still running is finished first. Adding 5
    // to 10 and then 3 midway thus ends at 18.
    growth.Complete();
    growth = Tween::Value(this, m_fGauge, m_fGauge + amount, 1s, [this](float now) {
                 Show(now);
             }).OnComplete(this, &FeverGauge::ChooseAnimation);
    if (amount > 0) {
        m_animator->Play("up", 0);
    }
}

void FeverGauge::Show(float value)
{
    m_fGauge = value;
    // A maximum of 0 leaves the bar empty instead of dividing by it.
    m_rtMask->SetWidth(m_fGaugeMax > 0 ? m_fDefaultSize * Clamp01(value / m_fGaugeMax) : 0);
}

void FeverGauge::ChooseAnimation()
{
    const bool isFull = m_fGauge >= m_fGaugeMax;
    if (isFull) {
        SlotSoundManager::Instance().PlaySe(SlotSoundManager::kGaugeFull);
    }
    m_animator->Play(isFull ? "fever" : "idle");
}
