#pragma once

#include "engine/scene/Component.h"

/// A developer's sample: shows the game server's top page once it has loaded, until the page sends
/// "close".
class WebviewSample : public Component {
    void OnCreate() override;
    void OnStart() override;
};
