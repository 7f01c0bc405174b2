#pragma once

#include "engine/scene/Component.h"

/// For trying out soldier clips: makes six buttons of its scene play states on "Lancer01".
class TestMotion : public Component {
private:
    void OnStart() override;
};
