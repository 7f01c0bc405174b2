/*
 * Shows a whole number with grouped digits, at once or by rolling to it. m_iNum jumps to the
 * target straight away, and the tween only changes the label through ShowStep.
 */
#include "slot/screen/SlotShowNum.h"

#include "engine/data/Text.h"
#include "slot/SlotSoundManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnitsPerSecond = 50;
constexpr Seconds kLongestCount = 3s;

} // namespace

void SlotShowNum::Set(int value)
{
    count.Kill();
    m_iNum = value;
    m_txtNum->SetText(Grouped(value));
}

void SlotShowNum::CountTo(int value)
{
    if (value == m_iNum) {
        return;
    }
    const double from = std::exchange(m_iNum, value);
    // A change of 100 takes 100 / 50 = 2 seconds; from 150 on it takes the full 3.
    const Seconds duration =
        std::min(Seconds(std::abs(value - from) / kUnitsPerSecond), kLongestCount);
    // Starting at the interval makes the very first step tick.
    m_iCountup = m_iCountupInterval;
    count.Kill();
    count = Tween::Value(this, from, value, duration, [this](float now) {
                // The steps are floats, which cannot hold every whole number above 16,777,216, so
                // the last text comes from the integer.
                ShowStep(now);
            }).OnComplete(this, [this] { m_txtNum->SetText(Grouped(m_iNum)); });
}

void SlotShowNum::ShowStep(float value)
{
    m_txtNum->SetText(Grouped(ToInt(value)));
    // While counting down the value stays above the target, so there is no tick.
    if (m_iSeIndex && value < m_iNum && ++m_iCountup >= m_iCountupInterval) {
        m_iCountup -= m_iCountupInterval;
        SlotSoundManager::Instance().PlaySe(*m_iSeIndex);
    }
}
