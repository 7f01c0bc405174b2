#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

/// A counter that rolls to each new value.
class SlotShowNum : public Component {
public:
    /// During a count this is already the target.
    int num() const { return m_iNum; }
    void Set(int value);
    void CountTo(int value);
    void CountBy(double amount) { CountTo(ToInt(m_iNum + amount)); }
    /// Makes it tick with that slot sound while it counts up.
    void SetCountupSe(std::optional<int> soundIndex) { m_iSeIndex = soundIndex; }
    bool IsIdle() const { return !count.IsActive(); }

    Ref<Label> m_txtNum;
    /// Steps of a count for each tick.
    int m_iCountupInterval = 5;

private:
    void ShowStep(float value);

    int m_iNum = 0;
    std::optional<int> m_iSeIndex;
    int m_iCountup = 0;
    Tween count;
};
