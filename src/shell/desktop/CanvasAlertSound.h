#pragma once

#include "shell/desktop/CanvasAlertBase.h"

inline namespace Engine {
class Toggle;
}

namespace Lumbra::Desktop {

/// The switches for music, effects and voices. Each takes effect at once, and is heard when it is
/// switched on.
class CanvasAlertSound : public CanvasAlertBase {
public:
    Ref<Toggle> m_toggleBGM;
    Ref<Toggle> m_toggleSE;
    Ref<Toggle> m_toggleVOICE;

private:
    void OnCreate() override;
};

} // namespace Lumbra::Desktop
