#pragma once

#include "engine/scene/Object.h"
#include "foundation/util/DelayUtil.h"

/// Destroys its object a second after it starts.
class EffectBreaker : public Component {
public:
    static constexpr bool kCopyable = true;

private:
    void OnStart() override
    {
        Lumbra::DelayUtil::InvokeWaitDelay(*this, 1s, [this] { GetObject().Destroy(); });
    }
};
