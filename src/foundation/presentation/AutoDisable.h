#pragma once

#include "foundation/util/DelayUtil.h"

/// Hides its object again some time after each showing.
class AutoDisable : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit AutoDisable(Seconds aliveTime) : alive_time(aliveTime) {}

    Seconds alive_time;

private:
    void OnEnable() override
    {
        Lumbra::DelayUtil::InvokeWaitDelay(*this, alive_time, [this] { SetActive(false); });
    }
};
